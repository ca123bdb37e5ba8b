/*
 * Carries scores both ways between retake enrolments and student records. Each way loads the
 * enrolments, fetches the records of just those students, and matches the two by student number
 * and course code. `cell_of` then says which grade and semester of the record is meant. Changes
 * are made in memory and saved together at the end.
 */
#include "credits/retake_scores.h"

#include "credits/retake_classes.h"
#include "credits/retake_enrolment.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

struct RecordCell {
  int grade;
  Semester semester;
};

// Grades 1 to 4 have a cell; for any other the caller skips the enrolment. A semester of "1" is
// the first and everything else the second, so grade 2 with "2" gives the second semester of grade
// 2.
std::optional<RecordCell> cell_of(const Recrslt& enrolment) {
  const int grade = enrolment.grade.number().to_int();
  if (grade < 1 || grade > 4) return std::nullopt;
  return RecordCell{grade, enrolment.ul == "1" ? Semester::first : Semester::second};
}

Query<Stusco> records_of(Store& store, const auto& enrolments) {
  return store.where(&Stusco::d_no, one_of(enrolments, &Recrslt::sc_stno));
}

Stusco new_course(const Recrslt& enrolment, RecordCell cell, int credits) {
  Stusco row{.d_no = enrolment.sc_stno, .d_clano = enrolment.cr_no};
  // The text with both halves empty has to be there before `set_half` fills one of them; the other
  // half stays blank.
  row.credit_text(cell.grade) = "  /";
  row.credit_text(cell.grade).set_half(cell.semester, credit_half(credits));
  return row;
}

}  // namespace

int load_earlier_scores(Store& store, Term term, EarlierScore which) {
  Transaction transaction(store);
  auto enrolments = enrolments_of_year(store, term).edit();
  const std::vector<Stusco> records = records_of(store, enrolments).all();
  const Keyed by_course(records, &Stusco::d_no, &Stusco::d_clano);
  int loaded = 0;
  for (Recrslt& enrolment : enrolments) {
    const Stusco* row = by_course.find(enrolment.sc_stno, enrolment.cr_no);
    const auto cell = cell_of(enrolment);
    if (!row || !cell) continue;
    Number score = row->score(cell->grade, cell->semester).number();
    // With 45 from the semester and 60 from an earlier retake, 60 is loaded.
    if (which == EarlierScore::best_with_retake)
      score = std::max(score, row->retake_score(cell->grade, cell->semester).number());
    // Zero counts as no score, so the enrolment keeps the earlier score it had.
    if (score == 0) continue;
    enrolment.osco = score.to_int();
    ++loaded;
  }
  enrolments.save();
  transaction.commit();
  return loaded;
}

int send_back_retake_scores(Office& office) {
  Store& store = office.store;
  const std::vector<Recrslt> scored =
      enrolments_of_year(store, office.term).where(&Recrslt::sco, at_least(1)).all();
  // Grouping by class makes the questions come class by class. Enrolments whose class is not among
  // the term's retake classes are not reached.
  const Keyed by_class(scored, &Recrslt::r_no);
  // The questions come while the rows are only in memory; they are saved together afterwards.
  auto records = records_of(store, scored).edit();
  Keyed by_course(records, &Stusco::d_no, &Stusco::d_clano);
  int sent = 0;
  for (const Recrtab& opened : retake_classes(store, office.term).all()) {
    for (const Recrslt& enrolment : by_class.all(opened.r_no)) {
      const auto cell = cell_of(enrolment);
      if (!cell || enrolment.cr_no.blank()) continue;
      Stusco* row = by_course.find(enrolment.sc_stno, enrolment.cr_no);
      if (!row) {
        if (!office.clerk.ask(fmt::format("要在學籍成績檔新增\n【學號：{}科目代碼：{}】",
                                          padded(enrolment, &Recrslt::sc_stno),
                                          padded(enrolment, &Recrslt::cr_no))))
          continue;
        row = &records.add(new_course(enrolment, *cell, opened.d_wt));
        // Indexed at once, so that a later enrolment of the same student and course finds this row
        // and does not ask again.
        by_course.add(*row);
      }
      const Score score = Score::rounded(enrolment.sco);
      // The cell is always set but counted only if its value changed: sending 60 to a cell that
      // holds 60 adds nothing.
      sent += std::exchange(row->retake_score(cell->grade, cell->semester), score) != score;
    }
  }
  records.save();
  return sent;
}

}  // namespace ostrel::credits
