#include "exports/recommendation_scores.h"

#include "certificates/transcript.h"
#include "exports/ability_test.h"
#include "exports/score_definitions.h"
#include "platform/store/keyed.h"

namespace ostrel::exports {
namespace {

constexpr int score_width = 3;
constexpr int first_slot_column = 2;

Text score_text(int score) {
  return Text(std::to_string(score));
}

template <class Definition>
std::vector<Stusco> records_of(Store& store, const ExportWalk& walk,
                               std::span<const Definition> definitions) {
  std::vector<Text> numbers, courses;
  for (const ExportMember& each : walk.members()) numbers.push_back(each.member.sc_stno);
  for (const Definition& each : definitions)
    if (!each.cr_no.blank()) courses.push_back(each.cr_no);
  if (numbers.empty() || courses.empty()) return {};
  return store.where(&Stusco::d_no, one_of(numbers))
      .where(&Stusco::d_clano, one_of(courses))
      .order_by(Stusco::by_student())
      .all();
}

/// The first row of each course, as a seek by the course code finds it.
std::map<Text, Text> course_names(Store& store, std::span<const Uvcodes> definitions) {
  std::map<Text, Text> names;
  std::vector<Text> courses;
  for (const Uvcodes& each : definitions)
    if (!each.cr_no.blank()) courses.push_back(each.cr_no);
  if (courses.empty()) return names;
  for (const Corse& course : store.where(&Corse::cr_no, one_of(courses))
                                 .order_by(Corse::by_code())
                                 .only({&Corse::cr_no, &Corse::cr_name})
                                 .all())
    names.emplace(course.cr_no, course.cr_name);
  return names;
}

template <class Definition>
void check(std::span<const Definition> definitions) {
  if (const std::string faults = definition_faults(definitions); !faults.empty()) throw Failure(faults);
}

std::vector<Value> first_fields(const ExportMember& student, bool with_class_serial, std::size_t size) {
  std::vector<Value> values(size, Text());
  values[0] = class_and_seat(student, with_class_serial);
  values[1] = student.personal ? student.personal->p_name : Text();
  return values;
}

}  // namespace

Number better_of(const Stusco& row, int grade, Semester semester) {
  return std::max(row.score(grade, semester).value(), row.retake_score(grade, semester).value());
}

int required_score(const Uvcode& definition, const Stusco* row) {
  if (definition.cr_no.blank() || !row) return -1;
  const Semester semester = definition.sem == 1 ? Semester::first : Semester::second;
  // A conduct cell left blank is no score, not a fail.
  if (row->score(definition.grade, semester).blank() && row->retake_score(definition.grade, semester).blank())
    return -1;
  int score = better_of(*row, definition.grade, semester).rounded(0).to_int();
  if (score == 0) score = -1;
  if (definition.cr_no.trimmed() == aggregate::conduct) score = certificates::grade_point(score);
  return score;
}

Text class_and_seat(const ExportMember& student, bool with_class_serial) {
  return with_class_serial ? registration_number(Text(), student.home, student.member.sc_clno) : Text();
}

const Layout& required_scores_layout() {
  static const Layout layout = [] {
    Layout widths{5, 12};
    widths.resize(76, score_width);
    return widths;
  }();
  return layout;
}

const Layout& elective_scores_layout() {
  static const Layout layout = [] {
    Layout widths{5, 12};
    for (int block = 0; block < 10; ++block) widths.insert(widths.end(), {10, 3, 3, 3, 3});
    return widths;
  }();
  return layout;
}

MemoryTable required_scores_table(Store& store, const ExportWalk& walk, std::span<const Uvcode> definitions,
                                  bool with_class_serial) {
  check(definitions);
  MemoryTable table = work_table("ars1", required_scores_layout(), "n", 2);
  const std::vector<Stusco> records = records_of(store, walk, definitions);
  const Keyed by_course(records, &Stusco::d_no, &Stusco::d_clano);
  for (const ExportMember& student : walk.members()) {
    std::vector<Value> values = first_fields(student, with_class_serial, required_scores_layout().size());
    for (const Uvcode& definition : definitions) {
      const Stusco* row = by_course.find(student.member.sc_stno, definition.cr_no);
      values.at(*slot_of(definition) - 1) = score_text(required_score(definition, row));
    }
    table.add(std::move(values));
  }
  return table;
}

MemoryTable elective_scores_table(Store& store, const ExportWalk& walk, std::span<const Uvcodes> definitions,
                                  bool with_class_serial) {
  check(definitions);
  MemoryTable table = work_table("ars2", elective_scores_layout(), "n", 2);
  const std::vector<Stusco> records = records_of(store, walk, definitions);
  const Keyed by_course(records, &Stusco::d_no, &Stusco::d_clano);
  const std::map<Text, Text> names = course_names(store, definitions);
  for (const ExportMember& student : walk.members()) {
    std::vector<Value> values = first_fields(student, with_class_serial, elective_scores_layout().size());
    for (const Uvcodes& definition : definitions) {
      const int name_column = *slot_of(definition) - 1;
      const auto name = names.find(definition.cr_no);
      values.at(name_column) = definition.cr_no.blank() || name == names.end() ? Text() : name->second;
      const Stusco* row =
          definition.cr_no.blank() ? nullptr : by_course.find(student.member.sc_stno, definition.cr_no);
      int column = name_column;
      for (int grade = 1; grade <= 2; ++grade)
        for (const Semester semester : both_semesters)
          values.at(++column) = score_text(row ? better_of(*row, grade, semester).rounded(0).to_int() : -1);
    }
    table.add(std::move(values));
  }
  return table;
}

void align_scores(MemoryTable& records) {
  const auto fields = records.fields();
  for (int column = first_slot_column; column < std::ssize(fields); ++column) {
    if (fields[column].width != score_width) continue;
    for (int row = 0; row < records.size(); ++row) {
      const Text score = Text(to_text(records.get(row, column))).trimmed();
      records.set(row, column, Text(fmt::format("{:>3}", score.str())));
    }
  }
}

}  // namespace ostrel::exports
