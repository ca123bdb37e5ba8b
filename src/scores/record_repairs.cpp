/*
 * Mends, clears and copies score data over many students. A CellRepair pairs a query with a
 * function that changes one row and counts the changed cells; preview tries that function on
 * copies, and apply runs it on the rows that preview picked. The other functions act at once, and
 * those that combine reading with changing rows do so in one transaction.
 */
#include "scores/record_repairs.h"

#include "platform/store/keyed.h"
#include "school/pass_mark.h"

namespace ostrel::scores {
namespace {

constexpr int written_back_rank = 99;

Query<Stusco> rows_of_cohort(Store& store, const Text& cohort) {
  return store.where(&Stusco::d_no, starts_with(cohort));
}

// The return value matters beyond the count: a result of 0 keeps the row out of
// CellRepair::preview. Retake scores and year scores are not looked at.
int replace_semester_scores(Stusco& row, const Score& replacement, std::predicate<const Score&> auto picked) {
  int replaced = 0;
  for (const Stage stage : six_stages) {
    if (!picked(stage.score(row))) continue;
    stage.score(row) = replacement;
    ++replaced;
  }
  return replaced;
}

}  // namespace

Query<Stusco> CellRepair::preview() const {
  std::vector<RowId> ids;
  rows.store().scan(rows.selection(), [&](const Record& stored) {
    // `trial` is a copy, so mending it leaves the stored row alone. Since the same function
    // decides and repairs, the preview cannot disagree with what apply does to the same data.
    if (Stusco trial = static_cast<const Stusco&>(stored); mend(trial) > 0) ids.push_back(stored.id);
  });
  return rows.store().from<Stusco>().with_ids(std::move(ids)).order_by(Stusco::by_student());
}

int CellRepair::apply() const {
  Transaction transaction(rows.store());
  // The preview is taken inside the transaction, so the rows are chosen from the state that is
  // then changed.
  auto faulty = preview().edit();
  int cells = 0;
  for (Stusco& row : faulty) cells += mend(row);
  faulty.save();
  transaction.commit();
  return cells;
}

// An empty Score takes the place of each negative one.
CellRepair negative_scores(Store& store) {
  return {store.from<Stusco>(), [](Stusco& row) {
            return replace_semester_scores(row, {}, [](const Score& cell) { return cell.number() < 0; });
          }};
}

// Compares the text and not the number, so a blank cell, which would gain nothing from clearing,
// is not picked.
CellRepair zero_aggregate_scores(Store& store) {
  return {store.where(&Stusco::d_clano, starts_with("A")), [](Stusco& row) {
            return replace_semester_scores(row, {}, [](const Score& cell) { return cell.trimmed() == "0"; });
          }};
}

CellRepair empty_credit_texts(Store& store) {
  return {store.from<Stusco>(), [](Stusco& row) {
            int cleared = 0;
            for (const int grade : computed_grades)
              if (row.credit_text(grade).empty())
                cleared += !std::exchange(row.credit_text(grade), {}).blank();
            return cleared;
          }};
}

CellRepair group_activity_scores(Store& store, const Text& cohort) {
  return {rows_of_cohort(store, cohort).where(&Stusco::d_clano, aggregate::group), [](Stusco& row) {
            return replace_semester_scores(row, {}, [](const Score& cell) { return !cell.blank(); });
          }};
}

// Zeros and blanks stay, since a score must be above 0 to be raised. The lambda captures nothing
// because `mend` is a plain function pointer.
CellRepair failing_scores(Store& store, const Text& cohort) {
  return {rows_of_cohort(store, cohort).where(&Stusco::d_clano, is_not(aggregate::conduct)), [](Stusco& row) {
            return replace_semester_scores(row, Score::rounded(usual_pass_mark), [](const Score& cell) {
              return cell.number() > 0 && cell.number() < usual_pass_mark;
            });
          }};
}

int clear_graduation_scores(Store& store, const Text& cohort) {
  return rows_of_cohort(store, cohort).where(&Stusco::d_grasco, not_blank()).set(&Stusco::d_grasco, {});
}

void reset_course_types(Store& store) {
  Transaction transaction(store);
  const std::vector<Corse> courses = store.from<Corse>().all();
  const Keyed by_code(courses, &Corse::cr_no);
  auto rows = store.from<Stusco>().only({&Stusco::d_clano, &Stusco::d_mslt}).edit();
  for (Stusco& row : rows) {
    const Corse* course = by_code.find(row.d_clano);
    // Both a missing definition and a course type of 0 lead to the required type.
    row.d_mslt = std::to_string(course && course->cr_mlslt != 0 ? course->cr_mlslt : course_type::required);
  }
  rows.save();
  transaction.commit();
}

Query<Corse> training_courses(Store& store) {
  std::vector<RowId> ids;
  for (const Corse& course : store.from<Corse>().all())
    if (!is_aggregate(course.cr_no) && (course.cr_name.contains("軍訓") || course.cr_name.contains("體育")))
      ids.push_back(course.id);
  return store.from<Corse>().with_ids(std::move(ids)).order_by(Corse::by_code());
}

int remove_marked_courses(const Query<Corse>& courses, const Text& cohort) {
  // The mark is a further condition on the given query, so a course outside it is spared even when
  // marked.
  const std::vector<Corse> marked = courses.where(&Corse::cr_mark, not_blank()).all();
  return rows_of_cohort(courses.store(), cohort)
      .where(&Stusco::d_clano, one_of(marked, &Corse::cr_no))
      .remove();
}

int write_back_scores(Store& store, const Text& cohort, int year, int grade) {
  Transaction transaction(store);
  const std::vector<Stusco> records = rows_of_cohort(store, cohort).all();
  auto selections = store.where(&Sltcor::sc_stno, starts_with(cohort)).edit();
  // A student may have taken one course in several terms, so a key can lead to several selections;
  // the term tells them apart.
  const Keyed taken_by(selections, &Sltcor::sc_stno, &Sltcor::cr_no);
  int written = 0;
  for (const Stusco& row : records) {
    const auto taken = taken_by.all(row.d_no, row.d_clano);
    for (const Stage stage : six_stages) {
      if (stage.grade > grade || stage.score(row).blank()) continue;
      // The school year is counted back from the present grade. With year 98 and grade 3, a score
      // of grade 1 belongs to 98 - (3 - 1) = 96.
      const Term term{year - (grade - stage.grade), stage.semester};
      const auto found = std::ranges::find_if(taken, [&](const Sltcor& each) { return each.cl_no.in(term); });
      if (found == taken.end()) continue;
      Sltcor& selection = *found;
      // Totals are raised but not lowered: 55 against a record score of 60 becomes 60, while 70
      // stays. A selection that has no score yet is not filled in.
      if (selection.sco5 == no_score || selection.sco5 >= stage.score(row).number()) continue;
      selection.sco5 = stage.score(row).number();
      // The rank goes with the old total, so it is replaced together with it.
      selection.ord = written_back_rank;
      ++written;
    }
  }
  selections.save();
  transaction.commit();
  return written;
}

}  // namespace ostrel::scores
