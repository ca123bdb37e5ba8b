#include "maintenance/table_description.h"

#include "platform/text/failure.h"

namespace ostrel::maintenance {
namespace {

std::vector<FieldDescription> described(const std::string& table, std::span<const Field> fields) {
  std::vector<FieldDescription> rows;
  for (const Field& declared : fields) {
    const Field field = dbf_field(declared);
    rows.push_back({.table_ = table,
                    .field_name = field.name,
                    .field_type = std::string(1, dbf_type_letter(field.type)),
                    .field_len = field.width,
                    .field_dec = field.decimals});
  }
  return rows;
}

}  // namespace

std::vector<FieldDescription> describe(const Schema& table) {
  return described(table.name, table.fields);
}

std::vector<FieldDescription> describe(const DbfTable& file) {
  return described(file.name(), file.fields());
}

const Schema& store_table(const Store& store, std::string_view name) {
  for (const Schema* table : store.catalog().tables) {
    if (table->name == name) return *table;
  }
  throw Failure(fmt::format("資料庫沒有資料表 {}", name));
}

}  // namespace ostrel::maintenance
