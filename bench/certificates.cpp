/*
 * Times the rebuilding of the credit certificates and the credit transcripts for one cohort. Both
 * jobs pick the entry year from the current term, build and write the table on the clock, and then
 * set up a floor against the written file.
 */
#include "bench/bare_certificates.h"
#include "bench/harness.h"
#include "certificates/prove.h"
#include "certificates/tprove2.h"

namespace ostrel::bench {
namespace {

Text last_grades_entry(const Run& run) {
  // In term year 100 this gives 98, the entry year of those now in their third year.
  return Text(year_digits(run.office.term.year - 2));
}

/// What 重計 does for the cohort in its last grade: the build and the whole file.
void rebuild_prvtmp(Run& run) {
  const certificates::RegistryChoice choice{.entry_year = last_grades_entry(run)};
  const certificates::WorkTable table = certificates::prvtmp(run.office);
  run.timed([&] { table.write(certificates::build_prvtmp(run.office, choice), run.office); });
  // Comes after the timed part, as the floor is compared with the file written there.
  floor_of_prvtmp(run, choice.entry_year, table.file());
}

void rebuild_tprvtmp2(Run& run) {
  const certificates::TranscriptOptions options{.choice = {.entry_year = last_grades_entry(run)}};
  const certificates::WorkTable table = certificates::tprvtmp2(run.office);
  run.timed([&] { table.write(certificates::build_tprvtmp2(run.office, options), run.office); });
  floor_of_tprvtmp2(run, options.choice.entry_year, table.file());
}

const Job prove{"rebuild the credit certificates of one entry year", 3, rebuild_prvtmp};
const Job transcripts{"rebuild the credit transcripts of one entry year", 3, rebuild_tprvtmp2};

}  // namespace
}  // namespace ostrel::bench
