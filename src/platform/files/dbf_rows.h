#pragma once

#include "platform/files/dbf.h"
#include "platform/store/edited_rows.h"
#include "platform/store/row_table.h"

namespace ostrel {

/// What to do about a declared field that a file lacks: a Failure, or read it blank and never write it.
enum class IfMissing { refuse, skip };

/// Pairs the fields of a declared row with the fields of a file, by name.
class DbfBinding {
 public:
  DbfBinding(const DbfTable& table, const Schema& schema, IfMissing if_missing);

  void read(const DbfTable& table, int row, Record& into) const;
  /// The fields in which `row` differs from `before`; all of them when there is no `before`.
  std::vector<DbfTable::Cell> cells(const Record& row, const Record* before = nullptr) const;

 private:
  struct Link {
    const Field* field;
    Member member;
    int column;
  };

  std::vector<Link> links_;
};

template <Declared Row>
std::vector<Row> rows_of(const DbfTable& table, IfMissing if_missing = IfMissing::refuse) {
  const DbfBinding binding(table, schema_of<Row>(), if_missing);
  std::vector<Row> rows(table.size());
  for (int row = 0; row < table.size(); ++row) binding.read(table, row, rows[row]);
  return rows;
}

/// The rows of a .dbf file, changed in memory and then saved at once. Only the fields that changed are
/// patched, so `Row` need declare only those it uses. References stay valid while rows are added.
///
///     DbfEdits<PortalScore> scores(file);
///     for (PortalScore& row : scores) row.tat = ...;
///     scores.save();
template <Declared Row>
class DbfEdits : public EditedRows<Row> {
 public:
  explicit DbfEdits(const std::filesystem::path& file, IfMissing if_missing = IfMissing::refuse)
      : DbfEdits(DbfTable(file), if_missing) {}

  /// All or nothing; editing may go on afterwards. Returns where characters were lost, if any were.
  std::string save() {
    std::vector<DbfTable::Change> changes;
    std::vector<Row*> added;
    for (std::size_t each = 0; each < rows_.size(); ++each) {
      Row& row = rows_[each];
      if (removed_.contains(&row)) {
        if (row.id != 0) changes.push_back({.id = row.id, .remove = true});
      } else if (row.id == 0) {
        changes.push_back({.cells = binding_.cells(row)});
        added.push_back(&row);
      } else if (auto cells = binding_.cells(row, &stored_.at(each)); !cells.empty()) {
        changes.push_back({row.id, std::move(cells)});
      }
    }
    table_.apply(changes);
    for (int row = table_.size(); !added.empty(); added.pop_back()) added.back()->id = table_.id(--row);
    stored_.assign(rows_.begin(), rows_.end());
    return table_.losses();
  }

 private:
  using EditedRows<Row>::rows_, EditedRows<Row>::stored_, EditedRows<Row>::removed_;

  DbfEdits(DbfTable table, IfMissing if_missing)
      : EditedRows<Row>(rows_of<Row>(table, if_missing)),
        table_(std::move(table)),
        binding_(table_, schema_of<Row>(), if_missing) {}

  DbfTable table_;
  DbfBinding binding_;
};

template <Declared Row>
std::vector<Row> read_dbf(const std::filesystem::path& file, IfMissing if_missing = IfMissing::refuse) {
  return rows_of<Row>(DbfTable(file), if_missing);
}

template <Declared Row>
[[nodiscard]] std::string write_dbf(std::vector<Row> rows, const std::filesystem::path& file) {
  return write_dbf(table_of(std::move(rows)), file);
}

template <Declared Row>
[[nodiscard]] std::string write_dbf(std::vector<Row> rows, StagedFile& staged) {
  return write_dbf(table_of(std::move(rows)), staged);
}

/// Lets `change` edit a row that `rows_of` gave, and patches the fields that it changed.
template <Declared Row, std::invocable<Row&> Change>
void update(DbfTable& table, Row& row, Change change) {
  Row after = row;
  change(after);
  const DbfTable::Change one{row.id, DbfBinding(table, schema_of<Row>(), IfMissing::skip).cells(after, &row)};
  if (!one.cells.empty()) table.apply({&one, 1});
  row = std::move(after);
}

}  // namespace ostrel
