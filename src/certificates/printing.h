#pragma once

#include "certificates/work_table.h"
#include "framework/utility/lookups.h"
#include "platform/print/printout.h"

/// What the four certificate screens share when they print their work tables.
namespace ostrel::certificates {

/// Which rows of the work table go out, and in which order.
struct PrintRange {
  bool all = true;
  int first = 1, last = 0;  ///< positions in the order of building, from 1
  bool class_order = true;  ///< by class name and then seat, else in the order of building
};

/// The rows in the range, then in class order when asked; the order is stable.
std::vector<WorkRow> in_print_order(std::vector<WorkRow> rows, const PrintRange& range);

/// Every field of the row under its own name.
PrintRow print_row(const WorkRow& row);

/// The course texts of each grade as the lists courses1 … courses3, with the courses' names, and the
/// aggregate and earned-credit cells by semester: a11u, a11l, gwt1u, gwtb1l, awt1u, …
void add_credit_lists(PrintRow& page, const WorkRow& row, int slots, const Lookups& names);

/// The hour system's aggregate cells a11 … a63 by their three scores: a11u, a11l and the year's a11t.
void add_area_cells(PrintRow& page, const WorkRow& row);

/// The changes as the list "changes": date, code, name and doc.
void add_change_list(PrintRow& page, const WorkRow& row, const Lookups& names);

/// A certificate's kind, as the title texts spell it.
enum class Kind { transfer = 1, study, scores, blank };

/// Six bytes: 轉, a full-width space and 學; a full-width space alone for a blank one.
Text title_text(Kind kind);

/// The word box's default: the school's short name's first character and that of the kind.
Text certificate_word(const Text& short_name, Kind kind);

/// The rows, printed through the layout as pages are made, so that a cohort's preview opens at once. The
/// rows of one student make one certificate, {certificate} telling them apart: a later page takes from the
/// first what it lacks.
Printout printout_of(Layout layout, std::vector<WorkRow> rows, std::function<PrintRow(const WorkRow&)> page);

}  // namespace ostrel::certificates
