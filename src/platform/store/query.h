#pragma once

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/store/row_memory.h"
#include "platform/store/store.h"

namespace ostrel {

template <Declared Row>
class Edits;

/// Puts rows in the order of the keys, and then of entry.
template <Declared Row>
void sort_rows(std::vector<Row>& rows, std::span<const KeyPart> keys) {
  std::vector<std::size_t> sources = sorted_places(
      rows.size(), [&](std::size_t place) -> const Record& { return rows[place]; }, keys);
  // Rows are wide, so each is moved once, straight to its place.
  for (std::size_t start = 0; start < rows.size(); ++start) {
    if (sources[start] == start) continue;
    Row first = std::move(rows[start]);
    std::size_t place = start;
    for (; sources[place] != start; place = std::exchange(sources[place], place))
      rows[place] = std::move(rows[sources[place]]);
    rows[place] = std::move(first);
    sources[place] = place;
  }
}

template <Declared Row>
void sort_rows(std::vector<Row>& rows, const Order<Row>& order) {
  sort_rows(rows, std::vector<KeyPart>(order.begin(), order.end()));
}

/// Some rows of a table, described but not yet read. Without an order they come in order of entry.
template <Declared Row>
class Query {
 public:
  explicit Query(Store& store, const Schema& table = schema_of<Row>())
      : store_(&store), selection_{.schema = &table} {}

  [[nodiscard]] Query where(Key<Row> key, Match match) const {
    return with([&](Selection& next) { next.conditions.push_back({key, std::move(match)}); });
  }

  template <class Cell>
  [[nodiscard]] Query where(Cell Row::*field, const std::type_identity_t<Cell>& value) const {
    return where(Key<Row>(field), {Match::Test::equal, {Value(value)}});
  }

  /// For a slice.
  [[nodiscard]] Query where(std::same_as<Key<Row>> auto characters, const Text& value) const {
    return where(characters, {Match::Test::equal, {value}});
  }

  [[nodiscard]] Query with_ids(std::vector<RowId> ids) const {
    return with([&](Selection& next) { next.ids = std::move(ids); });
  }

  [[nodiscard]] Query order_by(const Order<Row>& order) const {
    return with([&](Selection& next) { next.order.assign(order.begin(), order.end()); });
  }

  /// Reads only these fields and those of the order; the others stay blank, so an edit that blanks one
  /// of the others is no change.
  [[nodiscard]] Query only(const Order<Row>& fields) const {
    return with([&](Selection& next) {
      for (const Key<Row>& field : fields) next.only.push_back(field.member);
    });
  }

  std::vector<Row> all() const {
    std::vector<Row> rows;
    store_->read(selection_, [&]() -> Record& {
      Row& row = append_blank(rows);
      row.stored_in = selection_.schema;
      return row;
    });
    sort_rows(rows, selection_.order);
    return rows;
  }

  /// The rows a run at a time, a run being those that agree in the first key of the order, each run in the
  /// order and the runs as the engine sorts them. Only a run is held, so a set too large to hold whole costs
  /// no fresh memory. `visit` must not use the store.
  void each_run(const std::function<void(std::span<const Row>)>& visit) const {
    const std::span<const KeyPart> run_key = std::span(selection_.order).first(!selection_.order.empty());
    // The rows of a run are refilled for the next, as the same fields are read into each; the row that
    // begins a run is read before the last one is handed over.
    std::vector<Row> rows;
    std::size_t filled = 0;
    const auto hand_over = [&](std::size_t count) {
      const std::span run(rows.data(), count);
      if (!in_order(run)) {
        std::vector<Row> sorted(std::make_move_iterator(run.begin()), std::make_move_iterator(run.end()));
        sort_rows(sorted, selection_.order);
        std::ranges::move(sorted, run.begin());
      }
      visit(run);
    };
    const auto last_begins_another = [&] {
      return filled >= 2 && compare(rows[filled - 1], rows[filled - 2], run_key) != 0;
    };
    store_->read(selection_, [&]() -> Record& {
      if (last_begins_another()) {
        hand_over(filled - 1);
        std::swap(rows.front(), rows[filled - 1]);
        filled = 1;
      }
      if (filled == rows.size()) rows.emplace_back().stored_in = selection_.schema;
      return rows[filled++];
    });
    if (last_begins_another()) {
      hand_over(filled - 1);
      std::swap(rows.front(), rows[filled - 1]);
      filled = 1;
    }
    if (filled > 0) hand_over(filled);
  }

  std::optional<Row> first() const {
    std::vector<Row> rows = all();
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  /// The rows, to be changed in memory and saved together.
  Edits<Row> edit() const { return Edits<Row>(*store_, all()); }

  int count() const { return store_->count(selection_); }
  /// For a text field or a slice.
  std::map<Text, int> count_by(Key<Row> key) const { return store_->count_by(selection_, key); }
  bool exists() const { return store_->exists(selection_); }

  /// Both return the number of rows picked.
  template <class Cell>
  int set(Cell Row::*field, const std::type_identity_t<Cell>& value) const {
    return store_->set(selection_, Member::of(field), Value(value));
  }
  int remove() const { return store_->remove(selection_); }

  Store& store() const { return *store_; }
  const Selection& selection() const { return selection_; }

 private:
  /// As the engine sorted them, which is the order asked for unless it compares texts otherwise.
  bool in_order(std::span<const Row> rows) const {
    for (std::size_t at = 1; at < rows.size(); ++at) {
      const auto order = compare(rows[at - 1], rows[at], selection_.order);
      if (order > 0 || (order == 0 && rows[at - 1].id > rows[at].id)) return false;
    }
    return true;
  }

  Query with(auto change) const {
    Query next = *this;
    change(next.selection_);
    return next;
  }

  Store* store_;
  Selection selection_;
};

}  // namespace ostrel

#include "platform/store/edits.h"  // IWYU pragma: export
