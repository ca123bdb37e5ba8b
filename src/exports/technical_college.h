#pragma once

#include "exports/export_text.h"
#include "exports/export_walk.h"
#include "school/settings.h"

/// stu_42.txt, the group registration of the joint technical-college entrance test.
namespace ostrel::exports {

using setting::s_42ttlno;

struct TechnicalCollegeRun {
  Text school_code;  ///< 學校代碼, at most three characters
  Text school_kind = "1";
  Text system;         ///< 學制
  Text area;           ///< 考區代碼
  Text subject_group;  ///< 類科代碼
  bool with_class_serial = true;
  bool commas = true;
  int school_year = 0;  ///< of the exported classes
};

/// The 學制 the box starts with for the division `s_dir`: 1 or 3 give 1, 4 gives 3, 5 or 6 give 4, any
/// other 5. The receiver's codes are not the division's, so 2 gives 5.
Text default_system(int division);

/// The stop message of boxes that cannot be exported; empty when they can.
std::string technical_college_check(const TechnicalCollegeRun& run);

/// The 23 fields of the record without commas: 191 bytes.
const Layout& technical_college_layout();

/// The values of a member's record; `code42` of its department, blank when `deptno` lacks it.
std::vector<Text> technical_college_values(const ExportMember& student, const TechnicalCollegeRun& run,
                                           const std::optional<Text>& code42, ShortenedYears& years);

/// The work table of the walk's members, in the plain or comma layout as the run says.
MemoryTable technical_college_table(Store& store, const ExportWalk& walk, const TechnicalCollegeRun& run,
                                    ShortenedYears& years);

inline constexpr const char* technical_college_file_name = "stu_42.txt";

}  // namespace ostrel::exports
