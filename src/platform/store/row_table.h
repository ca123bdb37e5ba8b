#pragma once

#include <numeric>

#include "platform/store/record.h"

namespace ostrel {

/// Declared rows in memory as a Table, for the browse window, exports and printouts.
template <Declared Row>
class RowTable : public Table {
 public:
  explicit RowTable(std::vector<Row> rows) : rows_(std::move(rows)), ids_(rows_.size()), last_id_(size()) {
    std::iota(ids_.begin(), ids_.end(), 1);
  }

  /// With the edits made through the table.
  const std::vector<Row>& rows() const { return rows_; }

  std::string name() const override { return Row::table_name; }
  std::span<const Field> fields() const override { return schema_of<Row>().fields; }
  int size() const final { return static_cast<int>(rows_.size()); }
  RowId id(int row) const override { return ids_.at(row); }
  Value get(int row, int column) const override { return member(column).get(rows_.at(row)); }

  void set(int row, int column, const Value& value) override {
    member(column).set(rows_.at(row), fields()[column].fitted(value));
  }

  void append() override {
    rows_.emplace_back();
    ids_.push_back(++last_id_);
  }

  void remove(int row) override {
    rows_.erase(rows_.begin() + row);
    ids_.erase(ids_.begin() + row);
  }

 private:
  static Member member(int column) { return schema_of<Row>().members.at(column); }

  std::vector<Row> rows_;
  std::vector<RowId> ids_;  ///< work rows have no ids of their own
  RowId last_id_;
};

template <Declared Row>
RowTable<Row> table_of(std::vector<Row> rows) {
  return RowTable<Row>(std::move(rows));
}

}  // namespace ostrel
