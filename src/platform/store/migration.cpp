/*
 * Compares the tables, columns and indexes that a store has with those a catalog declares, and
 * builds one SQL script of what is missing. An empty script means there is nothing to do.
 * Otherwise a read-only store is answered with the columns it lacks, while a writable one is
 * locked, compared afresh and changed in a single transaction.
 */
#include "platform/store/migration.h"

#include <set>

#include <fmt/ranges.h>

#include "platform/store/sql.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

using sql::identifier;

/// What a store has now.
struct Existing {
  std::set<std::pair<std::string, std::string>> parts;  ///< a table, and one of its columns or indexes
  // Empty when ostrel_schema has no version column: steps_to then creates that table, and lacking
  // refuses the store.
  std::optional<std::int64_t> version;

  explicit Existing(Engine& engine) {
    engine.read({engine.dialect().list_schema},
                [&](const Cells& row) { parts.emplace(row.text(0), row.text(1)); });
    // Selecting from a table that does not exist would fail, so the parts listed above are asked
    // first.
    if (!has("ostrel_schema", "version")) return;
    engine.read({"SELECT max(version) FROM ostrel_schema"},
                [&](const Cells& row) { version = row.whole(0); });
  }

  bool has(const std::string& table, const std::string& part) const { return parts.contains({table, part}); }
};

/// No column limits its width or refuses NULL, so that what other programs write is never turned away.
std::string column_definition(const Dialect& dialect, const Schema& schema, std::size_t column) {
  const std::string name = identifier(schema.fields[column].name);
  switch (schema.members[column].kind) {
    case Member::Kind::text: return fmt::format("{} {} DEFAULT ''", name, dialect.text_type);
    case Member::Kind::whole: return name + " integer DEFAULT 0";
    case Member::Kind::number: return name + " numeric DEFAULT 0";
    case Member::Kind::date: return name + " date";
    case Member::Kind::flag: break;
  }
  return name + " boolean DEFAULT FALSE";
}

std::string missing_columns(const Dialect& dialect, const Schema& schema, const Existing& existing) {
  std::vector<std::string> columns;
  for (std::size_t column = 0; column < schema.fields.size(); ++column) {
    if (!existing.has(schema.name, schema.fields[column].name))
      columns.push_back(column_definition(dialect, schema, column));
  }
  const std::string table = identifier(schema.name);
  // The id is not among the schema's fields. Its absence is taken to mean that the whole table is
  // absent, so the columns go into one CREATE instead of an ALTER each.
  if (!existing.has(schema.name, "id"))
    return fmt::format("CREATE TABLE {} (id {}, {});", table, dialect.id_type, fmt::join(columns, ", "));
  std::string script;
  for (const std::string& column : columns)
    script += fmt::format("ALTER TABLE {} ADD COLUMN {};", table, column);
  return script;
}

std::string missing_indexes(const Schema& schema, const Existing& existing) {
  std::string script;
  for (const auto& [name, statement] : index_statements(schema))
    if (!existing.has(schema.name, name)) script += statement + ";";
  return script;
}

/// The script that brings the store up to the catalog; empty when it is there.
std::string steps_to(const Catalog& catalog, const Dialect& dialect, const Existing& existing) {
  // An empty optional compares less than any number, so a store without a version passes this
  // test.
  if (existing.version > catalog.version) {
    throw Failure(
        fmt::format("資料的版本 ({}) 比本程式的 ({}) 新，請先更新程式", *existing.version, catalog.version));
  }
  std::string script;
  if (!existing.version) script = "CREATE TABLE ostrel_schema (version integer NOT NULL);";
  // An empty version is unequal too, so a new store gets its first row here. Deleting before
  // inserting keeps the table at one row: a store at 3 under a catalog at 5 ends with just 5.
  if (existing.version != catalog.version)
    script +=
        fmt::format("DELETE FROM ostrel_schema; INSERT INTO ostrel_schema VALUES ({});", catalog.version);
  // Columns go before indexes, since an index may name a column that the same script adds.
  for (const Schema* schema : catalog.tables)
    script += missing_columns(dialect, *schema, existing) + missing_indexes(*schema, existing);
  return script;
}

// Reports columns only. A store that merely lacks an index or has an older version number gives an
// empty set.
std::set<std::pair<std::string, std::string>> lacking(const Catalog& catalog, const Existing& existing) {
  if (!existing.version) throw Failure("這不是本系統的資料庫");
  std::set<std::pair<std::string, std::string>> lacks;
  for (const Schema* schema : catalog.tables) {
    for (const Field& field : schema->fields) {
      if (!existing.has(schema->name, field.name)) lacks.emplace(schema->name, field.name);
    }
  }
  return lacks;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> index_statements(const Schema& schema) {
  constexpr std::size_t longest_name = 63;  // PostgreSQL's
  std::vector<std::pair<std::string, std::string>> statements;
  for (const auto& keys : schema.indexes) {
    std::vector<std::string> columns;
    // Only the column name is taken from a key, so a key on a slice or in descending order still
    // indexes the whole column in the default order.
    for (const KeyPart& key : keys) columns.push_back(schema.field_of(key.member).name);
    // PostgreSQL cuts longer names itself. Were the name not cut here as well, has() would look
    // for the long form, miss the stored one and report the index as missing at every start.
    auto name = fmt::format("{}_by_{}", schema.name, fmt::join(columns, "_")).substr(0, longest_name);
    std::string statement = fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} (\"{}\")", identifier(name),
                                        identifier(schema.name), fmt::join(columns, "\", \""));
    statements.emplace_back(std::move(name), std::move(statement));
  }
  return statements;
}

std::set<std::pair<std::string, std::string>> migrate(Engine& engine, const Catalog& catalog,
                                                      Store::Mode mode) {
  const Dialect& dialect = engine.dialect();
  const Existing existing(engine);
  // This comes before the mode is looked at, because steps_to also throws for a store newer than
  // the catalog, which must be refused in both modes.
  if (steps_to(catalog, dialect, existing).empty()) return {};
  if (mode == Store::Mode::read_only) return lacking(catalog, existing);
  // Another PC may have migrated meanwhile, so look again under the lock. After a failure the connection
  // is closed, which rolls back.
  engine.run(fmt::format("{}; {}", dialect.begin_writing, dialect.lock_schema));
  // Each step ends in a semicolon, so COMMIT can simply follow. If another PC has done the work
  // already, the script is empty and COMMIT alone ends the transaction.
  engine.run(steps_to(catalog, dialect, Existing(engine)) + "COMMIT");
  return {};
}

}  // namespace ostrel
