/*
 * Builds a workbook with a sheet for each class: members down the side, courses across the top,
 * and the member's credit-weighted mean in each cell. One OverviewWriter serves all the classes,
 * so the course table is read once. For each class it loads the roster and its score rows, takes
 * the columns from one member's courses, stretches the sheet to fit both, and then fills it.
 */
#include "reports/score_overview.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/roster.h"
#include "framework/utility/wording.h"
#include "platform/store/keyed.h"
#include "reports/study_semesters.h"
#include "school/queries.h"

namespace ostrel::reports {
namespace {

constexpr int first_course_column = 3, first_member_row = 5, member_rows = 55;

struct OverviewColumn {
  const Corse* course;
  int credits;
};

int credit_total(const Stusco& row) {
  int total = 0;
  for (const StudySemester& each : study_semesters) total += each.credits(row);
  return total;
}

/// Over the member's own credits; none without a score.
std::optional<Number> weighted_mean(const Stusco& row) {
  // A semester with credits but no score adds 0 to the sum, yet its credits still count in the
  // divisor. With 80 at 3 credits and 70 at 2 the result is 380 / 5 = 76. A sum above 0 needs some
  // semester with credits, which keeps the divisor from being 0.
  Number sum;
  for (const StudySemester& each : study_semesters) sum += each.score(row).value() * each.credits(row);
  if (sum <= 0) return std::nullopt;
  return (sum / credit_total(row)).rounded();
}

/// The columns that the template lacks look like its first course column.
void widen_to(Sheet& sheet, int last_column, int last_row) {
  for (int column = sheet.columns().rbegin()->first + 1; column <= last_column; ++column) {
    sheet.column_at(column).width = sheet.column_at(first_course_column).width;
    for (int row = 2; row <= last_row; ++row)
      sheet.restyle({row, column, row, column},
                    [&](CellStyle& style) { style = sheet.style(row, first_course_column); });
  }
}

class OverviewWriter {
 public:
  OverviewWriter(Office& office, const Text& girl_marker) : office_(office), girl_marker_(girl_marker) {}

  void write(Sheet& sheet, const Class& of) const {
    const std::vector<RosterMember> roster = roster_of(office_.store, of.cl_no);
    std::vector<Stusco> records = office_.store.where(&Stusco::d_no, one_of(roster, &Scou::sc_stno))
                                      .order_by(Stusco::by_student())
                                      .all();
    // Aggregate rows are not courses; left in, they could make a member who has nothing else the
    // model in columns_for.
    std::erase_if(records, [](const Stusco& row) { return row.is_aggregate(); });
    const std::vector<OverviewColumn> columns = columns_for(roster, records);

    // The member rows run from 5 to 59, so up to 55 members leave the totals in row 60. With 58
    // the totals go to row 63, and row 59 is repeated with a count of 4, for rows 59 to 62.
    const int totals_row = first_member_row + std::max<int>(member_rows, roster.size());
    sheet.repeat_row(first_member_row + member_rows - 1, std::ssize(roster) - member_rows + 1);
    // This follows the repeat because it copies styles down to the row above the totals. The check
    // matters because widen_to reads the last entry of the sheet's columns.
    if (!sheet.columns().empty())
      widen_to(sheet, first_course_column - 1 + std::ssize(columns), totals_row - 1);
    sheet.set("A1", school_title(office_, fmt::format("班級學籍成績一覽表　班級：{}", of.cl_name.trimmed())));
    for (int column = first_course_column; const auto& [course, credits] : columns) {
      sheet.set(2, column, course->cr_no);
      sheet.set(3, column, course->cr_name.trimmed());
      sheet.set(4, column++, Number(credits));
    }

    const Keyed record(std::as_const(records), &Stusco::d_no, &Stusco::d_clano);
    for (int row = first_member_row; const RosterMember& member : roster)
      write_member(sheet, row++, member, columns, record);
    // The printed total is boys plus girls, so a member whose sex is neither code appears in no
    // figure.
    const auto count = [&](int sex) {
      return std::ranges::count_if(
          roster, [&](const RosterMember& member) { return !member.has_left() && member.sex == sex; });
    };
    const auto boys = count(sex_code::male), girls = count(sex_code::female);
    sheet.set(totals_row, 1, fmt::format("合計人數：{:2} 男：{:2} 女：{:2}", boys + girls, boys, girls));
  }

 private:
  /// The courses of the first member who is still there and has any.
  std::vector<OverviewColumn> columns_for(const std::vector<RosterMember>& roster,
                                          const std::vector<Stusco>& records) const {
    // One member stands for the whole class: a course that only others take gets no column, and
    // the credits in row 4 are the model's.
    const Keyed record_of(records, &Stusco::d_no);
    const auto model = std::ranges::find_if(
        roster, [&](const Scou& member) { return !member.has_left() && record_of.contains(member.sc_stno); });
    if (model == roster.end()) return {};
    std::vector<OverviewColumn> columns;
    for (const Stusco& row : record_of.all(model->sc_stno))
      if (const Corse* course = by_code_.find(row.d_clano)) columns.push_back({course, credit_total(row)});
    return columns;
  }

  void write_member(Sheet& sheet, int row, const RosterMember& member,
                    const std::vector<OverviewColumn>& columns,
                    const Keyed<const Stusco, Text, Text>& record) const {
    const Text name = names_.fem_mark(member.sc_stno, girl_marker_);
    sheet.set_row(row, 1, {member.sc_stno, member.has_left() ? Text(name.trimmed() + "--退學--") : name});
    if (member.has_left()) return;
    for (int column = first_course_column; const auto& [course, credits] : columns) {
      // A course that carries no credits for the model stays blank for everyone.
      const Stusco* taken = credits > 0 ? record.find(member.sc_stno, course->cr_no) : nullptr;
      sheet.set(row, column++, or_blank(taken ? weighted_mean(*taken) : std::nullopt));
    }
  }

  Office& office_;
  const Text girl_marker_;
  const Lookups names_{office_.store};
  // Members are initialised in the order of declaration, so courses_ must stand before by_code_,
  // which is built from it, and both after office_.
  const std::vector<Corse> courses_ = office_.store.from<Corse>().all();
  const Keyed<const Corse, Text> by_code_{courses_, &Corse::cr_no};
};

}  // namespace

void print_score_overview(Office& office, const std::vector<Class>& classes, const Text& girl_marker) {
  if (std::ranges::none_of(classes,
                           [&](const Class& each) { return members_of(office.store, each.cl_no).exists(); }))
    throw NothingFound(nothing_found_text("這些班級的學生"));
  Workbook book = from_template(office, "stuscolst");
  const OverviewWriter writer(office, girl_marker);
  for (const Class& each : classes) writer.write(book.next_sheet(each.cl_name), each);
  hand_over(office, book, "班級學籍成績一覽表");
}

}  // namespace ostrel::reports
