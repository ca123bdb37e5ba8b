/*
 * Shows the rows of a selection by position. A list of row ids fixes which row stands where, while
 * whole records are read from the store in pages and kept in a cache keyed by id. Reading and
 * writing a cell both go through `record`, which fills that cache. Adding or removing a row
 * changes the store first and the id list after it, and the order is worked out again only by
 * `reload`.
 */
#include "platform/store/store_table.h"

#include <numeric>

namespace ostrel {
namespace {

constexpr int page_rows = 200;
constexpr std::size_t most_cached = 50 * page_rows;

/// The ids of a selection, in its order. Of each row only the keys are kept.
std::vector<RowId> ordered_ids(Store& store, Selection selection) {
  const std::vector<KeyPart> order = selection.order;
  selection.only = {order.empty() ? selection.schema->members.front() : order.front().member};
  std::vector<RowId> ids;
  std::vector<Value> keys;
  store.scan(selection, [&](const Record& row) {
    ids.push_back(row.id);
    // The keys of all rows lie in one flat list, so with two keys those of the row scanned fourth
    // start at 3 * 2 = 6.
    for (const KeyPart& key : order) {
      keys.push_back(key.position > 0 ? Value(key.member.in<Text>(row).mid(key.position, key.width))
                                      : key.member.get(row));
    }
  });

  std::vector<std::size_t> places(ids.size());
  std::iota(places.begin(), places.end(), 0);
  std::ranges::stable_sort(places, [&](std::size_t left, std::size_t right) {
    for (std::size_t key = 0; key < order.size(); ++key) {
      const auto result = keys[left * order.size() + key] <=> keys[right * order.size() + key];
      if (result != 0) return order[key].descending ? result > 0 : result < 0;
    }
    // Rows alike in every key stand by id, as do all rows of a selection without an order.
    return ids[left] < ids[right];
  });
  std::vector<RowId> ordered;
  for (const std::size_t place : places) ordered.push_back(ids[place]);
  return ordered;
}

}  // namespace

StoreTable::StoreTable(Store& store, Selection selection)
    : store_(store), selection_(std::move(selection)), ids_(ordered_ids(store_, selection_)) {}

Value StoreTable::get(int row, int column) const {
  return selection_.schema->members.at(column).get(record(row));
}

void StoreTable::set(int row, int column, const Value& value) {
  store_.set(*selection_.schema, record(row), selection_.schema->members.at(column), value);
}

void StoreTable::append() {
  const std::shared_ptr<Record> row = selection_.schema->make_row();
  Record* const one = row.get();
  store_.insert(*selection_.schema, {&one, 1});
  ids_.push_back(row->id);
  cache_[row->id] = row;
}

void StoreTable::remove(int row) {
  store_.remove({.schema = selection_.schema, .ids = std::vector{id(row)}});
  ids_.erase(ids_.begin() + row);
}

void StoreTable::reload() {
  ids_ = ordered_ids(store_, selection_);
  cache_.clear();
}

Record& StoreTable::record(int row) const {
  if (const auto found = cache_.find(id(row)); found != cache_.end()) return *found->second;
  // Emptied before the page is read, never after, so that the row asked for is still there to be
  // returned.
  if (cache_.size() >= most_cached) cache_.clear();

  // Row 450 belongs to the page of rows 400 to 599, which ends earlier if the table does.
  const int first = row - row % page_rows;
  const std::vector<RowId> page(ids_.begin() + first, ids_.begin() + std::min(first + page_rows, size()));
  for (const auto& read : store_.records({.schema = selection_.schema, .ids = page})) cache_[read->id] = read;
  for (const RowId each : page) {
    // An id that the store did not return gets a blank record, so the lookup below always has one
    // to refer to.
    std::shared_ptr<Record>& cached = cache_[each];
    if (!cached) (cached = selection_.schema->make_row())->id = each;
  }
  return *cache_[id(row)];
}

}  // namespace ostrel
