/*
 * Shows a class list whose extent depends on the button last pressed, and yields those listed
 * classes that carry a given mark. The marking buttons change the marks first and then call
 * list(), which sets reach_ and shows the rows again. The filter of the list goes through
 * within(), which reads reach_ at that time, so reach_ has to be set before the rows are shown.
 */
#include "credits/form/graduating_classes.h"

#include "credits/earned_credits.h"
#include "credits/failed_run.h"

namespace ostrel::credits {

// `pick` is declared last in the class, so reach_ and lower_grades_ are already set when its
// filter, which captures `this`, can first be called.
GraduatingClasses::GraduatingClasses(Office& office, bool lower_grades)
    : office_(office),
      lower_grades_(lower_grades),
      pick(office, {.heading = "[學年班級表]",
                    .columns = ClmarkOptions::Columns::teacher,
                    .only = [this](const Class& each) { return within(reach_, each); },
                    .buttons = false}) {
  const Action clear = [this] {
    // Clears the marks of all the term's classes, not just of those listed.
    classes_of(office_.store, office_.term).set(&Class::cl_mark1, "");
    list(Reach::all);
  };
  const Action mark_third = [this] {
    mark("3");
    list(Reach::with_students);
  };
  const Action mark_all = [this] {
    mark("A");
    list(Reach::graduating);
  };
  fill_with(*this, Column{pick,
                          Row{Check{"記號", ticked_}.tip("僅顯示作上記號的班級").on_change([this] {
                                list(Reach::graduating, ticked_);
                              }),
                              Button{"消記", clear}.tip("消除所有的班級"), grade_button(1, "選擇一年級"),
                              grade_button(2, "選擇二年級"), Button{"3", mark_third}.tip("選擇三年級"),
                              Button{"A", mark_all}.tip("篩選出全校所有班級")},
                          Box{"班級記號", pick.box_mark}.mask("!").tip("空白表示所有的班級")});
}

std::vector<Class> GraduatingClasses::chosen() const {
  // Works on the listed rows: a class outside the present reach is left out even if it carries the
  // mark.
  return with_mark(pick.shown(), pick.box_mark);
}

// A first-grade class with 30 students passes under with_students but not under graduating; a
// class with no students this semester passes only under all.
bool GraduatingClasses::within(Reach reach, const Class& each) const {
  if (reach == Reach::all) return true;
  const bool has_students = each.head_count(office_.term.semester) != 0;
  return has_students && (reach == Reach::with_students || each.cl_no.grade() == graduating_grade);
}

Button GraduatingClasses::grade_button(int grade, std::string_view tip) {
  const Action mark_grade = [this, grade] {
    pick.marks().mark_grade(grade, false);
    list(Reach::all);
  };
  return Button{std::to_string(grade), mark_grade}.tip(tip).enabled_when([this] { return lower_grades_; });
}

// Sets the filter on a local ClassMarks, so the marks go to graduating classes with students
// whatever reach_ is at the moment.
void GraduatingClasses::mark(const Text& mark) {
  ClassMarks marks = pick.marks();
  marks.only = [this](const Class& each) { return within(Reach::graduating, each); };
  marks.mark_all(mark);
}

void GraduatingClasses::list(Reach reach, bool marked_only) {
  // Without lower_grades_ the requested reach is ignored and stays at graduating, even after the
  // marks are cleared.
  if (lower_grades_) reach_ = reach;
  marked_only ? pick.show_marked() : pick.show_all();
}

}  // namespace ostrel::credits
