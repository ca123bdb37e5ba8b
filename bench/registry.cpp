/*
 * Times promoting the school and bringing in a made-up intake of 1,000 students. The intake's rows
 * are made outside `run.timed`, so only staging and importing them count, measured as one piece of
 * work.
 */
#include "bench/harness.h"
#include "registry/new_student_import.h"
#include "registry/promotion.h"

namespace ostrel::bench {
namespace {

using namespace registry;

NewStudents intake(int count, Term term) {
  NewStudents students;
  for (int each = 0; each < count; ++each) {
    // Each department takes 200 rows in five classes of 40, so no seat is given twice and 1,000
    // rows fill 301 to 305. Row 245 gets department 302, class 1 + 6 % 5 = 2, seat 6 and number
    // 69000245.
    students.rows.push_back({.tp_year = term.gvaryear(),
                             .tp_dept = std::to_string(301 + each / 200),
                             .tp_grade = "1",
                             .tp_class = std::to_string(1 + each / 40 % 5),
                             .tp_snum = fmt::format("69{:06}", each),
                             .tp_num = seat_number(1 + each % 40),
                             .tp_name = "王小明",
                             .tp_id = "A123456789",
                             .tp_sex = 1 + each % 2,
                             .tp_birth = Date::roc(100, 3, 5),
                             .tp_parent = "王大同",
                             .tp_add = "臺中市西區民生路一段100號",
                             .tp_tel = "0422220000",
                             .tp_kgra = "市立向上國中"});
  }
  return students;
}

const Job promoting{"registry: promote the school", 3,
                    [](Run& run) { run.timed([&] { promote(run.store, run.office.term, false); }); }};

const Job importing{"registry: import 1,000 students", 3, [](Run& run) {
                      const Term term{run.office.term.year + 1, Semester::first};
                      NewStudents students = intake(1000, term);
                      run.timed([&] {
                        // The rows are moved away here, so every call of the job must make its own
                        // intake.
                        stage_new_students(run.office, std::move(students));
                        import_students(run.store, run.store.from<Pertemp>().all(), {term});
                      });
                    }};

}  // namespace
}  // namespace ostrel::bench
