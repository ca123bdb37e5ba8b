#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/store/value.h"

namespace ostrel {

/// Grows with the order of entry and names a row for its life. 0 is no row.
using RowId = std::int64_t;

/// Rows and columns by position, for what works on any table: grids, the browse window, the export.
/// Writes go straight to where the table lives. Rows keep their positions until `reload`.
class Table {
 public:
  virtual ~Table() = default;

  virtual std::string name() const = 0;
  virtual std::span<const Field> fields() const = 0;
  virtual int size() const = 0;
  virtual RowId id(int row) const = 0;
  virtual Value get(int row, int column) const = 0;

  /// Stores the value as the field keeps it (Field::fitted).
  virtual void set(int row, int column, const Value& value) = 0;
  /// Adds a blank row, which stands last.
  virtual void append() = 0;
  virtual void remove(int row) = 0;
  /// Shows what others have changed, and puts the rows in order again.
  virtual void reload() {}

  /// Letter case does not count.
  std::optional<int> column_named(std::string_view name) const;
  std::optional<int> position_of(RowId id) const;
};

/// A table that lives only in memory.
class MemoryTable : public Table {
 public:
  MemoryTable(std::string name, std::vector<Field> fields)
      : name_(std::move(name)), fields_(std::move(fields)) {}

  /// Appends a row; fields beyond the values stay blank.
  void add(std::vector<Value> values);

  std::string name() const override { return name_; }
  std::span<const Field> fields() const override { return fields_; }
  int size() const override { return static_cast<int>(rows_.size()); }
  RowId id(int row) const override { return rows_.at(row).id; }
  Value get(int row, int column) const override { return rows_.at(row).values.at(column); }
  void set(int row, int column, const Value& value) override;
  void append() override { add({}); }
  void remove(int row) override { rows_.erase(rows_.begin() + row); }

 private:
  struct Entry {
    RowId id;
    std::vector<Value> values;
  };

  std::string name_;
  std::vector<Field> fields_;
  std::vector<Entry> rows_;
  RowId last_id_ = 0;
};

}  // namespace ostrel
