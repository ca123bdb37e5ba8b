#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "rosters/roster_efile.h"
#include "school/tables.h"

/// The new students of a school year's first semester: two paged rosters and the upload pair.
namespace ostrel::rosters {

enum class NewStudentOutput { day, continuing, upload };

struct NewStudentRun {
  Term term;        ///< the first semester of the year, whatever the office's is
  Text class_mark;  ///< blank: every grade-1 class of the term
  bool with_withdrawn = true;
  bool approved_stamp = false;  ///< 加蓋「審查合格」, continuing format only
};

/// A row of the work table.
struct NewStudent {
  Text dp_no, st_no, p_name, p_id;
  int p_sex = 0;
  Date p_birth;
  Text ct_no, st_code, st_kbsch;
  int category = 0;  ///< special identity, 0 for none
  std::string spc;
  int t_page = 0;  ///< of the class the student was taken from
  Text cl_exp;
  Text kb_year;
  ApprovalDocument st_indoc;
};

/// The term's classes with the mark, or every grade-1 class of it for a blank mark, in list order.
std::vector<Class> new_student_classes(Store& store, const NewStudentRun& run);

/// The members who pass the output's new-student test, sorted by department and student number. Those
/// left out with a reason are told in one message. No class or no student is NothingFound.
std::vector<NewStudent> new_students(Office& office, const NewStudentRun& run, NewStudentOutput output);

Workbook new_student_day_sheet(Office& office, const NewStudentRun& run, const std::vector<NewStudent>& rows);
Workbook new_student_continuing_sheet(Office& office, const NewStudentRun& run,
                                      const std::vector<NewStudent>& rows);

/// `115bnewst` and `115bnewstc`.
EfilePair new_student_files(Office& office, const NewStudentRun& run, const std::vector<NewStudent>& rows);
std::string new_student_file_name(Term term);

}  // namespace ostrel::rosters
