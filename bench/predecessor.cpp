/*
 * Builds a made-up school in the predecessor's table format and times its import into the store.
 * write_predecessor fills four vectors in nested loops over department, grade, class and seat,
 * with numbers computed by the same helpers so that the tables refer to each other, and write()
 * puts each into a .dbf file. The files are made before the clock starts and removed after it
 * stops.
 */
#include "bench/harness.h"
#include "maintenance/predecessor_import.h"
#include "tests/maintenance/predecessor_tables.h"

namespace ostrel::bench {
namespace {

namespace fs = std::filesystem;
using namespace maintenance::predecessor;

// These give 300 courses, 75 classes, 3,000 students and 120,000 scores.
constexpr int departments = 5, classes_a_grade = 5, seats = 40, courses_a_grade = 20;

template <Declared Row>
void write(const fs::path& folder, std::vector<Row> rows) {
  // The file is named after the row type's table. A non-empty result is thrown as an error, so
  // that the import is never timed on a folder with a table that failed to be written.
  if (const std::string failed = write_dbf(std::move(rows), folder / (std::string(Row::table_name) + ".dbf"));
      !failed.empty())
    throw std::runtime_error(failed);
}

// Department 0, grade 1, room 0 is "30111"; the last class is "30535".
std::string class_number(int department, int grade, int room) {
  return fmt::format("{}{}{}", 301 + department, grade, room + 1);
}

// Courses are numbered on through the grades: department 2, grade 2, course 4 is "30325", and
// grade 3 ends at 60. More than 33 courses a grade would need a third digit.
std::string course_number(int department, int grade, int course) {
  return fmt::format("{}{:02}", 301 + department, (grade - 1) * courses_a_grade + course + 1);
}

/// A class, a student and a score row as the predecessor held them, for 3,000 students of three grades
/// with twenty courses a grade each.
void write_predecessor(const fs::path& folder) {
  std::vector<Clclas> classes;
  std::vector<Clcos> courses;
  std::vector<Clstdn> students;
  std::vector<Clscore> scores;
  for (int department = 0; department < departments; ++department) {
    for (int grade = 1; grade <= 3; ++grade) {
      for (int course = 0; course < courses_a_grade; ++course)
        courses.push_back({.cos_no = course_number(department, grade, course), .cos_name = "專業科目"});
      for (int room = 0; room < classes_a_grade; ++room) {
        const std::string number = class_number(department, grade, room);
        classes.push_back({.clas_no = number, .clas_name = "機械一甲"});
        for (int seat = 1; seat <= seats; ++seat) {
          // Department and room go in from zero, one digit each, so ten is the most of either that
          // keeps the width. Grade 1, department 2, room 4, seat 7 gives "32407", and "324070"
          // with the zero added below, in class "30315".
          const std::string student =
              fmt::format("{}{}{}{:02}", 4 - grade, department, room, seat);  // 1… for grade 3
          students.push_back({.stdn_no = student + "0",
                              .stdn_name = "王小明",
                              .sex = seat % 2 ? "1" : "2",
                              .birthday = "770315",
                              .pr_name = "王大明",
                              .address = "台北市中正區",
                              .id_no = "A123456789",
                              .tel = "02-1234",
                              .er_q = "001",
                              .gd_ctna = "台北縣",
                              .gd_schna = "中和國中",
                              .clas_no = number,
                              .seat_no = fmt::format("{:02}", seat)});
          // A student has scores for the present grade and those before it: 20 rows in grade 1, 60
          // in grade 3. Each row fills only the hours and score of the grade in which the course
          // was taken.
          for (int taken = 1; taken <= grade; ++taken) {
            for (int course = 0; course < courses_a_grade; ++course) {
              scores.push_back({.stdn_no = student + "0",
                                .cos_no = course_number(department, taken, course),
                                .hour11 = taken == 1 ? "3" : "",
                                .hour21 = taken == 2 ? "3" : "",
                                .hour31 = taken == 3 ? "3" : "",
                                .score11 = taken == 1 ? 75 : 0,
                                .score21 = taken == 2 ? 75 : 0,
                                .score31 = taken == 3 ? 75 : 0});
            }
          }
        }
      }
    }
  }
  write(folder, std::move(classes));
  write(folder, std::move(courses));
  write(folder, std::move(students));
  write(folder, std::move(scores));
}

/// The predecessor's classes, courses, students and scores taken in, in place of the school's own.
void import_a_school(Run& run) {
  const fs::path folder = run.root / "predecessor-bench";
  // An earlier run that threw did not reach the removal at the end and may have left its files
  // here.
  fs::remove_all(folder);
  fs::create_directories(folder);
  write_predecessor(folder);
  const std::vector<std::string> programs{"1", "2", "3", "4"};
  run.timed([&] { (void)maintenance::import_predecessor(run.store, folder, programs); });
  fs::remove_all(folder);
}

const Job predecessor{"maintenance: import the predecessor's tables", 3, import_a_school};

}  // namespace
}  // namespace ostrel::bench
