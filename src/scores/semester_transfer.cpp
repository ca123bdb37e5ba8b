/*
 * Turns one semester's course totals into score record rows, weighted averages and class ranks,
 * inside a single transaction. The constructor of `Transfer` loads the members, totals, offerings
 * and editable rows and indexes them. `transfer_class` then changes those rows in memory, and
 * `save` writes them. Course ranks take a path of their own: `rank_courses` edits selection rows
 * and saves them itself. `transfer_semester` fixes the order and commits last, so a failure on the
 * way leaves before the commit.
 */
#include "scores/semester_transfer.h"

#include "platform/store/keyed.h"
#include "school/ranking.h"
#include "scores/score_record.h"

namespace ostrel::scores {
namespace {

std::vector<Scou> members_to_transfer(Office& office, const Match& classes, bool skip_leavers) {
  Query<Scou> members = memberships(office.store, office.term.semester).where(&Scou::sc_no, classes);
  if (skip_leavers) members = members.where(&Scou::sc_quit, Text());
  return members.order_by(Scou::by_number()).only({&Scou::sc_stno}).all();
}

std::vector<Sltcor> totals_of(Store& store, const Match& home_classes) {
  return store.where(&Sltcor::ocl_no, home_classes)
      .order_by(Sltcor::by_number())
      .only({&Sltcor::ocl_no, &Sltcor::sco5})
      .all();
}

// Names the credit text and score of every computed grade, because one run may mix classes of
// different grades. The scores are those of the given semester only.
Order<Stusco> fields_written(Semester semester) {
  Order<Stusco> fields{&Stusco::d_mslt};
  for (const int grade : computed_grades) {
    fields.push_back(Stusco::credit_text_field(grade));
    fields.push_back(Stusco::score_field(grade, semester));
  }
  return fields;
}

class Transfer {
 public:
  Transfer(Office& office, const Match& classes, const TransferOptions& options)
      : office_(office),
        options_(options),
        members_(members_to_transfer(office, classes, options.skip_leavers)),
        totals_(totals_of(office.store, classes)),
        records_(office.store, one_of(members_, &Scou::sc_stno), fields_written(office.term.semester)) {}

  void transfer_class(const Class& home) {
    const auto members = members_of_.all(home.cl_no);
    const Stage stage{home.cl_no.grade(), office_.term.semester};
    // Only a class with members is held to the computed grades; an empty class of another grade
    // passes through without effect.
    if (!members.empty() && std::ranges::count(computed_grades, stage.grade) == 0)
      throw Failure(fmt::format("班級<{}>的年級必須是 1 到 3，無法計算期末成績", home.cl_no));

    std::vector<Number> averages;
    for (const Scou& member : members) {
      office_.clerk.progress(
          fmt::format("{}-({})計算中...", home.cl_name.trimmed(), member.sc_stno.trimmed()));
      // Ranks compare averages at one decimal, so 82.54 and 82.46 both become 82.5 and tie.
      averages.push_back(transfer_member(member, stage).rounded(1));
    }
    const std::vector<int> ranks = comp_rank(averages);
    // `ranks` matches `members` by position, so both loops must walk the same list in the same
    // order.
    for (int place = 0; const Scou& member : members)
      write_rank(member, stage, ranks[place++], std::ssize(ranks));
  }

  void rank_courses(const Match& classes) {
    // Chosen by `cl_no`, the class the course is looked up under, whereas `totals_of` chooses by
    // the home class in `ocl_no`.
    auto selections = office_.store.where(&Sltcor::cl_no, classes).edit();
    const Keyed takers(selections, &Sltcor::cl_no, &Sltcor::cr_no);
    for (const Scotab& course : offering_) {
      // Rows of an unmarked course keep the `ord` they had.
      if (course.ta_mark.blank()) continue;
      const auto rows = takers.all(course.ta_no, course.ta_clno);
      const std::vector<int> ranks = dense_rank(rows, &Sltcor::sco5);
      for (int place = 0; Sltcor & row : rows) row.ord = ranks[place++];
    }
    selections.save();
  }

  void save() {
    office_.clerk.progress("成績轉入學籍成績檔，名次放回學籍檔中..");
    records_.save();
    registry_.save();
  }

 private:
  /// Returns the academic average.
  Number transfer_member(const Scou& member, Stage stage) {
    ScoreRecord& record = records_.of(member.sc_stno);
    WeightedMean academic, practice;
    for (const Sltcor& taken : totals_of_.all(member.sc_stno)) {
      const Scotab* course = courses_.find(taken.cl_no, taken.cr_no);
      // The index is by student alone, so a student in two of the classes brings the totals of
      // both; the `ocl_no` test keeps those of the class being computed.
      if (taken.ocl_no != member.sc_no || !course || course->ta_mark.blank()) continue;
      Stusco& row = record.find_or_add(taken.cr_no);
      row.d_mslt = course->ta_memo.mid(2, 1);
      // A course without a score still gets its row and `d_mslt`, but an earlier score stays and
      // nothing enters the averages.
      if (taken.sco5 == no_score) continue;
      stage.score(row) = Score::rounded(taken.sco5);
      if (row.is_aggregate()) continue;
      row.credit_text(stage.grade).set_half(stage.semester, course->ta_wt);
      const bool is_practice = course->kind() == course_kind::practice;
      if (is_practice) practice.add(taken.sco5, course->credits());
      // The means take the unrounded total. With 80 at 3 credits and a practice course of 90 at 1,
      // the academic average is 82.5, or 80 when practice is left out.
      if (!is_practice || options_.practice_in_academic) academic.add(taken.sco5, course->credits());
    }
    record.add_scored_aggregates();
    record.set_academic_average(stage, academic, academic.weight);
    if (options_.practice_average) record.set_practice_average(stage, practice);
    return academic.value();
  }

  void write_rank(const Scou& member, Stage stage, Number rank, Number class_size) {
    Studata* student = students_.find(member.sc_stno);
    // A member without a registry row gets no rank written, yet still counts in the class size and
    // in the others' ranks.
    if (!student) return;
    student->rank(stage.grade, stage.semester) = rank.text(2);
    student->class_size(stage.grade, stage.semester) = class_size.text(2);
    // Filled only when blank, so running the transfer again keeps the year first entered.
    if (Text& year = student->year_of_grade(stage.grade); year.blank()) year = office_.term.gvaryear();
  }

  Office& office_;
  const TransferOptions options_;
  // Fields are initialised in the order declared: `members_` must stand above `registry_` and
  // `records_`, which take its student numbers, and each list above the index built over it.
  const std::vector<Scou> members_;
  const std::vector<Sltcor> totals_;
  const std::vector<Scotab> offering_ = office_.store.where(&Scotab::ta_no, office_.term.classes()).all();
  Edits<Studata> registry_ = office_.store.where(&Studata::st_no, one_of(members_, &Scou::sc_stno)).edit();
  ScoreRecords records_;

  const Keyed<const Scou, ClassCode> members_of_{members_, &Scou::sc_no};
  const Keyed<const Sltcor, Text> totals_of_{totals_, &Sltcor::sc_stno};
  const Keyed<const Scotab, ClassCode, Text> courses_{offering_, &Scotab::ta_no, &Scotab::ta_clno};
  const Keyed<Studata, Text> students_{registry_, &Studata::st_no};
};

}  // namespace

void transfer_semester(Office& office, const std::vector<Class>& classes, const TransferOptions& options) {
  const Match codes = one_of(classes, &Class::cl_no);
  Transaction transaction(office.store);
  // Must precede the construction of `Transfer`, which already reads its rows there.
  remove_keyless_rows(office.store);
  Transfer transfer(office, codes, options);
  for (const Class& home : classes) transfer.transfer_class(home);
  if (!options.skip_course_ranks) transfer.rank_courses(codes);
  transfer.save();
  transaction.commit();
}

}  // namespace ostrel::scores
