#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "rosters/roster_efile.h"
#include "school/tables.h"

/// The status changes of one change term: two paged rosters and the change upload pair.
namespace ostrel::rosters {

enum class ChangeOutput { continuing, day, upload };

struct ChangeRun {
  int year = 0;  ///< of the change term, which the headings and the upload records carry
  Semester semester = Semester::first;
  Text batch;                ///< 期次
  Text categories = "1234";  ///< first digits taken by the continuing format and the upload pair
};

/// A change record as one output prints it.
struct ChangeLine {
  Text category;  ///< first digit of the change code
  Text dp_no, grade, st_no, p_name, p_id, p_sex;
  Date p_birth;
  Text c_eno;
  Date c_edate;
  ApprovalDocument c_edoc;
  int identity = 0;  ///< special identity category, 0 for none
  std::string spc;
  Text note;  ///< day format: what the change made new; upload: the value before it
  Text c_odeptno, c_odept, c_oschno, c_osch, c_oul, c_ograde, c_ono;
  Text cl_name, cl_exp;  ///< upload: serial number and type of the class the change leads to
};

/// The change term's records that the output takes, in order of category, grade, department and number.
/// None is NothingFound, and so is a blank 期次.
std::vector<ChangeLine> change_lines(Office& office, const ChangeRun& run, ChangeOutput output);

Workbook change_continuing_sheet(Office& office, const ChangeRun& run, const std::vector<ChangeLine>& lines);
Workbook change_day_sheet(Office& office, const ChangeRun& run, const std::vector<ChangeLine>& lines);

/// `1151bchang` and `1151bchangc`, named after the office's school year whatever the run's is.
EfilePair change_files(Office& office, const ChangeRun& run, const std::vector<ChangeLine>& lines);
/// A 期次 of one digit or capital letter; anything else is refused.
std::string change_file_name(const Office& office, const Text& batch);

/// "114年度1次,並無任何資料 !"
std::string no_changes_text(int year, const Text& batch);

/// What the day format says a change made new, and what the upload file says it was before.
Text change_note(const Stue& change);
Text former_value(const Stue& change, int division);

}  // namespace ostrel::rosters
