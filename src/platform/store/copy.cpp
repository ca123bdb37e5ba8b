/*
 * Copies a catalog's tables one after another within a single transaction of the target, so that a
 * failure on the way leaves none of them behind. The overload for locations checks the source
 * file, opens both stores and hands them to the other.
 */
#include "platform/store/copy.h"

#include "platform/store/backup.h"
#include "platform/text/failure.h"

namespace ostrel {

std::int64_t copy_store(const std::string& from, const std::string& to, const Catalog& catalog) {
  check_store_file(from, Store::Mode::read_only);
  Store source(from, catalog, Store::Mode::read_only);
  Store target(to, catalog);
  // Held until the return, so that no other user writes between the test for rows and the commit.
  std::vector<Hold> holds;
  for (const Schema* schema : catalog.tables) holds.push_back(target.hold(schema->name, Access::exclusive));
  return copy_store(source, target);
}

std::int64_t copy_store(Store& source, Store& target, const GoingOn& going_on) {
  const Catalog& catalog = source.catalog();
  for (const Schema* schema : catalog.tables)
    if (target.exists({.schema = schema}))
      throw Failure(fmt::format("目的資料庫的資料表 {} 已有資料，不能複製", schema->name));

  Transaction writing(target);
  std::int64_t rows = 0;
  {
    const Transaction snapshot(source);
    for (std::size_t done = 0; done < catalog.tables.size(); ++done) {
      // Counts tables, not rows: four tables report 0, 0.25, 0.5 and 0.75.
      const double share = static_cast<double>(done) / static_cast<double>(catalog.tables.size());
      rows += source.copy_rows(
          *catalog.tables[done], target,
          going_on ? std::function<bool()>([&] { return going_on(share); }) : std::function<bool()>());
    }
  }
  writing.commit();
  return rows;
}

}  // namespace ostrel
