#pragma once

#include <map>
#include <span>

#include "framework/utility/documents.h"

/// The workbooks that other offices fill for this one.
namespace ostrel {

/// The workbook of this name in the installation's folder, or else the one that the operator chooses.
inline std::filesystem::path source_workbook(Office& office, const std::string& name) {
  std::optional file = workbook_path(office, name);
  if (!std::filesystem::exists(*file)) file = office.clerk.choose({name, "*.xls *.xlsx", *file});
  if (!file) throw Cancelled();
  return *file;
}

/// A text as it is. A number is filled to the width, as a spreadsheet drops the zeros before a code.
inline Text code_in(const Sheet& sheet, int row, int column, int width, char fill = '0') {
  const std::optional<Number> number = sheet.number(row, column);
  return number ? Text(big5::right_aligned(number->text(0), width, fill)) : sheet.text(row, column);
}

/// Whether the cell holds a value, or a formula saved without its result, which a run must not take for the
/// end of its rows.
bool filled(const Sheet& sheet, int row, int column);

/// The cell as the spreadsheet program shows it; a formula saved without its result as its formula.
Text shown(const Sheet& sheet, int row, int column);

/// What a column of a source workbook is for. A time of day, which reads as the text that it shows, "08:30",
/// is none of them, as a date or a truth value is none.
enum class Holds {
  number,        ///< a figure; a text is none
  whole_number,  ///< a number without a fraction, or a text of digits, as a cell formatted as text holds it
  code,          ///< a text, or a whole number that `code_in` fills
  text,
};

/// Why the cell is not what its column is for, in the words that follow its value in a message: "不是數字",
/// or "是沒有計算結果的公式…" for a formula saved without its result. None for an empty cell.
std::optional<std::string_view> refusal(const Sheet& sheet, int row, int column, Holds holds);

/// A column that a run checks before it takes a row.
struct SourceColumn {
  int number;
  Holds holds;
  std::string_view heading;  ///< how the messages call it
};

/// Names each cell of the row that is not what its column is for, "第7列 學號<115/03/05>不是代碼", and tells
/// whether there was none.
bool takes_row(const Sheet& sheet, int row, std::span<const SourceColumn> columns, Warnings& refused);

/// The rows of a workbook that give the same key, none of which a run can take for the one the office meant.
class RepeatedKeys {
 public:
  void add(const Text& key, int row) { rows_[key].push_back(row); }
  bool repeated(const Text& key) const;
  /// "第5、9列 學號<510001>重複", a line a key.
  void name(std::string_view heading, Warnings& refused) const;

 private:
  std::map<Text, std::vector<int>> rows_;
};

}  // namespace ostrel
