/*
 * Builds the block of figures behind one class's page, either from the scores of one exam or from
 * the year cells of the score records. Both ways read the roster first, then the members'
 * selections, then the marked courses among them, and fill one score per column for each member.
 * Averages, failed courses and class ranks follow once every line is complete. Department ranks
 * need the finished averages of several classes and are a separate, later step.
 */
#include "scores/score_sheet/class_scores.h"

#include "platform/store/keyed.h"
#include "school/pass_mark.h"
#include "school/ranking.h"

namespace ostrel::scores {
namespace {

bool carries_credit(const Scotab& course) {
  return !course.ta_clna.blank() && course.kind() != course_kind::activity &&
         course.type() != course_type::no_credit;
}

// Looks by the home class in `ocl_no`. The class that opens the course is in `cl_no` and may be
// another one.
std::vector<Sltcor> selections_from(Store& store, Match home_classes) {
  return store.where(&Sltcor::ocl_no, std::move(home_classes)).order_by(Sltcor::by_seat()).all();
}

/// The marked class courses that anybody has selected, whichever class opens them.
std::vector<ScoreColumn> columns_for(Store& store, const std::vector<Sltcor>& selections, auto is_in_period) {
  // Class and course are matched as a pair: an opening class also has marked courses that nobody
  // here has selected.
  const Keyed taken(selections, &Sltcor::cl_no, &Sltcor::cr_no);
  std::set<ClassCode> opening_classes;
  for (const Sltcor& selection : selections)
    if (is_in_period(selection.cl_no)) opening_classes.insert(selection.cl_no);

  std::vector<ScoreColumn> columns;
  for (const Scotab& course :
       store.where(&Scotab::ta_no, one_of(opening_classes)).order_by({&Scotab::ta_clno}).all())
    if (!course.ta_mark.blank() && taken.contains(course.ta_no, course.ta_clno)) columns.push_back({course});
  return columns;
}

/// Each course counts once, however many columns show it.
std::vector<std::size_t> counting_columns(const std::vector<ScoreColumn>& columns) {
  std::vector<std::size_t> counting;
  std::set<Text> seen;
  for (std::size_t place = 0; const auto& [course, credits] : columns) {
    // `seen` is filled last, so a column without credits does not use up its course: if the first
    // column of a course has none and the second has 2, the second counts.
    if (credits.value_or(0) > 0 && !is_aggregate(course.ta_clno) && seen.insert(course.ta_clno).second)
      counting.push_back(place);
    ++place;
  }
  return counting;
}

// 89.96 and 90.04 both become 90.0 here, so they rank as equals although the stored averages
// differ.
Number ranked_average(const ScoreLine& line) {
  return line.average.rounded(1);
}

// Weighs each score by its column's credits: 80 with 3 credits and 50 with 2 give (240 + 100) / 5
// = 68. A member without any counting score keeps the average 0 and is still ranked with the
// others.
void average_and_rank(ClassScores& block) {
  const std::vector<std::size_t> counting = counting_columns(block.columns);
  for (ScoreLine& line : block.lines) {
    Number weighted, credits;
    for (const std::size_t place : counting) {
      const Number score = line.scores[place].value_or(no_score);
      // A missing score is negative. Skipping it also leaves its credits out of the divisor, so it
      // does not pull the average down.
      if (score < 0) continue;
      weighted += score * *block.columns[place].credits;
      credits += *block.columns[place].credits;
      if (score < usual_pass_mark) ++line.failed;
    }
    if (credits > 0) line.average = weighted / credits;
  }
  // The ranks come in the order of the lines, so the two are walked side by side; the lines must
  // not be reordered in between.
  for (auto line = block.lines.begin(); const int rank : comp_rank(block.lines, ranked_average))
    line++->class_rank = rank;
}

// With several selections of the same course, the last one in their order that holds a score wins.
// Negative scores count as none.
std::optional<Number> exam_score(const std::ranges::range auto& selections, int exam) {
  std::optional<Number> latest;
  for (const Sltcor& selection : selections)
    if (selection.score(exam) >= 0) latest = selection.score(exam);
  return latest;
}

}  // namespace

ClassScores exam_scores_of(Store& store, const Class& of, int exam) {
  ClassScores block{of};
  const std::vector<RosterMember> roster = roster_of(store, of.cl_no);
  if (roster.empty()) return block;

  const std::vector<Sltcor> selections = selections_from(store, one_of({of.cl_no}));
  block.columns = columns_for(store, selections, [&](const ClassCode& opening) {
    return opening.year() == of.cl_no.year() && opening.semester() == of.cl_no.semester();
  });
  for (std::size_t place = 0; place < block.columns.size(); ++place) {
    auto& [course, credits] = block.columns[place];
    if (carries_credit(course)) credits = course.credits();
    if (course.ta_clna.blank()) continue;
    if (course.ta_clno == aggregate::conduct) block.conduct_column = place;
    if (course.ta_clno == aggregate::military) block.military_column = place;
    if (course.ta_clno == aggregate::physical) block.physical_column = place;
  }

  const Keyed taken(selections, &Sltcor::sc_stno, &Sltcor::cr_no);
  for (const RosterMember& member : roster) {
    ScoreLine& line =
        block.lines.emplace_back(member, member.name.trimmed() + (member.has_left() ? "--休(退)學--" : ""));
    // One entry is pushed for every column, even an empty one, because scores are looked up by the
    // column's place. A member who has left gets only empty ones.
    for (const ScoreColumn& column : block.columns)
      line.scores.push_back(member.has_left()
                                ? std::nullopt
                                : exam_score(taken.all(member.sc_stno, column.course.ta_clno), exam));
  }
  average_and_rank(block);
  return block;
}

ClassScores year_scores_of(Store& store, const Class& of) {
  ClassScores block{of};
  // Any other semester gives an empty block, which the caller sees as a class without members.
  if (of.cl_no.semester() != Semester::second) return block;
  const std::vector<RosterMember> roster = roster_of(store, of.cl_no);
  if (roster.empty()) return block;

  const int grade = of.cl_no.grade();
  const std::vector<Stusco> records =
      store.where(&Stusco::d_no, one_of(roster, &Scou::sc_stno))
          .order_by(Stusco::by_student())
          .only({Stusco::credit_text_field(grade), Stusco::year_score_field(grade)})
          .all();
  const Keyed record(records, &Stusco::d_no, &Stusco::d_clano);
  const auto staying = std::ranges::find_if_not(roster, &Scou::has_left);
  // The credits of the columns are taken from one student's record, preferably one who has not
  // left; only if all have left does the first on the roster serve.
  const Text& reference = (staying == roster.end() ? roster.front() : *staying).sc_stno;

  // Matching only seven characters of the class code, and below only the year, brings in both
  // semesters. A course may thus have two columns, of which `counting_columns` takes one.
  const std::vector<Sltcor> selections = selections_from(store, starts_with(of.cl_no.left(7)));
  block.columns = columns_for(store, selections,
                              [&](const ClassCode& opening) { return opening.year() == of.cl_no.year(); });
  for (std::size_t place = 0; place < block.columns.size(); ++place) {
    auto& [course, credits] = block.columns[place];
    const Stusco* model = carries_credit(course) ? record.find(reference, course.ta_clno) : nullptr;
    // The total covers both semesters, so half of it is the weight. It becomes a Number before the
    // division: a total of 7 gives 3.5. A total of 0 leaves the credits empty, and the column out
    // of the averages.
    if (model && model->credit_text(grade).total() != 0)
      credits = Number(model->credit_text(grade).total()) / 2;
    if (course.ta_clno == aggregate::conduct) block.conduct_column = place;
  }

  const Keyed taken(selections, &Sltcor::sc_stno, &Sltcor::cr_no);
  for (const RosterMember& member : roster) {
    ScoreLine& line =
        block.lines.emplace_back(member, member.name.trimmed(), member.has_left() ? "退(休)" : "");
    const Stusco* promotion = record.find(member.sc_stno, aggregate::promotion);
    // This replaces the mark of a member who has left.
    if (promotion && promotion->year_score(grade).trimmed() == "2") line.status = "補";
    for (const ScoreColumn& column : block.columns) {
      const Text& course = column.course.ta_clno;
      // A score is shown only if the member has both selected the course and a record of it; a
      // record alone leaves the cell empty.
      const Stusco* row =
          taken.contains(member.sc_stno, course) ? record.find(member.sc_stno, course) : nullptr;
      line.scores.push_back(row ? std::optional(row->year_score(grade).value()) : std::nullopt);
    }
  }
  average_and_rank(block);
  return block;
}

// Ranks all the lines as one list, so the span must hold just the classes that compete with each
// other, with their averages already set.
void rank_department(std::span<ClassScores> classes) {
  auto lines = classes | std::views::transform(&ClassScores::lines) | std::views::join;
  for (auto line = lines.begin(); const int rank : comp_rank(lines, ranked_average))
    line++->department_rank = rank;
}

}  // namespace ostrel::scores
