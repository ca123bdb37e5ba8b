#include "tests/support/workbooks.h"

#include <fmt/format.h>

namespace ostrel::testing {

void write_rows(const std::filesystem::path& file, const std::vector<std::vector<Value>>& rows) {
  Workbook book;
  int row = 0;
  for (const std::vector<Value>& values : rows) book.sheet().set_row(++row, 1, values);
  write_xlsx(book, file);
}

std::string row_text(const Sheet& sheet, int row) {
  std::string text;
  const int last = sheet.last_column();
  for (int column = 1; column <= last; ++column) text += sheet.text(row, column) + "|";
  return text.substr(0, text.find_last_not_of('|') + 1);
}

std::string office_command(std::string_view profile, std::string_view arguments) {
  const std::string once =
      fmt::format("soffice -env:UserInstallation=file://{} --headless {}", profile, arguments);
  return fmt::format("({} || (sleep 1 && {}))", once, once);
}

}  // namespace ostrel::testing
