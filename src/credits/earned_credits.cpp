#include "credits/earned_credits.h"

namespace ostrel::credits {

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
        sums.taken[semester] += credits;
        if (!granted && !row.passed(grade, semester, student.pass_mark(grade))) continue;
        sums.earned[semester] += credits;
        if (type == course_type::required) sums.earned_required += credits;
      }
    }
  }
  return sums;
}

}  // namespace ostrel::credits
