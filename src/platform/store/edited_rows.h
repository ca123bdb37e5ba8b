#pragma once

#include <deque>
#include <unordered_set>
#include <vector>

#include "platform/store/record.h"

namespace ostrel {

/// Rows being changed in memory, beside their stored form. A derived class knows how to save them.
template <Declared Row>
class EditedRows {
 public:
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

 protected:
  explicit EditedRows(std::vector<Row> rows) : rows_(rows.begin(), rows.end()), stored_(std::move(rows)) {}

  std::deque<Row> rows_;
  std::vector<Row> stored_;  ///< as read, in step with the first of `rows_`
  std::unordered_set<const Row*> removed_;
};

}  // namespace ostrel
