/*
 * Builds the short printed label of a class course and copies a course definition into a class
 * course.
 */
#include "courses/course_label.h"

namespace ostrel::courses {
namespace {

// Digits count from 1; 0 or one past the list gives the fallback.
const char* label_of(int digit, std::initializer_list<const char*> labels, const char* fallback) {
  return digit >= 1 && digit <= std::ssize(labels) ? labels.begin()[digit - 1] : fallback;
}

}  // namespace

Text course_label(const Scotab& offered, LabelFallbacks fallbacks, int form) {
  std::string label = label_of(offered.kind(), {"  ", "專", "共", "實"}, fallbacks.kind);
  label += label_of(offered.type(), {"必", "選", "必零"}, fallbacks.type);
  // Form 1 gives A, form 2 gives B.
  if (form != 0) label += static_cast<char>('A' + form - 1);
  return Text(label).left(field_of(&Scotab::ta_mema).width);
}

Text planned_credits(const Corse& course, const ClassCode& code) {
  return course.credit_text(code.grade()).half(code.semester());
}

// `ta_no` must be set beforehand: its grade and semester choose the credits.
void take_definition(Scotab& offered, const Corse& course, LabelFallbacks fallbacks, int form) {
  offered.ta_clna = course.cr_name;
  offered.ta_wt = planned_credits(course, offered.ta_no);
  offered.ta_memo = fmt::format("{}{}", course.cr_kind, course.cr_mlslt);
  offered.ta_mema = course_label(offered, fallbacks, form);
}

}  // namespace ostrel::courses
