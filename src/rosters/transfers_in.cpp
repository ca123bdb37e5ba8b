/*
 * Collects one batch of a year's transfers in and lays them out as a paged roster. transfers_in
 * reads the change records, adds each student's special identity from the registry and sorts by
 * grade, department and number. transfer_in_sheet expects rows in that order, because its pages
 * are grouped by grade and department. It describes the page through a set of callbacks, which
 * xls_pages then runs against the template's workbook.
 */
#include "rosters/transfers_in.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/numerals.h"
#include "rosters/paged_roster.h"
#include "rosters/special_identity.h"
#include "rosters/status_changes.h"

namespace ostrel::rosters {
namespace {

std::string department_name(const Lookups& lookups, const Stue& change) {
  return lookups.department_title(change.c_deptn);
}

// A blank digit gives an empty string and is not converted, so an unfilled grade prints as
// nothing.
std::string numeral(const Text& digit) {
  return digit.blank() ? std::string() : NTCONVERT1(digit.number());
}

const char* semester_word(int semester) {
  return semester == 1 ? "上" : semester == 2 ? "下" : "??";
}

}  // namespace

std::vector<TransferIn> transfers_in(Office& office, const TransferInRun& run) {
  office.settings.reload();
  // Refused before the query, since the key is the year's digits followed by the batch and a blank
  // one would leave the year alone.
  if (run.batch.blank()) throw NothingFound(no_changes_text(run.year, run.batch));
  std::vector<Stue> changes = office.store.where(&Stue::c_eyear, Text(year_digits(run.year) + run.batch))
                                  .where(&Stue::c_eno, starts_with("1"))
                                  .order_by(Stue::by_number())
                                  .all();
  if (changes.empty()) throw NothingFound(no_changes_text(run.year, run.batch));
  // The registry is read in one query for all the changes, ordered by student number for the
  // binary search in the loop.
  const std::vector<Studata> registry =
      office.store.where(&Studata::st_no, one_of(changes, &Stue::c_non)).order_by(Studata::by_number()).all();
  std::vector<TransferIn> rows;
  for (Stue& change : changes) {
    const auto found = std::ranges::lower_bound(registry, change.c_non, {}, &Studata::st_no);
    // lower_bound stops at the first number not below the one sought, so equality must be checked;
    // a student not in the registry stays on the roster with an empty identity.
    const bool registered = found != registry.end() && found->st_no == change.c_non;
    // Both fields are cut to 10 here, before the record is moved into its row.
    change.c_namen = change.c_namen.left(10);
    change.c_idn = change.c_idn.left(10);
    rows.push_back({std::move(change), registered ? spc_kind(found->st_entno1, LabelForm::joined, 10) : ""});
  }
  // Grade and department lead the key so that each group of the roster is contiguous; the stable
  // sort keeps equal keys in the order of the query.
  std::ranges::stable_sort(rows, {}, [](const TransferIn& row) {
    return std::tie(row.change.c_graden, row.change.c_deptn, row.change.c_non);
  });
  return rows;
}

Workbook transfer_in_sheet(Office& office, const TransferInRun& run, const std::vector<TransferIn>& rows) {
  Workbook book = from_template(office, "tranin");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttle3c).trimmed().str();
  // Seventeen students at two rows each take 34 rows, from row 5 to row 38 of a 39-row page. The
  // callbacks capture lookups and the strings above by reference, so the roster can't be used
  // after this function returns.
  const PagedRoster<TransferIn> roster{
      .shape = {.length = 39, .per_page = 17, .rows_per_student = 2, .first_row = 5, .footer_rows = 2},
      .same_group =
          [](const TransferIn& one, const TransferIn& other) {
            return std::tie(one.change.c_graden, one.change.c_deptn) ==
                   std::tie(other.change.c_graden, other.change.c_deptn);
          },
      .sheet_name =
          [&](const TransferIn& first) {
            return fmt::format("<1-{}>{}", first.change.c_graden, department_name(lookups, first.change));
          },
      .header =
          [&](Sheet& sheet, int base, int, const TransferIn& first) {
            // Rows count from base, the page's offset, so the same heading can be written on later
            // pages.
            sheet.set(base + 1, 11, Text(fmt::format("代碼：{}-", code)));
            sheet.set(base + 1, 14, first.change.c_deptn.trimmed());
            sheet.set(base + 2, 2, Text(school));
            sheet.set(base + 2, 4, Text(fmt::format("{}年度第{}學期", run.year, number_of(run.semester))));
            sheet.set(base + 2, 12,
                      Text(fmt::format("{} - {}年級", department_name(lookups, first.change),
                                       numeral(first.change.c_graden))));
          },
      .student =
          [&](Sheet& sheet, int row, const TransferIn& student) {
            const Stue& change = student.change;
            const int sex = change.c_sexn;
            sheet.set_row(
                row, 1,
                {change.c_non, change.c_namen, change.c_idn, sex,
                 Text(sex == 1   ? "男"
                      : sex == 2 ? "女"
                                 : "??"),
                 Text(change.c_bdaten.text()), change.c_oschno, change.c_ono, change.c_odoc,
                 Text(numeral(change.c_ograde)), change.c_eno, Text(lookups.FdECode(change.c_eno)).trimmed(),
                 Text(change.c_edate.text()), Text(student.spc)});
            // The student's second row completes the first: the former school's name goes under
            // its code in column 7, and the semester under the former grade in column 10.
            sheet.set(row + 1, 7, change.c_osch.trimmed());
            sheet.set(row + 1, 8, change.c_odept.trimmed());
            sheet.set(row + 1, 10, Text(semester_word(change.c_oul)));
          },
      .footer =
          [](Sheet& sheet, int row, int count, const TransferIn&) {
            sheet.set(row + 2, 1, Text("合計"));
            sheet.set(row + 2, 2, Text(count_of_names(count)));
          }};
  xls_pages<TransferIn>(book, rows, roster);
  return book;
}

}  // namespace ostrel::rosters
