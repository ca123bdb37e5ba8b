/*
 * Chooses the students of a computation and runs it over their score records. The caller gets
 * students from chosen_students, makes a RecordJob and passes run a function that changes one
 * record at a time. That function may call knows_course, whose complaints gather in the job until
 * run has committed and shows them.
 */
#include "scores/record_job.h"

namespace ostrel::scores {

std::vector<Studata> chosen_students(Office& office, const StudentChoice& choice) {
  if (!choice.whole_cohort) {
    // A single student is returned even after leaving; just the cohort below is filtered.
    const std::optional<Studata> student = office.store.where(&Studata::st_no, choice.student).first();
    if (!student) throw Failure("您一定搞錯了，沒有這個學號:" + choice.student);
    return {*student};
  }
  Query<Studata> cohort = office.store.where(&Studata::st_year, year_digits(choice.entry_year()));
  if (!choice.department.blank()) cohort = cohort.where(&Studata::st_dept, choice.department);
  if (!choice.mark.blank()) cohort = cohort.where(&Studata::st_mark, choice.mark);
  return still_at_school(office, cohort.order_by(Studata::by_number()).all());
}

std::vector<Studata> still_at_school(const Office& office, std::vector<Studata> students) {
  // The leaving setting is read once and applied to each student.
  const Text leaving = office.settings.get(setting::s_e_out);
  std::erase_if(students, [&](const Studata& student) { return student.has_left(leaving); });
  return students;
}

RecordJob::RecordJob(Office& office, bool codes_in_brackets)
    : office_(office), codes_in_brackets_(codes_in_brackets) {
  // The codes are loaded once, so that knows_course needs no query for each row.
  for (const Corse& course : office.store.from<Corse>().only({&Corse::cr_no}).all())
    defined_courses_.insert(course.cr_no);
}

bool RecordJob::knows_course(const Stusco& row) {
  if (defined_courses_.contains(row.d_clano)) return true;
  const std::string code = padded(row, &Stusco::d_clano);
  // An undefined course does not stop the job; the caller skips the row.
  complaints_.add(fmt::format("學號：{}找不到課程定義{}", padded(row, &Stusco::d_no),
                              codes_in_brackets_ ? "[" + code + "]" : code));
  return false;
}

void RecordJob::run(const std::vector<Studata>& students,
                    const std::function<void(const Studata&, ScoreRecord&)>& compute) {
  Transaction transaction(office_.store);
  // The records of all the students are loaded together and saved once after the loop. A Failure
  // thrown by `compute` passes both the save and the commit.
  ScoreRecords records(office_.store, one_of(students, &Studata::st_no));
  for (const Studata& student : students) {
    office_.clerk.progress(student.st_no);
    compute(student, records.of(student.st_no));
  }
  records.save();
  transaction.commit();
  // The operator is told after the commit, so an open message does not hold the transaction. The
  // exchange empties the list, and a second run starts without old complaints.
  std::exchange(complaints_, {}).tell(office_.clerk, "下列成績沒有計算：", Icon::stop);
}

}  // namespace ostrel::scores
