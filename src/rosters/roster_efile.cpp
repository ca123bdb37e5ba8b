#include "rosters/roster_efile.h"

#include "credits/failed_files.h"
#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel::rosters {
namespace {

std::filesystem::path dbf_of(const Office& office, const std::string& name) {
  return upload_folder(office) / (name + ".dbf");
}

/// Without extension, as the messages name them.
std::string shown_path(const Office& office, const std::string& name) {
  return path_text(upload_folder(office) / name);
}

MemoryTable table_of(const EfileTable& file) {
  std::vector<Field> fields;
  for (const EfileField& each : file.fields) fields.push_back({.name = each.name, .width = each.width});
  MemoryTable table(file.name, std::move(fields));
  for (const auto& row : file.rows) {
    std::vector<Value> values;
    for (std::size_t column = 0; column < file.fields.size(); ++column)
      values.emplace_back(Text(column < row.size() ? row[column] : std::string()));
    table.add(std::move(values));
  }
  return table;
}

struct HeldPair {
  Hold roster, cover;
};

HeldPair hold_pair(Office& office, const std::string& roster, const std::string& cover) {
  return {credits::hold_file(office.store, dbf_of(office, roster), Access::exclusive),
          credits::hold_file(office.store, dbf_of(office, cover), Access::exclusive)};
}

}  // namespace

std::filesystem::path upload_folder(const Office& office) {
  return office.app_root / "data" / "upload";
}

void build_efile(Office& office, const EfilePair& pair, const std::string& nothing, const Review& review) {
  office.settings.reload();
  const HeldPair held = hold_pair(office, pair.roster.name, pair.cover.name);
  if (pair.roster.rows.empty()) throw NothingFound(nothing);
  // Both are written before either is put in place.
  StagedFile roster(dbf_of(office, pair.roster.name)), cover(dbf_of(office, pair.cover.name));
  const DbfBytes roster_bytes = dbf_bytes(table_of(pair.roster), dbf_of(office, pair.roster.name));
  const DbfBytes cover_bytes = dbf_bytes(table_of(pair.cover), dbf_of(office, pair.cover.name));
  roster.write(roster_bytes.bytes);
  cover.write(cover_bytes.bytes);
  roster.commit();
  cover.commit();
  tell_losses(office.clerk, roster_bytes.losses + cover_bytes.losses);
  if (!pair.notice.empty()) office.clerk.tell(pair.notice, Icon::exclamation);
  for (const EfileTable* each : {&pair.roster, &pair.cover}) {
    DbfTable file(dbf_of(office, each->name));
    review(file, each->name);
  }
}

void copy_efile_text(Office& office, const std::string& title, const std::string& roster,
                     const std::string& cover, const Review& review) {
  office.settings.reload();
  const HeldPair held = hold_pair(office, roster, cover);
  std::vector<DbfTable> files;
  for (const std::string& each : {roster, cover}) {
    if (!std::filesystem::exists(dbf_of(office, each))) {
      office.clerk.stop("要先按左鍵產生" + shown_path(office, each));
      return;
    }
    review(files.emplace_back(dbf_of(office, each)), each);
  }
  std::string losses;
  for (DbfTable& file : files) {
    file.reload();
    std::filesystem::path text = file.file();
    losses += write_fixed_width_text(file, text.replace_extension(".txt"));
  }
  tell_losses(office.clerk, losses);
  office.clerk.tell(fmt::format("{}文字檔在{}.txt\n{}封面文字檔在{}", title, shown_path(office, roster),
                                title, shown_path(office, cover)));
}

std::string uncoded_identity_notice(const Warnings& students) {
  return students.empty() ? std::string()
                          : students.text("下列學生的特殊身份在上傳檔沒有代碼，已留空白，請在名冊中更正：");
}

std::string count_in_5(int count) {
  return fmt::format("{:>5}", count);
}

std::string count_in_3(int count) {
  return fmt::format("{:>3}  ", count);
}

}  // namespace ostrel::rosters
