/*
 * Makes a receipt roster with a sheet for each department. `certificate_receipts` gathers the
 * second-semester members of the classes into sorted rows, and `certificate_receipt_sheet` lays
 * these out through `xls_pages`, which opens a sheet wherever the department changes, so the rows
 * must keep the order they were returned in. The school year in the heading comes from the
 * office's term, not from the rows.
 */
#include "rosters/receipt_roster.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "rosters/documents.h"
#include "rosters/members.h"
#include "rosters/paged_roster.h"

namespace ostrel::rosters {
namespace {

std::string year_of(const ApprovalDocument& document) {
  const Date date = document.date();
  // A blank date gives an empty text, so the year's cell stays empty.
  return date.blank() ? std::string() : std::to_string(date.roc_year());
}

}  // namespace

std::vector<Gradoc2> certificate_receipts(Office& office, const std::vector<Class>& classes) {
  office.settings.reload();
  const MemberWalk walk(office.store, Semester::second, found(classes, "要列印的班級"), {});
  const Text s_e_out = office.settings.get(setting::s_e_out);
  Warnings warnings;
  std::vector<Gradoc2> rows;
  for (const RosterStudent& student : walk.students()) {
    // `on_file` has to go first: it reports a missing record, and its false keeps a null
    // `registry` from being dereferenced. Members who have left are dropped without a warning.
    if (!on_file(student, warnings) || student.registry->has_left(s_e_out)) continue;
    const Studata& registry = *student.registry;
    rows.push_back({.dp_no = registry.st_dept,
                    .st_no = student.member.sc_stno,
                    .p_name = student.personal->p_name,
                    .p_id = student.personal->p_id,
                    .p_birth = student.personal->p_birth,
                    .st_gpap2 = registry.st_gpap2,
                    .st_neadoc = students_document(registry)});
  }
  // Comes before `found` can throw on an empty list, so the clerk still sees who was left out.
  warnings.tell(office.clerk, left_out_heading, Icon::stop);
  std::ranges::stable_sort(rows, {}, [](const Gradoc2& row) { return std::tie(row.dp_no, row.st_no); });
  return found(rows, "可列入名冊的學生");
}

Workbook certificate_receipt_sheet(Office& office, const std::vector<Gradoc2>& rows) {
  Workbook book = from_template(office, "gradoc2");
  const Lookups lookups(office.store);
  const std::string school = fmt::format("{} {}", office.settings.get(setting::s_ttlno).trimmed(),
                                         office.settings.get(setting::s_ttle3c).trimmed());
  const auto sheet_name = [&](const Gradoc2& row) { return lookups.department_title(row.dp_no); };
  // 45 students fill rows 6 to 50, so the total beneath a full page stands on row 51, the first of
  // the next block. With 46 the last student is on row 56 and the total on row 57.
  const PagedRoster<Gradoc2> roster{
      .shape = {.length = 50, .per_page = 45, .rows_per_student = 1, .first_row = 6, .footer_rows = 1},
      .same_group = [](const Gradoc2& one, const Gradoc2& other) { return one.dp_no == other.dp_no; },
      .sheet_name = sheet_name,
      .header =
          [&](Sheet& sheet, int base, int page, const Gradoc2& first) {
            sheet.set(base + 2, 1, Text(school));
            sheet.set(base + 2, 5,
                      Text(fmt::format("{}學年度     {}{}", office.term.year, first.dp_no.trimmed(),
                                       sheet_name(first))));
            sheet.set(base + 3, 8, Text(fmt::format("第{:>2}頁", page)));
          },
      .student =
          [](Sheet& sheet, int row, const Gradoc2& student) {
            // The approval document is split in two: its year goes in column 5, the rest without
            // the date in column 6.
            sheet.set_row(row, 1,
                          {student.st_no, student.p_name, Text(student.p_birth.text()), student.p_id,
                           Text(year_of(student.st_neadoc)), student.st_neadoc.without_date().trimmed(),
                           student.st_gpap2.without_date().trimmed()});
          },
      .footer =
          [](Sheet& sheet, int row, int count, const Gradoc2&) {
            sheet.set(row + 1, 1, Text("合計"));
            sheet.set(row + 1, 2, Text(count_of_names(count)));
          }};
  xls_pages<Gradoc2>(book, rows, roster);
  return book;
}

}  // namespace ostrel::rosters
