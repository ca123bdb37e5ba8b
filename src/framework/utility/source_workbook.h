#pragma once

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

}  // namespace ostrel
