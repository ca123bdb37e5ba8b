/*
 * Adds up the credits that a student took and earned from the rows of a score record. Both sums go
 * row by row, then by grade and semester, pass over a grade whose credit text is blank, and leave
 * the question of passing to the same two helpers. They differ in their result, totals or a table
 * by grade, and in where the pass marks come from. The record must have been read with the fields
 * that `credit_fields` names for the grades summed.
 */
#include "credits/earned_credits.h"

namespace ostrel::credits {
namespace {

// The blank test comes first, so that neither a transform nor a pass mark of 0 can turn a missing
// score into a passed one.
bool passes(const Score& score, int pass_mark, const GradeScope& scope) {
  if (score.blank()) return false;
  return (scope.transform ? scope.transform(score) : score.number()) >= pass_mark;
}

/// By the semester score or by the make-up or retake score.
bool earns(const Stusco& row, int grade, Semester semester, int pass_mark, const GradeScope& scope = {}) {
  return passes(row.score(grade, semester), pass_mark, scope) ||
         passes(row.retake_score(grade, semester), pass_mark, scope);
}

}  // namespace

// The type comes once and each grade adds five fields, so grades 1 to 3 give 16.
Order<Stusco> credit_fields(Grades grades) {
  Order<Stusco> fields{&Stusco::d_mslt};
  for (int grade = grades.first; grade <= grades.last; ++grade) {
    fields.push_back(Stusco::credit_text_field(grade));
    for (const Semester semester : both_semesters)
      fields.insert(fields.end(),
                    {Stusco::score_field(grade, semester), Stusco::retake_score_field(grade, semester)});
  }
  return fields;
}

CreditSums earned_credits(const WalkedStudent& student, const CreditScope& scope) {
  CreditSums sums;
  for (const Stusco& row : student.record) {
    if (row.is_aggregate() && !(scope.physical_education && row.d_clano == aggregate::physical)) continue;
    const int type = row.type();
    const bool granted = scope.certified_without_score && type == course_type::certified;
    for (int grade = scope.first_grade; grade <= scope.last_grade; ++grade) {
      if (row.credit_text(grade).blank()) continue;
      for (const Semester semester : both_semesters) {
        const int credits = row.credits(grade, semester);
        // Taken credits are added before the pass test. A required course of 3 credits a semester
        // with 70 and 50, no retake score and a pass mark of 60 gives 3 and 3 taken, 3 and 0
        // earned, and 3 earned as required.
        sums.taken[semester] += credits;
        if (!granted && !earns(row, grade, semester, student.pass_mark(grade))) continue;
        sums.earned[semester] += credits;
        if (type == course_type::required) sums.earned_required += credits;
      }
    }
  }
  return sums;
}

CreditsByGrade earned_by_grade(std::span<const Stusco> record,
                               const std::array<int, graduating_grade>& pass_marks, const GradeScope& scope) {
  CreditsByGrade sums;
  for (const Stusco& row : record) {
    if (row.is_aggregate()) continue;
    const int type = row.type();
    const bool granted = scope.certified_without_score && type == course_type::certified;
    // `last_grade` must not go beyond `graduating_grade`, because both the sums and the pass marks
    // are arrays of that length, indexed by grade - 1.
    for (int grade = 1; grade <= scope.last_grade; ++grade) {
      if (row.credit_text(grade).blank()) continue;
      GradeCredits& sum = sums[grade - 1];
      for (const Semester semester : both_semesters) {
        // With `last_grade` 3 this leaves five semesters, from the first of grade 1 to the first
        // of grade 3.
        if (grade == scope.last_grade && scope.last_grade_first_only && semester == Semester::second)
          continue;
        if (!granted && !earns(row, grade, semester, pass_marks[grade - 1], scope)) continue;
        const int credits = row.credits(grade, semester);
        sum.earned[semester] += credits;
        if (type == course_type::required) sum.required[semester] += credits;
      }
    }
  }
  return sums;
}

}  // namespace ostrel::credits
