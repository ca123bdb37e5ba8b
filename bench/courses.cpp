/*
 * Times three clean-ups of course selections, each on rows that an untimed change has prepared.
 */
#include "bench/harness.h"
#include "courses/selection_tidy.h"

namespace ostrel::bench {
namespace {

/// Leaves the rows of one class's courses with nothing behind them.
void drop_first_offering(Run& run) {
  // Needs at least one class in the term, since it takes the first one's value.
  offering_of(run.store, classes_of(run.store, run.office.term).first().value().cl_no).remove();
}

const Job surplus{"courses: delete the term's surplus selections", 3, [](Run& run) {
                    drop_first_offering(run);
                    run.timed([&] { courses::remove_surplus(run.store, run.office.term); });
                  }};

const Job orphans{"courses: tidy the term's selections", 3, [](Run& run) {
                    drop_first_offering(run);
                    run.timed([&] { courses::remove_orphan_selections(run.store, run.office.term); });
                  }};

const Job leavers{
    "courses: purge the leavers' selections", 3, [](Run& run) {
      // Made ahead of the clock, so that only finding and removing the selections is timed.
      run.store.where(&Studata::st_clno, "07").set(&Studata::st_neano, "311");
      run.timed([&] { courses::selections_of_leavers(run.store, run.office.term, "3").remove(); });
    }};

}  // namespace
}  // namespace ostrel::bench
