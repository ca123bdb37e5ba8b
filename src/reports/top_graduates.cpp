/*
 * Lists the best students of one entry year, class by class, by a weighted total over the
 * aggregates. print_top_graduates groups the cohort by current class and has ranked_graduates
 * weigh, filter and rank each group; it then writes the leading rows of each class one below the
 * other on a single sheet.
 */
#include "reports/top_graduates.h"

#include "framework/utility/documents.h"
#include "framework/utility/roster.h"
#include "platform/store/keyed.h"
#include "reports/ranked.h"
#include "reports/study_semesters.h"

namespace ostrel::reports {
namespace {

// print_top_graduates unpacks the fields by position, so their order matters.
struct Graduate {
  RosterMember member;
  std::vector<Value> weighted_means;  ///< one for each aggregate
  Number total;                       ///< of the weighted sums, not of the means
  int rank = 0;
};

// Scores of 80 in six semesters at a weight of 50 give 480 * 50 / 100 = 240: the total grows by
// 240, and the mean shown is 240 / 6 = 40. By graduation score no semesters are selected, so the
// weighted score is shown undivided. A missing aggregate row counts as blank.
Graduate weigh(const RosterMember& member, const Keyed<const Stusco, Text, Text>& aggregates,
               const TopGraduateOptions& options) {
  Graduate graduate{member};
  for (auto weight = options.weights.begin(); const char* code : aggregate::scored) {
    const Stusco* found = aggregates.find(member.sc_stno, code);
    const Stusco& row = found ? *found : blank_row<Stusco>;
    const auto semesters = first_semesters(options.by_graduation_score ? 0 : options.semesters);
    const auto filled =
        std::ranges::count_if(semesters, [&](const StudySemester& each) { return !each.score(row).blank(); });
    const Number weighted =
        (options.by_graduation_score ? row.d_grasco.value() : bsco_sum(row, options.semesters)) * *weight++ /
        100;
    graduate.weighted_means.emplace_back(filled == 0 ? weighted : weighted / filled);
    graduate.total += weighted;
  }
  // Rounding comes before the ranking, so totals of 240.04 and 240.01 both become 240.0 and share
  // a rank.
  graduate.total = graduate.total.rounded(1);
  return graduate;
}

/// Those of `cohort` who sit in the class and have a total, best first.
std::vector<Graduate> ranked_graduates(Store& store, const ClassCode& code, const std::vector<Text>& cohort,
                                       const TopGraduateOptions& options) {
  const std::vector<RosterMember> roster = roster_of(store, code);
  const Keyed members(roster, &Scou::sc_stno);
  const std::vector<Stusco> rows =
      store.where(&Stusco::d_no, one_of(cohort)).where(&Stusco::d_clano, one_of(aggregate::scored)).all();
  const Keyed aggregates(rows, &Stusco::d_no, &Stusco::d_clano);

  std::vector<Graduate> graduates;
  // Students of the cohort who are not on the class roster are passed over. The order of the
  // cohort carries through the stable sort, so equal totals stay in order of student number.
  for (const Text& student : cohort)
    if (const RosterMember* member = members.find(student))
      graduates.push_back(weigh(*member, aggregates, options));
  // Applied to the rounded total, so 0.04 is dropped as well.
  std::erase_if(graduates, [](const Graduate& each) { return each.total <= 0; });
  sort_and_rank(graduates, &Graduate::total, &Graduate::rank);
  return graduates;
}

}  // namespace

void print_top_graduates(Office& office, const TopGraduateOptions& options) {
  Store& store = office.store;
  Workbook book = from_template(office, "gsco");
  Sheet& sheet = book.sheet();
  // An entry year of 110 gives 112 in the title.
  sheet.set("A1", fmt::format("{}學年度畢業成績前Ｎ名一覽表", options.entry_year + 2));

  std::map<ClassCode, std::vector<Text>> cohort;
  for (const Studata& student :
       store.where(&Studata::st_year, year_digits(options.entry_year)).order_by(Studata::by_number()).all())
    cohort[student.class_in(office.term)].push_back(student.st_no);

  constexpr int first_row = 3;
  int row = first_row;
  for (const Class& each : classes_of(store, office.term).all()) {
    if (!cohort.contains(each.cl_no)) continue;
    const std::vector<Graduate> graduates = ranked_graduates(store, each.cl_no, cohort[each.cl_no], options);
    // The cut is by position, not by rank: with 3 places and ranks 1, 2, 3, 3, the fourth student
    // is not listed.
    for (const auto& [member, means, total, rank] : graduates | std::views::take(options.places)) {
      sheet.set_row(row, 1, {each.cl_no, each.cl_name, member.sc_stno, member.sc_clno, member.name});
      // The six means fill columns 6 to 11, just before the total in 12 and the rank in 13.
      sheet.set_row(row, 6, means);
      sheet.set_row(row++, 12, {total, Number(rank)});
    }
  }
  // The row has not moved, so no class had anyone to list.
  if (row == first_row)
    throw NothingFound(nothing_found_text(fmt::format("{}學年度入學、有成績的學生", options.entry_year)));
  sheet.fit_columns(1, 13);
  hand_over(office, book, "畢業成績前N名");
}

}  // namespace ostrel::reports
