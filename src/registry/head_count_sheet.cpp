/*
 * Fills a template with one row for each class and a closing row of totals. The totals are counted
 * along the way and then also laid over with SUM formulas, so they follow when someone edits the
 * finished sheet.
 */
#include "registry/head_count_sheet.h"

#include "framework/utility/roster.h"
#include "framework/utility/wording.h"

namespace ostrel::registry {
namespace {

constexpr int first_row = 3;

int present(const std::vector<RosterMember>& roster, int sex) {
  return static_cast<int>(std::ranges::count_if(
      roster, [sex](const RosterMember& member) { return member.sex == sex && !member.has_left(); }));
}

}  // namespace

Workbook head_count_sheet(Office& office, const std::vector<Class>& classes) {
  Workbook book = from_template(office, "clstat");
  Sheet& sheet = book.sheet();
  sheet.set("A1", yrul_title(office.term, "班級人數統計表"));

  int row = first_row, all_boys = 0, all_girls = 0;
  for (const Class& each : classes) {
    const std::vector<RosterMember> roster = roster_of(office.store, each.cl_no);
    const int boys = present(roster, sex_code::male), girls = present(roster, sex_code::female);
    sheet.set_row(row++, 1,
                  {each.cl_no.department(), each.cl_no.mid(6, 1), each.cl_no, each.cl_name, boys, girls});
    all_boys += boys;
    all_girls += girls;
  }

  sheet.set_row(row, 4, {"合計", all_boys, all_girls});
  sheet.restyle({row, 1, row, 6}, [](CellStyle& style) { style.bold = true; });
  // Two classes fill rows 3 and 4, and row 5 gets =SUM(E3:E4). With no class the range would be
  // E3:E2, upside down, so the plain zeros stay.
  if (classes.empty()) return book;
  sheet.set_formula(row, 5, fmt::format("=SUM(E{}:E{})", first_row, row - 1), all_boys);
  sheet.set_formula(row, 6, fmt::format("=SUM(F{}:F{})", first_row, row - 1), all_girls);
  return book;
}

}  // namespace ostrel::registry
