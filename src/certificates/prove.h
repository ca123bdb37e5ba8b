#pragma once

#include "certificates/cohort.h"
#include "certificates/printing.h"
#include "framework/utility/lookups.h"

/// Transfer, study and score certificates under the credit system: the work table prvtmp.
namespace ostrel::certificates {

const WorkFields& prvtmp_fields();
WorkTable prvtmp(const Office& office);

/// A grade holds so many courses; further ones count their credits but have no field.
inline constexpr int course_slots = 30;

/// One row a student, in number order. Students without personal data keep the heading alone, and are
/// told with those who have more courses in a grade than it has fields.
std::vector<WorkRow> build_prvtmp(Office& office, const RegistryChoice& choice);

struct ProveOptions {
  RegistryChoice choice;
  bool recount = false;  ///< or print the last build, whoever made it
  PrintRange range;
  Kind kind = Kind::blank;   ///< [證書格式]
  Kind kind1 = Kind::blank;  ///< [效力比照]
  Text t_yy, t_word, t_num;  ///< the certificate number, never stored
  bool graded_conduct = false;
};

/// Builds when asked, and previews the rows through the layout prove.
void print_prove(Office& office, const ProveOptions& options);

/// The conduct mean of the three grades, or "-" without an academic or conduct score in the last semester.
std::string cvt_a2(const WorkRow& row, bool graded);
/// The conduct word of a score text; empty for a blank one.
std::string cvt_grade(const Text& score);

/// What the layout prints of a row: its fields, the courses of each grade with their names, the changes
/// with theirs, and the worked-out texts.
PrintRow prove_page(const WorkRow& row, const ProveOptions& options, const Lookups& names);

}  // namespace ostrel::certificates
