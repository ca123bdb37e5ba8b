/*
 * Reads the Timetable rows back from the store, groups them by class and by teacher, and spreads
 * each group over the cells of one weekly row. The courses and the Timetable rows must both be in
 * the store beforehand. Elective groups have class codes of their own and so get their own weeks.
 */
#include "sample_school/timetables.h"

#include <map>

#include "platform/store/keyed.h"

namespace ostrel::sample {
namespace {

constexpr int days = 5, periods = 9;

/// The code and the name cells of a week, in the order of days and then periods.
template <Declared Week>
std::vector<std::pair<Member, Member>> cells() {
  const Schema& schema = schema_of<Week>();
  std::vector<std::pair<Member, Member>> pairs;
  // Column 0 is the key; after it code and name alternate. The bound leaves out a last column that
  // has no partner.
  for (std::size_t column = 1; column + 1 < schema.fields.size(); column += 2)
    pairs.emplace_back(schema.members[column], schema.members[column + 1]);
  return pairs;
}

template <Declared Week>
void fill(Week& week, const std::vector<std::pair<Text, Text>>& lessons) {
  static const auto week_cells = cells<Week>();
  // Lessons beyond the last cell are dropped, and with fewer lessons the remaining cells are left
  // untouched.
  for (std::size_t lesson = 0; lesson < std::min(lessons.size(), week_cells.size()); ++lesson) {
    week_cells[lesson].first.set(week, lessons[lesson].first);
    week_cells[lesson].second.set(week, lessons[lesson].second);
  }
}

}  // namespace

void fill_timetables(Store& store) {
  static_assert(days * periods == 45);
  const auto courses = store.from<Corse>().only({&Corse::cr_no, &Corse::cr_name}).all();
  const Keyed course_of(courses, &Corse::cr_no);
  const auto name_of = [&](const Text& code) -> Text {
    // A code that is not among the courses gives a blank name, and the lesson still takes up its
    // cell.
    const Corse* course = course_of.find(code);
    return course ? course->cr_name : Text();
  };
  std::map<ClassCode, std::vector<std::pair<Text, Text>>> of_class;
  std::map<Text, std::vector<std::pair<Text, Text>>> of_teacher;
  for (const Timetable& lesson : store.from<Timetable>().order_by(Timetable::by_course()).all()) {
    of_class[lesson.ta_no].emplace_back(lesson.ta_clno, name_of(lesson.ta_clno));
    // A lesson with two teachers goes into both weeks. Teachers see the class code where the class
    // sees the course code.
    for (const Text& teacher : {lesson.ta_sr_no, lesson.ta_sr_no1}) {
      if (!teacher.blank()) of_teacher[teacher].emplace_back(lesson.ta_no, name_of(lesson.ta_clno));
    }
  }
  std::vector<Clsch> classes;
  // Each new row is filled at once, before the next emplace_back can move the rows and end the
  // reference.
  for (const auto& [code, lessons] : of_class) fill(classes.emplace_back(Clsch{.ta_no = code}), lessons);
  std::vector<Srsch> teachers;
  for (const auto& [code, lessons] : of_teacher)
    fill(teachers.emplace_back(Srsch{.ta_sr_no = code}), lessons);
  store.insert_all(classes);
  store.insert_all(teachers);
}

}  // namespace ostrel::sample
