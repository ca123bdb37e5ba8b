/*
 * Makes workbooks for tests and brings them into the state in which other programs leave them.
 * saved_elsewhere() writes a book, strips the stored formula results from the archive and reads it
 * back. The rest sets and reads cells in a form that is easy to compare, and builds the command
 * for LibreOffice.
 */
#include "tests/support/workbooks.h"

#include <deque>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

namespace ostrel::testing {

void write_rows(const std::filesystem::path& file, const std::vector<std::vector<Value>>& rows) {
  Workbook book;
  int row = 0;
  for (const std::vector<Value>& values : rows) book.sheet().set_row(++row, 1, values);
  write_xlsx(book, file);
}

void drop_formula_results(const std::filesystem::path& file) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), 0, &code);
  if (!archive) throw std::runtime_error("not an archive: " + file.string());
  std::deque<std::string> parts;  // until the archive is written
  // Matches just the formulas whose stored result is text. Both the t="str" mark and the value go,
  // and the formula stays.
  static const std::regex computed(R"( t="str"><f>([^<]*)</f><v>[^<]*</v>)");
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    zip_stat_t stat;
    if (!std::string_view(zip_get_name(archive, index, 0)).starts_with("xl/worksheets/") ||
        zip_stat_index(archive, index, 0, &stat) != 0)
      continue;
    std::string bytes(stat.size, '\0');
    zip_file_t* member = zip_fopen_index(archive, index, 0);
    zip_fread(member, bytes.data(), bytes.size());
    zip_fclose(member);
    // libzip is told not to free the buffer and reads it only in zip_close(), so each part has to
    // stay where it is until then. A deque doesn't move its elements as it grows; a vector would.
    const std::string& part = parts.emplace_back(std::regex_replace(bytes, computed, "><f>$1</f>"));
    zip_file_replace(archive, index, zip_source_buffer(archive, part.data(), part.size(), 0), 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + file.string());
}

Workbook saved_elsewhere(const Workbook& book, const std::filesystem::path& file) {
  write_xlsx(book, file);
  drop_formula_results(file);
  return read_workbook(file);
}

void set_time_of_day(Sheet& sheet, int row, int column, int hours, int minutes) {
  // 8:30 is 510 minutes of 1440, about 0.354.
  sheet.set(row, column, Number(hours * 60 + minutes) / (24 * 60));
  sheet.restyle({row, column}, [](CellStyle& style) { style.number_format = "hh:mm"; });
}

std::string row_text(const Sheet& sheet, int row) {
  std::string text;
  const int last = sheet.last_column();
  for (int column = 1; column <= last; ++column) text += sheet.text(row, column) + "|";
  // Cuts the bars of trailing empty cells: "01||85|||" becomes "01||85". For an empty row npos + 1
  // wraps to 0, which gives "".
  return text.substr(0, text.find_last_not_of('|') + 1);
}

std::string office_command(std::string_view profile, std::string_view arguments) {
  const std::string once =
      fmt::format("soffice -env:UserInstallation=file://{} --headless {}", profile, arguments);
  // The exit status is that of the second try if the first one fails.
  return fmt::format("({} || (sleep 1 && {}))", once, once);
}

}  // namespace ostrel::testing
