/*
 * Times two jobs that fill in student fields across the school, each having emptied those fields
 * before its timed part.
 */
#include "basic/postal_codes.h"
#include "basic/romanised_names.h"
#include "bench/harness.h"

namespace ostrel::bench {
namespace {

const Job postal_codes{"basic: fill the postal codes", 3, [](Run& run) {
                         // Emptied outside the clock, so every student starts without a code,
                         // whatever the school held.
                         const auto students = run.store.from<Perdata>();
                         students.set(&Perdata::zip1, "");
                         students.set(&Perdata::zip2, "");
                         run.timed([&] { basic::fill_postal_codes(students); });
                       }};

const Job romanisation{"basic: romanise the whole school", 3, [](Run& run) {
                         // As above, no earlier romanisation is left when the clock starts.
                         run.store.from<Perdata>().set(&Perdata::p_ename, "");
                         run.timed([&] { basic::romanise_school(run.store); });
                       }};

}  // namespace
}  // namespace ostrel::bench
