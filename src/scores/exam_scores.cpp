/*
 * Lists, prints and changes the scores of one exam in the course selection rows. Listing joins
 * each selection with the student's name and home class, and the statistics and the printed sheet
 * work on that list. Changes go one of two ways: some load rows, edit them in memory and save
 * them, while the others run as one filtered update in the store.
 */
#include "scores/exam_scores.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "platform/store/keyed.h"
#include "school/pass_mark.h"
#include "scores/weighted_mean.h"

namespace ostrel::scores {
namespace {

/// Lets `change` edit the rows of each course that the classes open, and adds up what it returns.
int change_class_courses(Store& store, const std::vector<Class>& classes, auto change) {
  Transaction transaction(store);
  auto selections = selections_opened_by(store, classes).edit();
  // The lookup hands out the rows held by `selections`, so what `change` writes to them is stored
  // by the one save after the loop.
  const Keyed takers(selections, &Sltcor::cl_no, &Sltcor::cr_no);
  int changed = 0;
  for (const Scotab& course : store.where(&Scotab::ta_no, one_of(classes, &Class::cl_no)).all())
    changed += change(takers.all(course.ta_no, course.ta_clno));
  selections.save();
  transaction.commit();
  return changed;
}

// Hands `move` the two scores of each student who has both courses in the target's class. A
// student with only one of them is left alone.
void pair_scores(Store& store, const Text& source_course, const Scotab& target, int exam, auto move) {
  auto rows = store.where(&Sltcor::cl_no, target.ta_no).edit();
  const Keyed by_student(rows, &Sltcor::cr_no, &Sltcor::sc_stno);
  for (Sltcor& source : rows) {
    // Only source rows start a pair, so a swap is not undone when the loop reaches the target's
    // row. Equal course codes would pair a row with itself.
    if (source.cr_no != source_course || source.cr_no == target.ta_clno) continue;
    if (Sltcor* other = by_student.find(target.ta_clno, source.sc_stno))
      move(source.score(exam), other->score(exam));
  }
  rows.save();
}

}  // namespace

std::vector<ExamEntry> exam_entries(Store& store, const ClassCode& opening_class, const Text& course,
                                    bool by_number) {
  const std::vector<Sltcor> rows = selections_of(store, opening_class, course)
                                       .order_by(by_number ? Sltcor::by_number() : Sltcor::by_seat())
                                       .all();
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(rows, &Sltcor::sc_stno))
                                          .only({&Perdata::p_no, &Perdata::p_name})
                                          .all();
  const Keyed person_of(people, &Perdata::p_no);
  const Lookups names(store);
  std::vector<ExamEntry> entries;
  for (const Sltcor& row : rows) {
    const Perdata* person = person_of.find(row.sc_stno);
    // A student without personal data is still listed, with an empty name, so the totals count
    // every selection row.
    entries.push_back({row, names.Fdcl_name(row.ocl_no), person ? person->p_name : Text()});
  }
  return entries;
}

std::string exam_statistics(const std::vector<ExamEntry>& entries, int exam) {
  WeightedMean mean;
  int passed = 0;
  for (const ExamEntry& entry : entries) {
    // A negative score stays out of the mean but still counts in the total, and so among the
    // failures. With 40 entries, 30 passes, 6 low scores and 4 negative ones, the failures are 10,
    // or 25%, and the mean covers 36.
    if (entry.score(exam) >= 0) mean.add(entry.score(exam));
    if (entry.score(exam) >= usual_pass_mark) ++passed;
  }
  const int total = static_cast<int>(entries.size());
  const auto share = [total](int count) {
    // The divisor is at least 1, so an empty list gives a share of 0 instead of dividing by zero.
    return fmt::format("{}({}%)", count, (Number(count) * 100 / std::max(total, 1)).text(0, 2));
  };
  return fmt::format("及格：{}\n不及格：{}\n合計：{}\n平均：{}", share(passed), share(total - passed), total,
                     mean.value().text(0, 1));
}

void print_exam_list(Office& office, const Text& course, const std::vector<ExamEntry>& entries) {
  constexpr std::array exam_names{"第一次段考", "第二次段考", "第三次段考", "期未考", "期未總"};
  found(entries, "選修這門課的學生");
  const Text course_name = Lookups(office.store).Fdcr_name(course);

  Workbook book = from_template(office, "sltcorsc");
  Sheet& sheet = book.sheet();
  book.rename(sheet, "成績表");
  sheet.set("A1", fmt::format("{}學年度第{}學期", office.term.year, office.term.gvarul()));
  // The exam number must be 1 to 5; `at` throws for any other.
  sheet.set("A2",
            fmt::format("科目：<{}>{}成績", course_name.left(10).trimmed(), exam_names.at(office.exam - 1)));
  for (int row = 4; const ExamEntry& entry : entries)
    sheet.set_row(
        row++, 1,
        {entry.home_class.trimmed(), entry.sc_stno, entry.name.trimmed(), entry.score(office.exam)});
  sheet.fit_columns(1, 4);
  hand_over(office, book, "成績表");
}

void load_conduct_scores(Office& office, const ClassCode& opening_class, const Text& course,
                         ConductScore which) {
  const std::vector<Dscou> conduct =
      conduct_rows(office.store, office.term.semester).where(&Dscou::ds_no, opening_class).all();
  const Keyed by_student(conduct, &Dscou::ds_stno);
  auto rows = selections_of(office.store, opening_class, course).edit();
  for (Sltcor& row : rows) {
    const Dscou* found = by_student.find(row.sc_stno);
    // A student without a conduct row keeps the score already there.
    if (!found) continue;
    // `ds_dsco` takes precedence when filled in, and `ds_sco` is used only when it is blank. The
    // group score ignores both.
    const Text& conduct_score = found->ds_dsco.blank() ? found->ds_sco : found->ds_dsco;
    row.score(office.exam) = (which == ConductScore::group ? found->ds_gp : conduct_score).number();
  }
  rows.save();
}

// The target score is overwritten whatever it held, and the source stays as it was.
void paste_scores(Store& store, const Text& source_course, const Scotab& target, int exam) {
  pair_scores(store, source_course, target, exam, [](const Number& from, Number& to) { to = from; });
}

void swap_scores(Store& store, const Text& source_course, const Scotab& target, int exam) {
  pair_scores(store, source_course, target, exam, [](Number& one, Number& other) { std::swap(one, other); });
}

int void_untyped_courses(Store& store, const std::vector<Class>& classes, int exam) {
  return change_class_courses(store, classes, [exam](auto rows) {
    // One score other than 0, even a negative one, leaves the whole course untouched. A course
    // without rows adds 0.
    if (std::ranges::any_of(rows, [exam](const Sltcor& row) { return row.score(exam) != 0; })) return 0;
    for (Sltcor& row : rows) row.score(exam) = no_score;
    return static_cast<int>(rows.size());
  });
}

int void_scores(const Query<Sltcor>& rows, int exam) {
  const auto score = Sltcor::score_field(exam);
  // Rows already without a score are filtered out first, so the update touches only those that
  // change.
  return rows.where(score, is_not(no_score)).set(score, no_score);
}

int copy_exam(Store& store, const std::vector<Class>& classes, int from_exam, int to_exam) {
  return change_class_courses(store, classes, [=](auto rows) {
    int changed = 0;
    // The exchange stores the source score and yields the old target score, so only real changes
    // are counted: 55 replaced by 70 adds 1, 70 replaced by 70 adds 0.
    for (Sltcor& row : rows)
      changed += std::exchange(row.score(to_exam), row.score(from_exam)) != row.score(from_exam);
    return changed;
  });
}

int raise_exam_failures(Store& store, Term term, int exam) {
  const auto score = Sltcor::score_field(exam);
  const Number pass_mark = usual_pass_mark;
  return store.where(&Sltcor::cl_no, term.classes())
      .where(score, at_least(Number(0)))
      .where(score, is_not(Number(0)))
      .where(score, at_most(pass_mark))
      .where(score, is_not(pass_mark))
      .set(score, pass_mark);
}

}  // namespace ostrel::scores
