#pragma once

#include "exports/export_text.h"
#include "exports/export_walk.h"
#include "school/settings.h"

/// S<unit code>.dat, the group registration of the university ability test.
namespace ostrel::exports {

using setting::s_uschno;

struct AbilityTestRun {
  Text unit_code;  ///< 學校代碼
  Text level;      ///< 學力代碼
  Text area;       ///< 考區代碼
  Text low_income = "B";
  bool with_class_serial = true;
  int school_year = 0;  ///< the office's
};

/// A unit code fit for the file name: three letters or digits.
bool is_unit_code(const Text& code);

/// The stop message of boxes that cannot be exported; empty when they can.
std::string ability_test_check(const AbilityTestRun& run);

/// "代碼不得小於3碼" when a typed code is shorter than `least` without its blanks, else empty.
std::string too_short(const Text& code, int least);

/// The unit code, the class serial text and two digits of the seat: "12300705".
Text registration_number(const Text& unit_code, const Class& home, const Text& seat);

/// 17 fields, 252 bytes.
const Layout& ability_test_layout();

/// `identity` is the student's special identity code, blank without a registry record.
std::vector<Text> ability_test_values(const ExportMember& student, const Text& identity,
                                      const AbilityTestRun& run, ShortenedYears& years);

MemoryTable ability_test_table(Store& store, const ExportWalk& walk, const AbilityTestRun& run,
                               ShortenedYears& years);

/// "S123.dat"
std::string ability_test_file_name(const Text& unit_code);

}  // namespace ostrel::exports
