#pragma once

#include <filesystem>

#include "platform/files/dbf_header.h"
#include "platform/files/fixed_width.h"
#include "platform/store/store.h"
#include "platform/store/table.h"

namespace ostrel {

class OpenFile;
class StagedFile;

/// A field as a .dbf file declares it: a date 8 wide, every width from 1 to 254.
Field dbf_field(Field field);
/// C, N, D or L.
char dbf_type_letter(FieldType type);
/// What a cell of the file holds, from its bytes.
Value dbf_value(const Field& field, std::string_view bytes);
/// What the cell would hold once `value` were written into it: encoded and cut to its width.
Value dbf_value_written(const Field& field, const Value& value, const std::string& file_name);

/// Writes a dBASE III file in code page 950, in place of any older one. Returns where characters
/// were lost, to be told to the operator; empty when none were.
[[nodiscard]] std::string write_dbf(const Table& table, const std::filesystem::path& file);
/// Into a staged file, which the caller commits.
[[nodiscard]] std::string write_dbf(const Table& table, StagedFile& staged);
/// Into a staged file, which the caller commits, the rows that a selection picks, as the store gives them, a
/// few at a time: however long the table, it is never whole in memory. Secret fields are written blank.
/// `meanwhile` is called after each piece, for a screen that goes on answering.
[[nodiscard]] std::string write_dbf(Store& store, const Selection& selection, StagedFile& staged,
                                    const std::function<void()>& meanwhile = {});

/// What `write_dbf` writes, for a writer that stages several files and puts them in place together.
struct DbfBytes {
  std::string bytes;
  std::string losses;
};
DbfBytes dbf_bytes(const Table& table, const std::filesystem::path& file);
/// The same of rows of texts, a value for each field in its order; a short row is blank at its end.
DbfBytes dbf_bytes(std::span<const Field> fields, std::span<const std::vector<std::string>> rows,
                   const std::filesystem::path& file);
/// The same of rows held as values, one for each field in its order, read where they are.
DbfBytes dbf_bytes(std::span<const Field> fields, int rows,
                   const std::function<std::span<const Value>(int row)>& values_of,
                   const std::filesystem::path& file);

/// The head of a .dbf file and how many of its rows are not marked deleted, as `DbfTable` would hold them,
/// read a piece at a time: a large file is never whole in memory.
struct DbfCount {
  DbfHeader header;
  int rows = 0;
};
DbfCount count_dbf_rows(const std::filesystem::path& file);

/// The rows of a .dbf file that are not marked deleted; a row's id is its number in the file.
/// A write patches only its own bytes, under a lock, so several PCs can work on one file at once.
/// The file is open only during a call.
class DbfTable : public Table {
 public:
  struct Cell {
    int column;
    Value value;
  };

  /// Without an id it adds a row.
  struct Change {
    RowId id = 0;
    std::vector<Cell> cells;
    bool remove = false;
  };

  /// A staged copy is `shown` as the file it stands for in what its writes tell.
  explicit DbfTable(std::filesystem::path file, const std::filesystem::path& shown = {});

  const std::filesystem::path& file() const { return file_; }
  /// A field that the file lacks is a Failure.
  int column(std::string_view name) const;
  /// Tells an empty number from 0.
  bool blank(int row, int column) const { return trim(bytes_of(row, column)).empty(); }
  /// The cell as the file holds it: Big5, at the field's width.
  std::string_view raw(int row, int column) const { return bytes_of(row, column); }
  /// What `get` would give once `value` were written into the column: encoded and cut to its width.
  Value as_written(int column, const Value& value) const;
  /// The head of the file, which a table built anew in its place keeps.
  const DbfHeader& header() const { return header_; }

  /// Makes all of the changes or none. Added rows stand last, in the order given.
  void apply(std::span<const Change> changes);
  /// Lets tests stop the program before each patch of `apply` is written.
  static inline std::function<void()> before_patch;
  /// Where this table's writes have lost characters, to be told to the operator; empty when none have.
  std::string losses() const { return encoder_.losses(); }

  std::string name() const override;
  std::span<const Field> fields() const override { return header_.fields; }
  int size() const override { return static_cast<int>(ids_.size()); }
  RowId id(int row) const override { return ids_.at(row); }
  Value get(int row, int column) const override;
  void set(int row, int column, const Value& value) override;
  void append() override;
  void remove(int row) override;
  void reload() override;

 private:
  struct Patch {
    std::int64_t offset;
    std::string bytes;
  };

  std::string_view bytes_of(int row, int column) const;
  std::int64_t rows_now_in(OpenFile& file) const;
  std::vector<Patch> patches_for(std::span<const Change> changes, std::int64_t rows);
  void write_all_or_none(OpenFile& file, std::span<const Patch> patches) const;

  std::filesystem::path file_;
  CellEncoder encoder_;
  DbfHeader header_;
  std::string bytes_;  ///< the file as it was read, with this table's own changes
  std::vector<RowId> ids_;
};

}  // namespace ostrel
