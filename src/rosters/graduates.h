#pragma once

#include <array>

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "rosters/roster_efile.h"
#include "school/tables.h"

/// The graduates of a school year's second semester: two paged rosters and the upload pair.
namespace ostrel::rosters {

/// `completers`: the one-year first stage of the practical-skills classes, on the day format's cells.
enum class GraduateOutput { day, continuing, upload, completers };

struct GraduateRun {
  Term term;  ///< the second semester of the year, whatever the office's is
  bool with_withdrawn = false;
  bool with_scores = false;     ///< 包含成績, day format
  bool with_credits = false;    ///< 包含學分數, day format
  bool approved_stamp = false;  ///< 加印「審核符合」, continuing format
};

/// Where a student of the continuing school came from.
struct Origin {
  Text code;  ///< blank when the change code matches no origin
  Text name;
  Text year;      ///< of the origin document
  Text document;  ///< its text after the date
};

/// A row of the work table.
struct Graduate {
  Text dp_no, st_no, p_name, p_id;
  int p_sex = 0;
  Date p_birth;
  CertificateNumber st_gpap1;
  int category = 0;
  std::string spc;
  Text st_neano;
  Text change_or_entry;       ///< `st_neano`, or `st_code` while that is blank
  ApprovalDocument document;  ///< the student's document
  /// 智, 德, 體, 群, 實, 軍 as stored: graduation scores, or for completers grade-1 year scores without 體
  std::array<Score, 6> scores;
  int credits = 0;
  Origin origin;
  int t_page = 0;
  Text cl_exp;
};

/// Every member of the classes, in the order given, who has not left school, by department and student
/// number. Those without personal data or registry record are told in one message. No student is
/// NothingFound.
std::vector<Graduate> graduates(Office& office, const GraduateRun& run, const std::vector<Class>& classes,
                                GraduateOutput output);

/// Day format on grastu, grastu_s, grastu_t or grastu_st as scores and credits are asked for.
Workbook graduate_day_sheet(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows);
Workbook graduate_continuing_sheet(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows);

/// A sheet for each department, with the grade-1 year scores.
Workbook completer_sheet(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows);

/// `115bgradu` and `115bgraduc`.
EfilePair graduate_files(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows);
std::string graduate_file_name(Term term);

/// By the continuing school's change codes.
Origin origin_of(const Studata& student);

}  // namespace ostrel::rosters
