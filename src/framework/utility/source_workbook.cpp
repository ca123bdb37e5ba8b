/*
 * Checks the cells of a workbook filled in elsewhere before a run takes them. For each cell,
 * refusal sorts out unfinished formulas, empty cells and times, then leaves the value's type to
 * refusal_of. takes_row turns the reasons into warnings, and RepeatedKeys reports keys given by
 * more than one row.
 */
#include "framework/utility/source_workbook.h"

#include <fmt/ranges.h>

namespace ostrel {
namespace {

/// For a cell formatted as text, which holds the digits of a count or only blanks.
bool digits_only(const Text& text) {
  const Text trimmed = text.trimmed();
  // Blanks alone pass, like an empty cell.
  return trimmed.blank() || all_digits(trimmed);
}

/// For a date, a truth value or a time of day, which no column is for.
std::string_view none_of(Holds holds) {
  return holds == Holds::code ? "不是代碼" : holds == Holds::text ? "不是文字" : "不是數字";
}

std::optional<std::string_view> refusal_of(const Value& value, Holds holds) {
  if (const Number* number = std::get_if<Number>(&value)) {
    if (holds == Holds::text) return "不是文字";
    // Codes and whole numbers both end here: 12.5 is refused for either, while a number column
    // takes it.
    if (holds != Holds::number && !number->is_whole()) return "不是整數";
    return {};
  }
  if (const Text* text = std::get_if<Text>(&value)) {
    // A text passes for a code or text column whatever it holds; a whole number column needs
    // digits.
    if (holds == Holds::number || (holds == Holds::whole_number && !digits_only(*text))) return "不是數字";
    return {};
  }
  return none_of(holds);
}

}  // namespace

bool filled(const Sheet& sheet, int row, int column) {
  return !sheet.empty(row, column) || sheet.uncalculated(row, column);
}

Text shown(const Sheet& sheet, int row, int column) {
  if (sheet.uncalculated(row, column)) return sheet.formula(row, column);
  const Value& value = sheet.get(row, column);
  if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "TRUE" : "FALSE";
  return Text(to_text(value)).trimmed();
}

std::optional<std::string_view> refusal(const Sheet& sheet, int row, int column, Holds holds) {
  // Must come before the empty test, since a formula without its result may count as empty and
  // would then pass.
  if (sheet.uncalculated(row, column)) return "是沒有計算結果的公式，請以試算表程式開啟、存檔後再轉入";
  if (sheet.empty(row, column)) return {};
  // A time reads as text, so refusal_of would accept it as a code.
  if (sheet.is_time(row, column)) return none_of(holds);
  return refusal_of(sheet.get(row, column), holds);
}

bool takes_row(const Sheet& sheet, int row, std::span<const SourceColumn> columns, Warnings& refused) {
  // Does not stop at the first refusal, so the office learns of every bad cell in the row at once.
  bool takes = true;
  for (const SourceColumn& column : columns) {
    if (const auto why = refusal(sheet, row, column.number, column.holds)) {
      refused.add(
          fmt::format("第{}列 {}<{}>{}", row, column.heading, shown(sheet, row, column.number), *why));
      takes = false;
    }
  }
  return takes;
}

bool RepeatedKeys::repeated(const Text& key) const {
  const auto rows = rows_.find(key);
  return rows != rows_.end() && rows->second.size() > 1;
}

void RepeatedKeys::name(std::string_view heading, Warnings& refused) const {
  for (const auto& [key, rows] : rows_)
    if (rows.size() > 1) refused.add(fmt::format("第{}列 {}<{}>重複", fmt::join(rows, "、"), heading, key));
}

}  // namespace ostrel
