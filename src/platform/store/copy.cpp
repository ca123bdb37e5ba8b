#include "platform/store/copy.h"

#include "platform/store/store_table.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

int copy_table(Store& source, Store& target, const Schema& schema) {
  constexpr int rows_at_once = 20'000;
  const StoreTable table(source, {.schema = &schema});
  for (int next = 0; next < table.size();) {
    std::vector<RowId> ids;
    while (next < table.size() && ids.size() < rows_at_once) ids.push_back(table.id(next++));
    const auto records = source.records({.schema = &schema, .ids = std::move(ids)});
    std::vector<Record*> rows;
    for (const auto& record : records) rows.push_back(record.get());
    target.restore(schema, rows);
  }
  return table.size();
}

}  // namespace

std::int64_t copy_store(const std::string& from, const std::string& to, const Catalog& catalog) {
  Store source(from, catalog, Store::Mode::read_only);
  Store target(to, catalog);
  std::vector<Hold> holds;
  for (const Schema* schema : catalog.tables) holds.push_back(target.hold(schema->name, Access::exclusive));
  return copy_store(source, target);
}

std::int64_t copy_store(Store& source, Store& target) {
  const Catalog& catalog = source.catalog();
  for (const Schema* schema : catalog.tables)
    if (target.exists({.schema = schema}))
      throw Failure(fmt::format("目的資料庫的資料表 {} 已有資料，不能複製", schema->name));

  Transaction writing(target);
  std::int64_t rows = 0;
  {
    const Transaction snapshot(source);
    for (const Schema* schema : catalog.tables) rows += copy_table(source, target, *schema);
  }
  writing.commit();
  return rows;
}

}  // namespace ostrel
