#include "bench/harness.h"
#include "platform/store/store_table.h"
#include "school/tables/scores.h"

namespace ostrel::bench {
namespace {

/// The score records of the latest students: this many, or a few more to complete a student, or all.
Query<Stusco> latest_records(Store& store, int count) {
  const StoreTable all(store.from<Stusco>().order_by({descending(&Stusco::d_no)}));
  return store.where(&Stusco::d_no,
                     at_least(all.get(std::min(count, all.size()) - 1, *all.column_named("d_no"))));
}

const Job reading{"store: read 200,000 score records", 2, [](Run& run) {
                    const auto records = latest_records(run.store, 200'000);
                    run.timed([&] { records.all(); });
                  }};

const Job updating{"store: update 45,000 score records", 2, [](Run& run) {
                     auto records = latest_records(run.store, 45'000).edit();
                     run.timed([&] {
                       for (Stusco& record : records) record.d_grasco = Text("61");
                       records.save();
                     });
                   }};

}  // namespace
}  // namespace ostrel::bench
