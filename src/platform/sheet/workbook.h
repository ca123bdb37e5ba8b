#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sheet/sheet.h"

namespace ostrel {

class StagedFile;
class Table;

/// Sheets in memory, numbered from 1. A reference to a sheet holds until that sheet is removed.
/// Names are made legal (no []:*?/\, 31 characters) and unique ("商一 (2)"); letter case does not count.
class Workbook {
 public:
  /// With one empty sheet.
  Workbook() : Workbook(std::vector<std::string>{"Sheet1"}) {}
  explicit Workbook(const std::vector<std::string>& sheet_names);

  int size() const { return static_cast<int>(sheets_.size()); }
  std::vector<std::string> sheet_names() const;

  /// The selected sheet, which the workbook opens with.
  Sheet& sheet() { return *selected_; }
  const Sheet& sheet() const { return *selected_; }
  /// A Failure when there is no such sheet.
  Sheet& sheet(int number) { return at(number); }
  const Sheet& sheet(int number) const { return at(number); }
  Sheet& sheet(std::string_view name) { return named(name); }
  const Sheet& sheet(std::string_view name) const { return named(name); }
  bool has_sheet(std::string_view name) const { return find(name) != nullptr; }

  /// For one sheet per class or department: at first the selected sheet itself, then each time a fresh copy
  /// of it as the template has it, placed after the one before.
  Sheet& next_sheet(std::string_view name);
  /// These two add a sheet at the end: an empty one, or a copy of a sheet of any workbook as it is now.
  Sheet& add_sheet(std::string_view name) { return clone(Sheet(), name); }
  Sheet& clone(const Sheet& original, std::string_view name);
  void select(Sheet& sheet) { selected_ = &sheet; }
  void rename(Sheet& sheet, std::string_view name);
  /// The only sheet stays.
  void remove(const Sheet& sheet);

  /// Makes the sheets as they are now what `next_sheet` and `Sheet::next_block` copy.
  void keep_as_template();

 private:
  using Sheets = std::vector<std::unique_ptr<Sheet>>;

  Sheet& at(int number) const;
  Sheet& named(std::string_view name) const;
  Sheet* find(std::string_view name) const;
  Sheets::iterator position_of(const Sheet& sheet);
  Sheet& insert(Sheets::iterator before, const Sheet& original, std::string_view name);

  Sheets sheets_;
  Sheet* selected_ = nullptr;
  Sheet* latest_in_series_ = nullptr;
};

/// One sheet with the field names in row 1 and a row for each of the table's. Secret fields stay blank.
Workbook workbook_of(const Table& table);

// Whatever goes wrong in these three is a Failure that names the file.

/// An XML Spreadsheet 2003 file, with its formats, formulas and page set-up.
Workbook read_template(const std::filesystem::path& file);

/// The values of an .xlsx or .xls file, whichever its content is. A formula gives its stored result, and the
/// sheet that was active is selected.
Workbook read_workbook(const std::filesystem::path& file);

/// Replaces the file whole or not at all.
void write_xlsx(const Workbook& book, const std::filesystem::path& file);
/// Into a staged file, which the caller commits.
void write_xlsx(const Workbook& book, StagedFile& staged);

}  // namespace ostrel
