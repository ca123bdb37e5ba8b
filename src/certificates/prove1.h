#pragma once

#include "certificates/cohort.h"
#include "certificates/printing.h"
#include "framework/utility/lookups.h"

/// Transfer, study and score certificates under the hour system: the work table pprvtmp, a course a line.
namespace ostrel::certificates {

const WorkFields& pprvtmp_fields();
WorkTable pprvtmp(const Office& office);

/// A row holds so many courses; a longer record goes on in a row of its own.
inline constexpr int line_slots = 32;

/// One row a student and one more for each further 32 courses, in number order. Without the date a
/// student's first row has no school code either; the rows that continue it do.
std::vector<WorkRow> build_pprvtmp(Office& office, const RegistryChoice& choice, bool without_date);

struct Prove1Options {
  RegistryChoice choice;
  bool recount = false;
  PrintRange range;
  Kind kind = Kind::blank;  ///< blank while none is chosen
  Text t_yy, t_word, t_num;
  bool without_date = false;  ///< 抑制日期
  bool continuous = false;    ///< 9x11" forms, else B4
  PrintTo destination = PrintTo::preview;
};

/// Six bytes each; the score certificate's second title is blank.
Text hour_title(Kind kind);
Text hour_title1(Kind kind);

/// Builds when asked, and prints through prove1 or prove1_L.
void print_prove1(Office& office, const Prove1Options& options);

}  // namespace ostrel::certificates
