/*
 * Gathers the score notices of the marked students in the given classes. For each class the
 * gatherer loads the rows of all its students at once into ClassPapers, then builds one Notice per
 * student, with the courses as a run of slots in a list shared by all notices. SemesterBlock holds
 * member pointers, so the same code fills the first and the second semester's fields. The class's
 * grade selects the score columns, and the slots must be in place before the totals are summed
 * from them.
 */
#include "reports/notice/gather.h"

#include "framework/utility/roster.h"
#include "platform/store/keyed.h"
#include "school/pass_mark.h"

namespace ostrel::reports {
namespace {

using NoticeField = Text Notice::*;
using AggregateFields = std::array<NoticeField, aggregate::scored.size()>;

/// Where one semester stands on a notice.
struct SemesterBlock {
  Semester semester;
  Text NoticeSlot::*credits, NoticeSlot::*score;
  NoticeField earned, taken, class_size, rank, comment;
  // In the order of aggregate::scored, which fill_aggregates walks in step with these; fill_scores
  // may overwrite the first one.
  AggregateFields aggregates;
  std::array<NoticeField, 6> decisions;  ///< as `decision_counts`
  // The first four take absence kinds 1 to 4, the fifth the sum of ds_abs7 and ds_abs8, the sixth
  // ds_abs9.
  std::array<NoticeField, 6> absences;
};

// clang-format off
constexpr SemesterBlock upper_block{
    Semester::first, &NoticeSlot::w_u, &NoticeSlot::s_u,
    &Notice::t_wt1, &Notice::wa1u, &Notice::st_numu, &Notice::st_ordu, &Notice::commentu,
    {&Notice::a1u,  &Notice::a2u,  &Notice::a3u,  &Notice::a4u,  &Notice::a5u,  &Notice::a6u},
    {&Notice::aw1u, &Notice::aw2u, &Notice::aw3u, &Notice::pu1u, &Notice::pu2u, &Notice::pu3u},
    {&Notice::ab1u, &Notice::ab2u, &Notice::ab3u, &Notice::ab4u, &Notice::ab5u, &Notice::ab6u}};
// Must mirror upper_block entry for entry, since the fields are matched by position.
constexpr SemesterBlock lower_block{
    Semester::second, &NoticeSlot::w_l, &NoticeSlot::s_l,
    &Notice::t_wt2, &Notice::wa1l, &Notice::st_numl, &Notice::st_ordl, &Notice::commentl,
    {&Notice::a1l,  &Notice::a2l,  &Notice::a3l,  &Notice::a4l,  &Notice::a5l,  &Notice::a6l},
    {&Notice::aw1l, &Notice::aw2l, &Notice::aw3l, &Notice::pu1l, &Notice::pu2l, &Notice::pu3l},
    {&Notice::ab1l, &Notice::ab2l, &Notice::ab3l, &Notice::ab4l, &Notice::ab5l, &Notice::ab6l}};
constexpr AggregateFields year_aggregates
    {&Notice::a1t,  &Notice::a2t,  &Notice::a3t,  &Notice::a4t,  &Notice::a5t,  &Notice::a6t};
// clang-format on

constexpr std::array decision_counts{&Awrec::a_itema1, &Awrec::a_itema2, &Awrec::a_itema3,
                                     &Awrec::a_itemb1, &Awrec::a_itemb2, &Awrec::a_itemb3};

// Any code other than 2 or 3, a blank included, counts as 必.
Text type_word(const Stusco& course) {
  if (course.d_mslt == "2") return "選";
  return course.d_mslt == "3" ? "必零" : "必";
}

Text count_or_blank(Number count, int width) {
  return count == 0 ? "" : count.text(width);
}

/// In five characters, which leaves 100 one decimal.
Text two_decimal_text(Number average) {
  // The test uses the rounded value: 99.996 would round to 100.00, which is six characters, so it
  // is written with one decimal as 100.0, while 99.99 keeps both.
  return average.text(5, average.rounded(2) >= 100 ? 1 : 2);
}

/// All that the tables hold for one class's notices.
struct ClassPapers {
  // The grade decides which score columns are read and which conduct rows match, so one object
  // serves classes of a single grade.
  ClassPapers(Store& store, Term term, int grade, const Match& students)
      : registry(store.where(&Studata::st_no, students).all()),
        records(store.where(&Stusco::d_no, students)
                    .only({&Stusco::d_mslt, Stusco::credit_text_field(grade),
                           Stusco::score_field(grade, Semester::first),
                           Stusco::score_field(grade, Semester::second), Stusco::year_score_field(grade)})
                    .order_by(Stusco::by_student())
                    .all()),
        decisions(
            store.where(&Awrec::a_stno, students).where(&Awrec::a_no, starts_with(term.gvaryear())).all()) {
    for (const Semester semester : both_semesters) {
      // Stops at the current semester, so in the first semester the map gets no entry for the
      // second.
      if (semester > term.semester) break;
      conduct[semester] = conduct_rows(store, semester)
                              .where(&Dscou::ds_stno, students)
                              .where(slice(&Dscou::ds_no, 6, 1), Text(std::to_string(grade)))
                              .all();
      // Whoever repeats a grade has last year's row for it too.
      std::ranges::stable_partition(conduct[semester],
                                    [&](const Dscou& row) { return row.ds_no.year() == term.gvaryear(); });
    }
  }

  // Gives the student's first row, which is this year's where there is one, because the
  // constructor moved those to the front. The pointer leads into this object, and null means no
  // row.
  const Dscou* conduct_of(const Text& student, Semester semester) const {
    // at throws for a semester that was not loaded; the gatherer's blocks never go beyond the
    // current semester, so they stay within what the constructor filled.
    const std::vector<Dscou>& rows = conduct.at(semester);
    const auto found = std::ranges::find(rows, student, &Dscou::ds_stno);
    return found == rows.end() ? nullptr : &*found;
  }

  const std::vector<Studata> registry;
  const std::vector<Stusco> records;
  const std::vector<Awrec> decisions;
  std::map<Semester, std::vector<Dscou>> conduct;

  // The indexes follow the vectors they are built from, because members are initialised in the
  // order of declaration.
  const Keyed<const Studata, Text> registry_of{registry, &Studata::st_no};
  const Keyed<const Stusco, Text> record_of{records, &Stusco::d_no};
  const Keyed<const Awrec, Text> decisions_of{decisions, &Awrec::a_stno};
};

class NoticeGatherer {
 public:
  // In the first semester only the upper block is filled. In the second both are, or the lower
  // alone if just that semester is wanted, and only then can the year's columns be filled.
  NoticeGatherer(Office& office, const NoticeContent& content) : office_(office), content_(content) {
    const bool second = office.term.semester == Semester::second;
    if (!second || !content.second_semester_only) blocks_.push_back(upper_block);
    if (second) blocks_.push_back(lower_block);
    with_year_ = second && content.with_year;
  }

  void add_class(const Class& of) {
    std::vector<RosterMember> members = roster_of(office_.store, of.cl_no);
    // Compared for equality, so a blank choice keeps the members without a mark and drops those
    // with one.
    std::erase_if(members, [&](const Scou& member) { return member.sc_mark != content_.student_mark; });
    if (members.empty()) return;
    // Set before anything is loaded or filled, since the methods below pick their columns by
    // grade_.
    grade_ = of.cl_no.grade();
    const ClassPapers papers(office_.store, office_.term, grade_, one_of(members, &Scou::sc_stno));
    for (const RosterMember& member : members) {
      if (content_.by_hours())
        office_.clerk.progress(
            fmt::format("{}-{}處理中...", padded(of, &Class::cl_name), member.sc_stno.trimmed()));
      add_member(member, papers);
    }
  }

  Notices notices;

 private:
  // Builds one notice from the loaded papers. The student may be missing from the registry and the
  // identity may be null, so the fields that depend on them then stay blank.
  void add_member(const RosterMember& member, const ClassPapers& papers) {
    Notice notice{.shape = static_cast<int>(content_.shape),
                  .cl_no = member.sc_no,
                  .sc_clno = member.sc_clno,
                  .p_name = member.name.trimmed(),
                  .p_no = member.sc_stno};
    const Studata* student = papers.registry_of.find(member.sc_stno);
    const Ent2* identity = pass_marks_.identity_of(student);
    // The registry's class size, rank and pass mark are read for grades 1 to 3 only; above that
    // these fields stay blank.
    const bool registry_knows_grade = grade_ <= 3;
    if (identity && registry_knows_grade) notice.et_sco = count_or_blank(identity->pass_mark(grade_), 2);

    // Goes first because fill_scores sums the credits from the slots added here.
    add_slots(notice, papers);
    for (const SemesterBlock& block : blocks_) {
      if (student && registry_knows_grade) {
        notice.*block.class_size = student->class_size(grade_, block.semester);
        notice.*block.rank = student->rank(grade_, block.semester);
      }
      fill_scores(notice, block, papers, jug_pass(identity, grade_));
      // Rewards and penalties are filled only along with a conduct row, so without one the
      // semester's whole conduct part stays blank. The student is reported for it only while the
      // first semester is current.
      if (const Dscou* conduct = papers.conduct_of(member.sc_stno, block.semester)) {
        fill_decisions(notice, block, papers);
        fill_conduct(notice, block, *conduct);
      } else if (office_.term.semester == Semester::first) {
        notices.without_conduct.push_back(member);
      }
    }
    if (with_year_) fill_year(notice, papers);
    notices.students.push_back(std::move(notice));
  }

  void add_slots(Notice& notice, const ClassPapers& papers) {
    // The slots of one notice lie together: if the first student has 12, the next one's first_slot
    // is 12. Nothing else may add slots until this notice is finished.
    notice.first_slot = static_cast<int>(notices.slots.size());
    for (const Stusco& course : papers.record_of.all(notice.p_no)) {
      if (course.is_aggregate() || !has_something_to_show(course)) continue;
      NoticeSlot slot{.cr_no = course.d_clano, .d_mslt = type_word(course)};
      for (const SemesterBlock& block : blocks_) {
        slot.*block.credits = course.credit_text(grade_).half(block.semester);
        slot.*block.score = course.score(grade_, block.semester).trimmed();
      }
      if (with_year_) slot.s_t = course.year_score(grade_).trimmed();
      notices.slots.push_back(std::move(slot));
      // Courses beyond the limit get no slot, and the totals in fill_scores cover just those that
      // have one.
      if (++notice.slot_count == content_.slot_limit()) break;
    }
  }

  bool has_something_to_show(const Stusco& course) const {
    // A course with nothing but a year score is shown only when both semesters are.
    if (blocks_.size() == 2 && !course.year_score(grade_).blank()) return true;
    return std::ranges::any_of(blocks_, [&](const SemesterBlock& block) {
      return !course.score(grade_, block.semester).blank() ||
             !course.credit_text(grade_).half(block.semester).blank();
    });
  }

  void fill_scores(Notice& notice, const SemesterBlock& block, const ClassPapers& papers,
                   int pass_mark) const {
    // With a pass mark of 60, a course of 3 credits at 70 and one of 2 credits at 50 give taken 5,
    // earned 3 and weighted 310, hence an average of 62.
    Number taken, earned, weighted;
    for (const NoticeSlot& slot : notices.slots_of(notice)) {
      const Number credits = (slot.*block.credits).number(), score = (slot.*block.score).number();
      taken += credits;
      weighted += score * credits;
      if (score >= pass_mark) earned += credits;
    }
    notice.*block.earned = earned.text(2);

    fill_aggregates(notice, block.aggregates, Stusco::score_field(grade_, block.semester), papers);
    // Without an academic row the credits taken and the computed average are left out, though the
    // earned credits are already written.
    if (!aggregate_row(notice, aggregate::academic, papers)) return;
    notice.*block.taken = taken.text(2);
    // Must follow fill_aggregates, whose first value it replaces. With no credits taken the field
    // is blanked, which also avoids a division by zero.
    if (content_.two_decimals)
      notice.*block.aggregates.front() = taken == 0 ? Text() : two_decimal_text(weighted / taken);
  }

  void fill_year(Notice& notice, const ClassPapers& papers) const {
    fill_aggregates(notice, year_aggregates, Stusco::year_score_field(grade_), papers);
    if (const Stusco* row = aggregate_row(notice, aggregate::promotion, papers))
      notice.a7 = row->year_score(grade_).trimmed();
  }

  void fill_aggregates(Notice& notice, const AggregateFields& fields, Score Stusco::*cell,
                       const ClassPapers& papers) const {
    // Each code belongs to the field at the same position; the cell decides whether a semester's
    // score or the year's is copied.
    for (auto field = fields.begin(); const char* code : aggregate::scored) {
      if (const Stusco* row = aggregate_row(notice, code, papers))
        notice.** field =
            row->d_clano == aggregate::conduct ? conduct_text(row->*cell) : (row->*cell).trimmed();
      // Moves on even when the row is missing, so that the later codes still meet their own
      // fields.
      ++field;
    }
  }

  static const Stusco* aggregate_row(const Notice& notice, const Text& code, const ClassPapers& papers) {
    const auto record = papers.record_of.all(notice.p_no);
    const auto found = std::ranges::find(record, code, &Stusco::d_clano);
    return found == record.end() ? nullptr : &*found;
  }

  // A score of 85 becomes 85 in the score style. In the graded style it becomes 甲 on credit
  // notices and 85/甲 on hour notices.
  Text conduct_text(const Score& score) const {
    if (content_.conduct == NoticeContent::Conduct::score) return score.trimmed();
    if (!content_.by_hours()) return conduct_grade(score);
    return fmt::format("{}/{}", score.trimmed(), conduct_grade(score));
  }

  void fill_decisions(Notice& notice, const SemesterBlock& block, const ClassPapers& papers) const {
    std::array<Number, decision_counts.size()> sums;
    for (const Awrec& decision : papers.decisions_of.all(notice.p_no)) {
      // The fourth character of a_no is the semester digit; it follows the year prefix by which
      // these rows were selected.
      if (decision.a_no.at(3) != '0' + number_of(block.semester)) continue;
      if (content_.without_cancelled && !decision.a_cancel.blank()) continue;
      for (std::size_t kind = 0; kind < sums.size(); ++kind)
        sums[kind] += (decision.*decision_counts[kind]).number();
    }
    // Written after all decisions are summed; a kind that adds up to zero is left blank.
    for (std::size_t kind = 0; kind < sums.size(); ++kind)
      notice.*block.decisions[kind] = count_or_blank(sums[kind], 2);
  }

  static void fill_conduct(Notice& notice, const SemesterBlock& block, const Dscou& conduct) {
    for (const int kind : {1, 2, 3, 4}) notice.*block.absences[kind - 1] = conduct.absences(kind);
    notice.*block.absences[4] = count_or_blank(conduct.ds_abs7.number() + conduct.ds_abs8.number(), 3);
    notice.*block.absences[5] = conduct.ds_abs9;
    // Cut to the width of the notice's own column, as the source text may be longer.
    notice.*block.comment = conduct.ds_cmt.left(field_of(block.comment).width);
  }

  Office& office_;
  // Only a reference, so the content must outlive the gatherer.
  const NoticeContent& content_;
  const PassMarks pass_marks_{office_.store};
  std::vector<SemesterBlock> blocks_;  ///< those that are filled
  bool with_year_;
  int grade_ = 0;  ///< of the class at hand
};

}  // namespace

Notices notice_gather(Office& office, std::vector<Class> classes, const NoticeContent& content) {
  sort_rows(classes, Class::by_code());
  NoticeGatherer gatherer(office, content);
  for (const Class& each : classes) gatherer.add_class(each);
  // A member is not moved by a plain return, so the move spares a copy of all notices and slots.
  return std::move(gatherer.notices);
}

std::string_view conduct_grade(const Score& score) {
  if (score.blank()) return "";
  // Tried from the highest down, and the first limit reached wins: 79 misses 90 and 80 but reaches
  // 70, so it gives 乙. Below 60 the loop ends without a word.
  for (const auto& [least, word] : {std::pair{90, "優"}, {80, "甲"}, {70, "乙"}, {60, "丙"}})
    if (score.value() >= least) return word;
  return "丁";
}

}  // namespace ostrel::reports
