#include "bench/harness.h"
#include "certificates/prove.h"
#include "certificates/tprove2.h"
#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

/// What 重計 does for the cohort in its last grade: the build and the whole file. The floor writes the
/// same bytes.
void rebuild(Run& run, const certificates::WorkTable& table,
             const std::function<std::vector<certificates::WorkRow>()>& build) {
  run.timed([&] { table.write(build(), run.office); });
  const std::string bytes = read_file(table.file());
  run.floor([&] { replace_file(run.root / "bare.dbf", bytes); });
}

Text last_grades_entry(const Run& run) {
  return Text(year_digits(run.office.term.year - 2));
}

void rebuild_prvtmp(Run& run) {
  const certificates::RegistryChoice choice{.entry_year = last_grades_entry(run)};
  rebuild(run, certificates::prvtmp(run.office),
          [&] { return certificates::build_prvtmp(run.office, choice); });
}

void rebuild_tprvtmp2(Run& run) {
  const certificates::TranscriptOptions options{.choice = {.entry_year = last_grades_entry(run)}};
  rebuild(run, certificates::tprvtmp2(run.office),
          [&] { return certificates::build_tprvtmp2(run.office, options); });
}

const Job prove{"rebuild the credit certificates of one entry year", 3, rebuild_prvtmp};
const Job transcripts{"rebuild the credit transcripts of one entry year", 3, rebuild_tprvtmp2};

}  // namespace
}  // namespace ostrel::bench
