#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/files/dbf.h"

namespace ostrel::maintenance {

/// What an import took other than as it stood, one line an item, to be told when it has ended.
using Notes = std::vector<std::string>;

/// A table of the predecessor system, a .dbf file in code page 950 read by field name. Its rows marked
/// deleted are not seen.
class SourceTable {
 public:
  /// `name`.dbf of the folder, in any letter case. A Failure names a missing or unreadable table, one whose
  /// head counts other rows than the file holds, or the first of the fields that it lacks or holds as a
  /// type that reads as no text. What is taken other than as it stood is noted in `notes`.
  SourceTable(const std::filesystem::path& folder, const std::string& name,
              const std::vector<std::string>& fields, Notes& notes);

  const std::string& name() const { return name_; }
  int size() const { return table_.size(); }

  /// Without the blanks at its end. A byte that is no Big5 character becomes "?", and is noted once a cell.
  Text text(int row, std::string_view field) const;
  /// A blank is 0; what does not read as a number is 0 and noted.
  Number number(int row, std::string_view field, Notes& notes) const;
  /// A text yymmdd of the ROC calendar. A blank is the blank date; what is no day is blank and noted.
  Date date(int row, std::string_view field, Notes& notes) const;

  /// Names a cell in a note or a failure.
  std::string where(int row, std::string_view field) const;
  /// "clstdn 第 3 筆": the row as the predecessor counts them.
  std::string row_name(int row) const;
  /// The row's number as the predecessor counts them.
  RowId number_of(int row) const;

 private:
  int column(std::string_view field) const;

  std::string name_;
  DbfTable table_;
  std::map<std::string, int, std::less<>> columns_;
  Notes& notes_;
  mutable std::set<std::pair<int, int>> undecoded_;  ///< the cells noted, by row and column
};

/// Notes a row that is not taken because the earlier row `kept` has the same key, shown as "的學號 210001".
void note_repeated(const SourceTable& source, int row, int kept, std::string_view key, Notes& notes);

/// A number written right-aligned in so many characters, after rounding. One that needs more room is
/// noted and left blank.
Text count_text(Number count, int width, const std::string& where, Notes& notes);

}  // namespace ostrel::maintenance
