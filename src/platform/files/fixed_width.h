#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/table.h"

namespace ostrel {

/// Turns values into the Big5 cells of one file, and remembers where characters were lost.
class CellEncoder {
 public:
  explicit CellEncoder(std::string file_name) : file_name_(std::move(file_name)) {}

  /// Exactly the field's width: a text to the left, a number to the right, a date as yyyymmdd, "T" or "F";
  /// a secret blank. A number sheds decimals to fit, and is a Failure if it still does not.
  std::string cell(const Field& field, const Value& value, RowId row_number);
  /// As `cell` gives it, added to the end of `bytes` without a string of its own.
  void append_value(std::string& bytes, const Field& field, const Value& value, RowId row_number);
  /// As `cell` gives a text, added to the end of `bytes` without a copy of its own.
  void append(std::string& bytes, const Field& field, std::string_view text, RowId row_number);

  /// For the operator: the row, field and characters that Big5 lacks. Empty when nothing was lost.
  std::string losses() const;

 private:
  std::string file_name_;
  std::vector<std::string> losses_;
};

/// Big5 lines ended by CR LF, every field at its declared width. `losses` is as CellEncoder gives it.
std::string fixed_width_text(const Table& table, std::string* losses = nullptr);

/// Returns where characters were lost, to be told to the operator; empty when none were.
[[nodiscard]] std::string write_fixed_width_text(const Table& table, const std::filesystem::path& file);

}  // namespace ostrel
