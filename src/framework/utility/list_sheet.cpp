/*
 * Places and words the line that closes a class's list, and sets how the sheet fits its pages.
 */
#include "framework/utility/list_sheet.h"

#include <fmt/format.h>

namespace ostrel {

std::string totals_line(const Headcount& count, int width) {
  return fmt::format("合計人數：{:{}} 男：{:{}} 女：{:{}}", count.all, width, count.boys, width, count.girls,
                     width);
}

int totals_row(Sheet& sheet, const TotalsPlace& place, int listed) {
  const int after_last = place.first_row + listed;
  if (after_last > place.template_row) {
    // With first row 5, template row 10 and 8 students, the totals go to row 13, and row 9 is
    // repeated 4 times.
    sheet.repeat_row(place.template_row - 1, after_last - place.template_row + 1);
    return after_last;
  }
  // A shorter list leaves the totals in place unless `close_up_from` is set and reached.
  if (after_last < place.template_row && place.close_up_from && listed >= *place.close_up_from) {
    sheet.copy_rows(sheet, place.template_row, place.template_row, after_last);
    return after_last;
  }
  return place.template_row;
}

void fit_class_to_page(Sheet& sheet, int students) {
  sheet.page.fit = PageSetup::Fit{.wide = 1, .tall = students <= students_on_a_page ? 1 : 0};
}

}  // namespace ostrel
