#pragma once

#include "certificates/work_table.h"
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

/// A certificate's kind, as the title texts spell it.
enum class Kind { transfer = 1, study, scores, blank };

/// Six bytes: 轉, a full-width space and 學; a full-width space alone for a blank one.
Text title_text(Kind kind);

/// The word box's default: the school's short name's first character and that of the kind.
Text certificate_word(const Text& short_name, Kind kind);

/// The rows, printed through the layout as pages are made, so that a cohort's preview opens at once.
Printout printout_of(Layout layout, std::vector<WorkRow> rows, std::function<PrintRow(const WorkRow&)> page);

}  // namespace ostrel::certificates
