#include "maintenance/portal_copy.h"

#include <optional>

#include "maintenance/table_description.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/store/snapshot.h"

namespace ostrel::maintenance {
namespace {

namespace fs = std::filesystem;

constexpr const char* all_portal_tables[] = {"class",  "scou",    "scol",  "stusco", "perdata", "studata",
                                             "scotab", "sltcor",  "corse", "sir",    "clsch",   "srsch",
                                             "awrec",  "absence", "dscou", "dscol"};

}  // namespace

std::span<const char* const> portal_tables() {
  return all_portal_tables;
}

void write_description(Store& store, const fs::path& folder) {
  std::vector<FieldDescription> rows;
  for (const char* name : portal_tables())
    std::ranges::move(describe(store_table(store, name)), std::back_inserter(rows));
  StagedFile staged(folder / "ostrel.dbf", store);
  (void)write_dbf(std::move(rows), staged);
  staged.commit();
}

std::string write_portal_copy(Store& from, const std::string& table, const fs::path& folder, Store& notes,
                              const std::function<void()>& meanwhile) {
  StagedFile staged(folder / (table + ".dbf"), notes);
  std::string losses = write_dbf(from, {.schema = &store_table(from, table)}, staged, meanwhile);
  staged.commit();
  return losses;
}

Warnings copy_to_portal(Office& office, const fs::path& folder, std::span<const std::string> tables,
                        const std::function<bool(const std::string&)>& starting,
                        const std::function<void()>& meanwhile) {
  Warnings losses;
  std::optional<Snapshot> snapshot;
  for (const std::string& name : tables) {
    if (starting && !starting(name)) throw Cancelled();
    if (name == description_file) {
      write_description(office.store, folder);
      continue;
    }
    if (!snapshot) snapshot.emplace(office.store);
    if (std::string lost = write_portal_copy(snapshot->store(), name, folder, office.store, meanwhile);
        !lost.empty())
      losses.add(std::move(lost));
  }
  return losses;
}

void copy_comments(Office& office, const fs::path& folder) {
  const fs::path source = office.path("data/comment.dbf");
  if (!fs::is_regular_file(source)) throw Failure("資料夾中沒有導師評語檔 " + path_text(source));
  StagedFile staged(folder / "comment.dbf", office.store);
  staged.write(read_file(source));
  staged.commit();
}

}  // namespace ostrel::maintenance
