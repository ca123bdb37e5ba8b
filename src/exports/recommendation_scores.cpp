/*
 * Turns score definitions and stored scores into two fixed-width tables, one for required and one
 * for elective courses. Both builders check the definitions first, then fetch the score rows of
 * all students at once, turn slots into columns and fill one record for each walked member. Slots
 * count from one and columns from zero, so a slot's column is its number less one throughout.
 * align_scores works on a finished table and puts right the scores that are no longer
 * right-aligned.
 */
#include "exports/recommendation_scores.h"

#include "certificates/transcript.h"
#include "exports/ability_test.h"
#include "exports/score_definitions.h"

namespace ostrel::exports {
namespace {

// align_scores also picks out the score columns by this width, so no other kind of field from
// first_slot_column on may be three wide.
constexpr int score_width = 3;
// Columns 0 and 1 hold the class and seat and the name; slot 03 is therefore column 2.
constexpr int first_slot_column = 2;

/// Right-aligned, as the file holds it.
Text score_text(int score) {
  return Text(fmt::format("{:>3}", score));
}

// Any value but 1 counts as the second semester. For the required table, check has already turned
// away 0.
Semester semester_of(const Uvcode& definition) {
  return definition.sem == 1 ? Semester::first : Semester::second;
}

/// The cells that a definition reads.
std::vector<std::pair<int, Semester>> cells_of(const Uvcode& definition) {
  return {{definition.grade, semester_of(definition)}};
}

// An elective block holds both semesters of grades 1 and 2 whatever its definition says. These
// cells must cover what elective_scores_table reads, since records_of fetches no other scores.
std::vector<std::pair<int, Semester>> cells_of(const Uvcodes&) {
  return {{1, Semester::first}, {1, Semester::second}, {2, Semester::first}, {2, Semester::second}};
}

/// The record rows of each student, in the order of a seek. Thousands of students with a few courses each
/// are found faster by plain equality than through an ordered map of texts.
class StudentRecords {
 public:
  // The map points into rows_, so rows_ must not grow or be replaced after this. Moving the object
  // keeps the pointers valid, because a moved vector hands over its buffer; a copy would still
  // point at the rows of the object it was copied from.
  explicit StudentRecords(std::vector<Stusco> rows) : rows_(std::move(rows)) {
    for (const Stusco& row : rows_) by_student_[row.d_no.str()].push_back(&row);
  }

  /// The first row of the course, or null.
  const Stusco* find(const std::vector<const Stusco*>& rows, const Text& course) const {
    // The rows of a student keep the order in which the constructor got them, so with repeated
    // courses the order_by in records_of decides which row wins.
    const auto found = std::ranges::find(rows, course, &Stusco::d_clano);
    return found == rows.end() ? nullptr : *found;
  }

  const std::vector<const Stusco*>& of(const Text& student) const {
    // A student without rows gets this shared empty list, so callers can search the result without
    // a test and the returned reference stays valid.
    static const std::vector<const Stusco*> none;
    const auto found = by_student_.find(student.str());
    return found == by_student_.end() ? none : found->second;
  }

 private:
  std::vector<Stusco> rows_;
  std::unordered_map<std::string, std::vector<const Stusco*>> by_student_;
};

/// The students' record rows of the definitions' courses, with just the cells that they read.
template <class Definition>
StudentRecords records_of(Store& store, const ExportWalk& walk, std::span<const Definition> definitions) {
  std::vector<Text> numbers, courses;
  // A set, so that definitions reading the same grade and semester ask for its two score fields
  // once.
  std::set<std::pair<int, Semester>> cells;
  for (const ExportMember& each : walk.members()) numbers.push_back(each.member.sc_stno);
  for (const Definition& each : definitions) {
    if (each.cr_no.blank()) continue;
    courses.push_back(each.cr_no);
    for (const auto& cell : cells_of(each)) cells.insert(cell);
  }
  // Without students or courses there is nothing to match, and the store is not asked.
  if (numbers.empty() || courses.empty()) return StudentRecords({});
  // The two keys must be among the fetched fields: the constructor groups by d_no and find
  // compares d_clano.
  Order<Stusco> fields{&Stusco::d_no, &Stusco::d_clano};
  for (const auto& [grade, semester] : cells) {
    fields.emplace_back(Stusco::score_field(grade, semester));
    fields.emplace_back(Stusco::retake_score_field(grade, semester));
  }
  return StudentRecords(store.where(&Stusco::d_no, one_of(numbers))
                            .where(&Stusco::d_clano, one_of(courses))
                            .order_by(Stusco::by_student())
                            .only(fields)
                            .all());
}

/// The name of each definition's course, as a seek by the course code finds it; blank without one.
std::vector<Text> course_names(Store& store, std::span<const Uvcodes> definitions) {
  std::vector<Text> courses;
  for (const Uvcodes& each : definitions)
    if (!each.cr_no.blank()) courses.push_back(each.cr_no);
  std::map<Text, Text> found;
  if (!courses.empty()) {
    // Sorted by code, and emplace keeps the first row, so a repeated course code takes the name
    // that comes first in that order.
    for (const Corse& course : store.where(&Corse::cr_no, one_of(courses))
                                   .order_by(Corse::by_code())
                                   .only({&Corse::cr_no, &Corse::cr_name})
                                   .all())
      found.emplace(course.cr_no, course.cr_name);
  }
  // One name for each definition, blank ones included, because elective_scores_table reads this
  // list with the index of the definition.
  std::vector<Text> names;
  for (const Uvcodes& each : definitions) {
    const auto name = each.cr_no.blank() ? found.end() : found.find(each.cr_no);
    names.push_back(name == found.end() ? Text() : name->second);
  }
  return names;
}

// Has to run before columns_of and the heading functions, which dereference slot_of without
// testing it.
template <class Definition>
void check(std::span<const Definition> definitions) {
  if (const std::string faults = definition_faults(definitions); !faults.empty()) throw Failure(faults);
}

/// The column of each definition's slot: its first one in the elective file.
template <class Definition>
std::vector<int> columns_of(std::span<const Definition> definitions) {
  std::vector<int> columns;
  // Slot "03" gives column 2, and slot "08", the second elective block, gives column 7.
  for (const Definition& each : definitions) columns.push_back(*slot_of(each) - 1);
  return columns;
}

/// The slot number of each field, with the name of the definition that fills it: "05 國文二上".
template <class Definition>
Headings headings_of(std::span<const Definition> definitions, Headings headings) {
  // Names go in first and numbers in front of them afterwards. An unnamed definition leaves the
  // given heading, so an unnamed elective block at slot 08 reads "08 科目名稱" and an unnamed required
  // slot only its number.
  for (const Definition& each : definitions)
    if (!each.name.blank()) headings.at(*slot_of(each) - 1) = each.name.trimmed().str();
  for (int column = first_slot_column; column < std::ssize(headings); ++column) {
    std::string& heading = headings[column];
    heading =
        heading.empty() ? fmt::format("{:02}", column + 1) : fmt::format("{:02} {}", column + 1, heading);
  }
  return headings;
}

Headings required_headings(std::span<const Uvcode> definitions) {
  Headings headings{"班級座號", "姓名"};
  // The added headings are empty; headings_of gives each of them at least its slot number.
  headings.resize(required_scores_layout().size());
  return headings_of(definitions, std::move(headings));
}

Headings elective_headings(std::span<const Uvcodes> definitions) {
  Headings headings{"班級座號", "姓名"};
  // Each block adds five headings, in step with the five widths of a block in
  // elective_scores_layout.
  for (int block = 0; block < 10; ++block)
    headings.insert(headings.end(), {"科目名稱", "一上", "一下", "二上", "二下"});
  return headings_of(definitions, std::move(headings));
}

// All fields start blank. A slot that no definition fills stays blank in the record, which differs
// from the -1 of a defined slot without a score.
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
  const Semester semester = semester_of(definition);
  // A conduct cell left blank is no score, not a fail.
  if (row->score(definition.grade, semester).blank() && row->retake_score(definition.grade, semester).blank())
    return -1;
  // A rounded result of 0 also leaves as no score. The conduct step comes last, so a conduct mark
  // of 0 reaches grade_point as -1 and not as 0.
  int score = better_of(*row, definition.grade, semester).rounded(0).to_int();
  if (score == 0) score = -1;
  if (definition.cr_no.trimmed() == aggregate::conduct) score = certificates::grade_point(score);
  return score;
}

Text class_and_seat(const ExportMember& student, bool with_class_serial) {
  // The unit code is left out here, so only the serial and seat part of the registration number
  // remains.
  return with_class_serial ? registration_number(Text(), student.home, student.member.sc_clno) : Text();
}

const Layout& required_scores_layout() {
  static const Layout layout = [] {
    Layout widths{5, 12};
    // Appends 74 widths to the first two: 5 + 12 + 74 × 3 = 239 bytes.
    widths.resize(76, score_width);
    return widths;
  }();
  return layout;
}

const Layout& elective_scores_layout() {
  static const Layout layout = [] {
    Layout widths{5, 12};
    // A block takes 10 + 4 × 3 = 22 bytes, so the record has 17 + 10 × 22 = 237.
    for (int block = 0; block < 10; ++block) widths.insert(widths.end(), {10, 3, 3, 3, 3});
    return widths;
  }();
  return layout;
}

MemoryTable required_scores_table(Store& store, const ExportWalk& walk, std::span<const Uvcode> definitions,
                                  bool with_class_serial) {
  // Comes first, so that a definition the file cannot take stops the run before any scores are
  // read.
  check(definitions);
  MemoryTable table = work_table("ars1", required_scores_layout(), required_headings(definitions), "n", 2);
  const StudentRecords records = records_of(store, walk, definitions);
  const std::vector<int> columns = columns_of(definitions);
  for (const ExportMember& student : walk.members()) {
    std::vector<Value> values = first_fields(student, with_class_serial, required_scores_layout().size());
    const auto& rows = records.of(student.member.sc_stno);
    for (std::size_t each = 0; each < definitions.size(); ++each) {
      const Stusco* row = records.find(rows, definitions[each].cr_no);
      // If two definitions name the same slot, the later one in the span overwrites the earlier.
      values.at(columns[each]) = score_text(required_score(definitions[each], row));
    }
    table.add(std::move(values));
  }
  return table;
}

MemoryTable elective_scores_table(Store& store, const ExportWalk& walk, std::span<const Uvcodes> definitions,
                                  bool with_class_serial) {
  check(definitions);
  MemoryTable table = work_table("ars2", elective_scores_layout(), elective_headings(definitions), "n", 2);
  const StudentRecords records = records_of(store, walk, definitions);
  const std::vector<int> columns = columns_of(definitions);
  const std::vector<Text> names = course_names(store, definitions);
  for (const ExportMember& student : walk.members()) {
    std::vector<Value> values = first_fields(student, with_class_serial, elective_scores_layout().size());
    const auto& rows = records.of(student.member.sc_stno);
    for (std::size_t each = 0; each < definitions.size(); ++each) {
      // Starts at the course name and moves on through the four scores: for slot 08 the name goes
      // to column 7 and the scores to columns 8 to 11. The loop order, grade outside and semester
      // inside, must match the headings.
      int column = columns[each];
      values.at(column) = names[each];
      const Text& course = definitions[each].cr_no;
      const Stusco* row = course.blank() ? nullptr : records.find(rows, course);
      // Here -1 means that the student has no row for the course. Unlike in required_score, a
      // score of 0 in a found row is written as 0.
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
      const Value value = records.get(row, column);
      // A cell may hold a text or another kind of value. The views below point into value or
      // other, so both must live until the cell is set.
      const Text* typed = std::get_if<Text>(&value);
      const std::string other = typed ? std::string() : to_text(value);
      const std::string_view stored = typed ? typed->view() : std::string_view(other);
      const std::string_view score = trim(stored);
      // Blank cells stay blank, and cells already in place are not written again: " 85" is
      // skipped, while "85 " and "85" both become " 85".
      if (score.empty() || (stored.size() == score_width && stored.ends_with(score))) continue;
      records.set(row, column, Text(fmt::format("{:>3}", score)));
    }
  }
}

}  // namespace ostrel::exports
