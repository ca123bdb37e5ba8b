/*
 * Turns a table into a workbook with titles in the first row and data below, either on one sheet
 * or on a sheet for each class. Both ways go through `write_list`, which takes a range of table
 * rows.
 */
#include "credits/listing.h"

#include "platform/sheet/plain_list.h"
#include "platform/store/table.h"

namespace ostrel::credits {
namespace {

// Writes the rows from `first` up to but not including `end`. Data starts in sheet row 2: with
// `first` 5, table row 7 lands in sheet row 4.
void write_list(Sheet& sheet, const Table& table, const Titles& titles, int first, int end) {
  const int columns = static_cast<int>(titles.size());
  for (int column = 0; column < columns; ++column) {
    if (titles[column].empty()) continue;
    sheet.set(1, column + 1, Text(titles[column]));
    for (int row = first; row < end; ++row) sheet.set(row - first + 2, column + 1, table.get(row, column));
  }
  dress_as_list(sheet);
}

}  // namespace

Workbook listing_of(const Table& table, const Titles& titles) {
  Titles all = titles;
  // `write_list` skips a column without a title, so the field names are put in beforehand.
  for (std::size_t column = 0; column < all.size(); ++column)
    if (all[column].empty()) all[column] = table.fields()[column].name;
  Workbook book;
  write_list(book.sheet(), table, all, 0, table.size());
  return book;
}

Workbook listing_by_class(const Table& table, const Titles& titles) {
  Workbook book;
  // The loop below doesn't run for an empty table, so the titles are written here.
  if (table.size() == 0) write_list(book.sheet(), table, titles, 0, 0);
  // Rows of one class have to be adjacent; a class that comes up again later starts another sheet
  // under the same name.
  for (int first = 0, end = 0; first < table.size(); first = end) {
    while (end < table.size() && table.get(end, 0) == table.get(first, 0)) ++end;
    const std::string name = to_text(table.get(first, 1));
    if (first == 0) book.rename(book.sheet(), name);
    write_list(first == 0 ? book.sheet() : book.add_sheet(name), table, titles, first, end);
  }
  return book;
}

}  // namespace ostrel::credits
