#pragma once

#include <span>

#include "certificates/work_table.h"
#include "school/pass_mark.h"
#include "school/tables.h"

/// What every certificate and transcript reads of the students it is built for.
namespace ostrel::certificates {

/// The registry boxes of a certificate screen. A box left empty does not restrict.
struct RegistryChoice {
  Text number;
  Text entry_year;  ///< the whole year, 113, or its two digits as stored, 13
  Text department;
  Text mark;
  bool without_leavers = false;
  bool leavers_only = false;

  bool empty() const;
};

/// What a build shows beyond what every certificate does. Its reads take those fields and no others.
struct ShownFields {
  bool ranks = false;        ///< class ranks and sizes by semester, and the recommendation percentile
  bool year_scores = false;  ///< the year scores and the graduation score
};

/// The registry records the boxes choose, in number order. With every box empty the clerk is asked first
/// whether to take them all; No is Cancelled. None is NothingFound.
std::vector<Studata> chosen_records(Office& office, const RegistryChoice& choice, ShownFields shown);

/// Which semester's class a certificate looks for first, and which after it.
enum class ClassOrder { this_semester_then_second, first_then_second, second_then_first };

/// The rows of the students' own tables, read as sets for a build.
class Cohort {
 public:
  /// The students in number order, as `chosen_records` gives them.
  Cohort(Office& office, std::vector<Studata> students, ClassOrder order, ShownFields shown);
  Cohort(const Cohort&) = delete;

  const std::vector<Studata>& students() const { return students_; }
  const Perdata* personal(const Studata& student) const;
  const Deptno* department(const Text& code) const;
  struct FoundClass {
    const Class* row = nullptr;
    bool first_choice = false;
  };
  /// The class of the student's present grade: the school year of that grade, then by the order.
  FoundClass class_of(const Studata& student) const;
  /// The change records applied to the student's number, by change code and then in order of entry.
  std::span<const Stue> changes(const Studata& student) const;
  /// Hands over each student's score record in course-code order, with the student's place in students():
  /// every student once, with an empty record where there is none. The records are read here a student at
  /// a time, as a cohort's records are many and wide, so `visit` must not use the store.
  void each_record(
      const std::function<void(std::size_t student, std::span<const Stusco> record)>& visit) const;
  /// 0 for a course that the course table lacks.
  int course_kind(const Text& course) const;
  std::array<int, 3> pass_marks(const Studata& student) const;
  int year() const { return term_.year; }

 private:
  ClassCode class_code(const Studata& student, char semester) const;

  Term term_;
  ClassOrder order_;
  std::vector<Studata> students_;
  std::vector<Perdata> personal_;
  std::vector<Deptno> departments_;
  std::vector<Class> classes_;
  std::vector<Stue> changes_;
  Query<Stusco> records_;
  std::unordered_map<Text, int> kinds_;
  PassMarks marks_;
};

/// "男", "女" or blank.
Text sex_word(int sex);

/// A two-character stored year as the whole year: "15" is 115 in 115. Blank stays blank.
Text whole_year(const Text& digits, int current);

/// The division text of the setting s_dir, blank for a value outside 1 to 6.
std::string division_text(int division);

/// Today in Chinese numerals, the school code and the division, as every certificate is headed.
void write_heading(WorkRow& row, const Office& office, bool with_date = true);

/// The personal and registry fields that every certificate has, and dp_name: the code, then the name.
void write_student(WorkRow& row, const Cohort& cohort, const Studata& student, const Perdata& personal);

/// cl_name and sc_clno of the class found; cl_exp too when asked and found by the first choice.
void write_class(WorkRow& row, const Cohort::FoundClass& found, const Studata& student, bool with_exp);

/// edate1 … edate5, ecode1 … ecode5, edoc1 … edoc5 of the first five changes.
void write_changes(WorkRow& row, std::span<const Stue> changes);

/// The heading, student, class and change fields that each certificate table declares.
WorkFields& heading_fields(WorkFields& fields);
WorkFields& student_fields(WorkFields& fields);
WorkFields& change_fields(WorkFields& fields);

}  // namespace ostrel::certificates
