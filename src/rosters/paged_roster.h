#pragma once

#include <functional>
#include <span>

#include "platform/sheet/workbook.h"

/// The paged roster: a sheet for each group of students, pages of a fixed number of rows and students,
/// a page header on every page that holds a student, and a count beneath each group.
namespace ostrel::rosters {

struct PageShape {
  int length;    ///< rows of a page, which is a block of the template
  int per_page;  ///< students
  int rows_per_student;
  int first_row;    ///< of the first student, within the page
  int footer_rows;  ///< the lowest footer row, counted from the first row of the last student
};

/// The cells of a roster over rows of type `Row`, which come sorted with the group leading.
template <class Row>
struct PagedRoster {
  PageShape shape;
  std::function<bool(const Row& one, const Row& other)> same_group;
  std::function<std::string(const Row& first)> sheet_name;
  /// `base` is the number of rows above the page; `first` its first student.
  std::function<void(Sheet& sheet, int base, int page, const Row& first)> header;
  std::function<void(Sheet& sheet, int row, const Row& student)> student;
  /// `row` is the first row of the group's last student, `last` that student.
  std::function<void(Sheet& sheet, int row, int count, const Row& last)> footer;
};

/// The same without the type, by row position.
struct PagedCells {
  PageShape shape;
  std::function<bool(int one, int other)> same_group;
  std::function<std::string(int first)> sheet_name;
  std::function<void(Sheet&, int base, int page, int first)> header;
  std::function<void(Sheet&, int row, int student)> student;
  std::function<void(Sheet&, int row, int count, int last)> footer;
};

/// Fills the book, whose first sheet is the template of every group's sheet. Without rows it is
/// NothingFound, and the book stays as it was.
void xls_pages(Workbook& book, int rows, const PagedCells& cells);

template <class Row>
void xls_pages(Workbook& book, std::span<const Row> rows, const PagedRoster<Row>& roster) {
  xls_pages(
      book, static_cast<int>(rows.size()),
      {.shape = roster.shape,
       .same_group = [&](int one, int other) { return roster.same_group(rows[one], rows[other]); },
       .sheet_name = [&](int first) { return roster.sheet_name(rows[first]); },
       .header = [&](Sheet& sheet, int base, int page,
                     int first) { roster.header(sheet, base, page, rows[first]); },
       .student = [&](Sheet& sheet, int row, int student) { roster.student(sheet, row, rows[student]); },
       .footer = [&](Sheet& sheet, int row, int count,
                     int last) { roster.footer(sheet, row, count, rows[last]); }});
}

/// "  7名": the count right-aligned in 3.
std::string count_of_names(int count);

}  // namespace ostrel::rosters
