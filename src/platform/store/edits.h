#pragma once

#include <deque>
#include <unordered_set>

#include "platform/store/store.h"

namespace ostrel {

/// Rows that a job changes in memory and then saves at once: only the fields that changed are written.
/// References to the rows stay valid while more are added.
template <Declared Row>
class Edits {
 public:
  /// The rows are of one table.
  Edits(Store& store, std::vector<Row> rows)
      : store_(&store), rows_(rows.begin(), rows.end()), stored_(std::move(rows)) {}

  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  Row& add(Row row = {}) {
    row.id = 0;
    return rows_.emplace_back(std::move(row));
  }

  /// The row, one of these, stays in view and is deleted by `save`.
  void remove(const Row& row) { removed_.insert(&row); }

  /// Ends the edits: read the rows again to change them further.
  void save() {
    std::vector<RowId> gone;
    std::vector<Store::Revision> kept;
    std::vector<Record*> added;
    for (std::size_t each = 0; each < rows_.size(); ++each) {
      Row& row = rows_[each];
      const bool is_new = each >= stored_.size();
      if (removed_.contains(&row)) {
        if (!is_new) gone.push_back(stored_[each].id);
      } else if (is_new) {
        row.stored_in = &table_for_new(row);
        added.push_back(&row);
      } else {
        kept.push_back({&stored_[each], &row});
      }
    }
    const Schema& schema = stored_.empty() ? schema_of<Row>() : table_holding(stored_.front());
    Transaction transaction(*store_);
    if (!gone.empty()) store_->remove({.schema = &schema, .ids = std::move(gone)});
    store_->update(schema, kept);
    store_->insert_placed(added);
    transaction.commit();
  }

 private:
  Store* store_;
  std::deque<Row> rows_;
  std::vector<Row> stored_;  ///< as read, in step with the first of `rows_`
  std::unordered_set<const Row*> removed_;
};

}  // namespace ostrel
