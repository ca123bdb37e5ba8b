#pragma once

#include <optional>
#include <string>

#include "platform/sheet/sheet.h"

/// What the lists of a class or course share: the students from a row of the template down, and the
/// 合計人數 line that closes them.
namespace ostrel {

struct Headcount {
  int all = 0, boys = 0, girls = 0;
};

/// "合計人數：" and the counts, each right-aligned in `width` characters, a longer one in full.
std::string totals_line(const Headcount& count, int width);

/// Where a list's totals line stands.
struct TotalsPlace {
  int first_row = 0;     ///< of the students
  int template_row = 0;  ///< of the totals in the template
  /// From this many students on, the line also moves up to follow a shorter list.
  std::optional<int> close_up_from;
};

/// The most students that the list of one class holds on a page.
inline constexpr int students_on_a_page = 45;

/// A class of up to a page of students prints on one page, whatever widths the spreadsheet program makes of
/// the template's, which decide how far the sheet is scaled; a larger class is fitted to the width alone.
void fit_class_to_page(Sheet& sheet, int students);

/// The row of the totals once `listed` students are written: the template's own, or for a longer list the
/// row right after its last, the list's last row of the template repeated down to it so its rulings follow.
int totals_row(Sheet& sheet, const TotalsPlace& place, int listed);

}  // namespace ostrel
