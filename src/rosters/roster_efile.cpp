/*
 * Writes a roster and its cover as .dbf files, lets the operator review them, and makes text
 * copies of what a review left. `build_efile` and `review_and_copy` both take exclusive holds on
 * the files, stage all their output and commit it together. Messages about altered characters come
 * after the commit. The holds last to the end of each run, the review included.
 */
#include "rosters/roster_efile.h"

#include <array>
#include <deque>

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

DbfBytes bytes_of(const Office& office, const EfileTable& file) {
  std::vector<Field> fields;
  for (const EfileField& each : file.fields) fields.push_back({.name = each.name, .width = each.width});
  return dbf_bytes(fields, file.rows, dbf_of(office, file.name));
}

/// The students of the roster whose records the files cannot hold as they stand.
void tell_changed(Clerk& clerk, const EfileTable& roster) {
  const auto column = [&](std::string_view name) {
    // A column the roster lacks gives the number of fields, which `cell` below finds past the end
    // of the row and shows as blank.
    return std::ranges::find(roster.fields, name, &EfileField::name) - roster.fields.begin();
  };
  const auto number = column("學號"), name = column("姓名");
  CharactersLeftOut changed(CharactersLeftOut::Into::files);
  for (const std::vector<std::string>& row : roster.rows) {
    const auto cell = [&](auto at) { return at < std::ssize(row) ? trim(row[at]) : std::string_view(); };
    changed.check(fmt::format("{} {}", cell(number), cell(name)), row);
  }
  changed.tell(clerk);
}

struct HeldPair {
  Hold roster, cover;
};

// Braced values are evaluated left to right, so the roster is held before the cover, and both
// kinds of run take the files in that order.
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
  StagedFile roster(dbf_of(office, pair.roster.name), office.store),
      cover(dbf_of(office, pair.cover.name), office.store);
  const DbfBytes roster_bytes = bytes_of(office, pair.roster);
  const DbfBytes cover_bytes = bytes_of(office, pair.cover);
  roster.write(roster_bytes.bytes);
  cover.write(cover_bytes.bytes);
  StagedFile::commit_together(std::array{&roster, &cover});
  tell_changed(office.clerk, pair.roster);
  // Only the cover's losses are told from its bytes; for the roster `tell_changed` has spoken
  // already, naming the students.
  tell_losses(office.clerk, cover_bytes.losses);
  if (!pair.notice.empty()) office.clerk.tell(pair.notice, Icon::exclamation);
  for (const EfileTable* each : {&pair.roster, &pair.cover}) {
    // Opened from the files just put in place, so the review works on the committed records.
    DbfTable file(dbf_of(office, each->name));
    review(file, each->name);
  }
}

namespace {

/// Hands each file that is there to `review`, then writes the text copies of the records not deleted, all
/// or none. Returns the records of the roster's copy; nullopt when a file that must be there is not.
std::optional<int> review_and_copy(Office& office, const std::string& roster, const std::string& cover,
                                   bool cover_optional, const Review& review) {
  office.settings.reload();
  const HeldPair held = hold_pair(office, roster, cover);
  // A deque takes new elements at its end without moving those it has, so the tables here and the
  // staged files below need not be movable.
  std::deque<DbfTable> files;
  for (const std::string& each : {roster, cover}) {
    if (!std::filesystem::exists(dbf_of(office, each))) {
      // The cover comes last in the list, so leaving the loop skips nothing else.
      if (each == cover && cover_optional) break;
      office.clerk.stop("要先按左鍵產生" + shown_path(office, each));
      return std::nullopt;
    }
    review(files.emplace_back(dbf_of(office, each)), each);
  }
  // Every copy is written before any replaces the one before it.
  std::string losses;
  std::deque<std::pair<StagedFile, std::string>> copies;
  for (DbfTable& file : files) {
    // Read again now that the reviews are over, so that the copy follows what they left.
    file.reload();
    std::string lost;
    std::string bytes = fixed_width_text(file, &lost);
    losses += lost;
    std::filesystem::path text = file.file();
    copies.emplace_back(std::piecewise_construct,
                        std::forward_as_tuple(text.replace_extension(".txt"), office.store),
                        std::forward_as_tuple(std::move(bytes)));
  }
  std::vector<StagedFile*> staged;
  for (auto& [copy, bytes] : copies) {
    copy.write(bytes);
    staged.push_back(&copy);
  }
  StagedFile::commit_together(staged);
  tell_losses(office.clerk, losses);
  // The roster is the first file visited, and a missing one has returned above, so `front` exists.
  return files.front().size();
}

}  // namespace

void copy_efile_text(Office& office, const std::string& title, const std::string& roster,
                     const std::string& cover, const Review& review) {
  // Tests whether there is a result, not its value: a roster of 0 records still gets its message.
  if (!review_and_copy(office, roster, cover, false, review)) return;
  office.clerk.tell(fmt::format("{}文字檔在{}.txt\n{}封面文字檔在{}", title, shown_path(office, roster),
                                title, shown_path(office, cover)));
}

void copy_registry_text(Office& office, const std::string& roster, const std::string& cover,
                        const Review& review) {
  const std::optional<int> records = review_and_copy(office, roster, cover, true, review);
  if (!records) return;
  office.clerk.tell(fmt::format("共轉出學生數合計：{:>6}人(不含已退學)\n文字檔在{}.txt", *records,
                                shown_path(office, roster)));
}

std::string uncoded_identity_notice(const Warnings& students) {
  return students.empty() ? std::string()
                          : students.text("下列學生的特殊身份在上傳檔沒有代碼，已留空白，請在名冊中更正：");
}

std::string count_in_5(int count) {
  return fmt::format("{:>5}", count);
}

// 12 becomes " 12  ", five characters like the result of `count_in_5`. The width is a minimum:
// 1234 comes out uncut as "1234  ".
std::string count_in_3(int count) {
  return fmt::format("{:>3}  ", count);
}

}  // namespace ostrel::rosters
