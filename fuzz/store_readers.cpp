/*
 * Runs three importers or openers on one input file and aborts when an outcome breaks a rule: a
 * refused import leaves the definitions as they were, a refused backup leaves the archive byte for
 * byte, and a store that fails the integrity check must not open. A Failure is caught here rather
 * than by the harness, so that the state after it can be compared. The office's store and folders
 * last from one input to the next, so each run first puts back the rows or files it starts from.
 * Seeds for the same readers are written at the end.
 */
#include <map>

#include <zip.h>

#include "exports/score_definitions.h"
#include "maintenance/backup_archive.h"
#include "office_readers.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/replace.h"
#include "platform/store/backup.h"
#include "platform/store/copy.h"
#include "school/installation.h"
#include "school/tables.h"

namespace ostrel::fuzzing {
namespace {

namespace fs = std::filesystem;

// The listing is compared as one text, so a changed value, a changed order and a missing row all
// show as a difference. Rows without a grade get four fields, the others six.
template <class Row>
std::string listed(Store& store) {
  std::string all;
  for (const Row& row : exports::definitions<Row>(store)) {
    all += fmt::format("{}|{}|{}|{}", row.uvcode.str(), row.name.str(), row.cr_no.str(), row.mark.str());
    if constexpr (requires { row.grade; }) all += fmt::format("|{}|{}", row.grade, row.sem);
    all += '\n';
  }
  return all;
}

/// Every cell, as the screen shows the source before and after the import.
void show(const DbfTable& table) {
  for (int row = 0; row < table.size(); ++row)
    for (int column = 0; column < std::ssize(table.fields()); ++column) (void)table.get(row, column);
}

// Two endings are accepted: the import leaves one definition for each source row, or a Failure
// leaves the earlier listing. Any other exception passes through to the harness.
template <class Row>
void import_into(const Path& file, std::vector<Row> earlier) {
  Store& store = office().store;
  // Rows of the previous input are still in the store. The known rows put in their place make a
  // half-done import visible.
  store.from<Row>().remove();
  store.insert_all(earlier);
  const std::string before = listed<Row>(store);
  try {
    DbfTable source(file);
    exports::check_source<Row>(source);
    show(source);
    source.reload();
    exports::import_definitions<Row>(store, source);
    show(source);
    const std::vector<Row> rows = exports::definitions<Row>(store);
    // The import replaces and does not add: a source of 3 rows over the 2 earlier ones must leave
    // 3 definitions, not 5.
    if (std::ssize(rows) != source.size()) std::abort();
    (void)exports::definition_faults(rows);
  } catch (const Failure&) {
    if (listed<Row>(store) != before) std::abort();
  }
}

using Listing = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

/// Every file of the working folder but the archive and what libFuzzer itself keeps there.
Listing listing(const Path& archive) {
  Listing files;
  for (auto entry = fs::recursive_directory_iterator("."); entry != fs::recursive_directory_iterator();
       ++entry) {
    // Turns "./corpus" into "corpus", the form that the comparisons below expect.
    const Path path = entry->path().lexically_normal();
    if (path == "corpus" || path == "log" || path == "seeds.log") entry.disable_recursion_pending();
    // The archive is left out only if its path is absolute and normal, since the paths are
    // compared as written.
    if (entry->is_regular_file() && fs::absolute(path) != archive && path.parent_path() != "corpus" &&
        path != "log")
      files[path.string()] = {entry->file_size(), entry->last_write_time()};
  }
  return files;
}

/// Names the files that differ, so that a finding says where the backup wrote.
void check_same(const Listing& now, const Listing& before) {
  if (now == before) return;
  // Finds new and changed files; contains() is asked first because at() throws for a new name.
  // Vanished files need the second loop.
  for (const auto& [name, stamp] : now)
    if (!before.contains(name) || before.at(name) != stamp)
      std::fprintf(stderr, "written: %s\n", name.c_str());
  for (const auto& [name, stamp] : before)
    if (!now.contains(name)) std::fprintf(stderr, "removed: %s\n", name.c_str());
  std::abort();
}

/// The bytes of one member, read through its checksum.
std::optional<std::string> member(zip_t* archive, const char* name) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive, name, 0), zip_fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  char chunk[1 << 14];
  // Reads on until 0, the end of the member, where libzip compares the checksum. A negative size
  // is an error, so a damaged member counts as a missing one.
  while (const zip_int64_t size = zip_fread(entry.get(), chunk, sizeof chunk)) {
    if (size < 0) return std::nullopt;
    bytes.append(chunk, size);
  }
  return bytes;
}

/// The archive that a backup has written holds the day's data whole.
void check_written(const Path& archive) {
  int code = 0;
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code), zip_discard);
  if (!zip) std::abort();
  const auto note = member(zip.get(), "data/note.txt");
  const auto store = member(zip.get(), "data/ostrel.db");
  if (!note || *note != read_file(office().app_root / "data" / "note.txt") || !store) std::abort();
  // check_integrity takes a file name, so the member's bytes go to disk first.
  replace_file("restored.db", *store);
  must_succeed([] { check_integrity("restored.db"); });
  fs::remove("restored.db");
}

// Works on a copy, so that nothing done in opening the database touches the input. Only a Failure
// means unsound; other exceptions pass on.
bool passes_check(const Path& file) {
  const Path copy = "checked.db";
  copy_over(file, copy);
  bool sound = true;
  try {
    check_integrity(copy);
  } catch (const Failure&) {
    sound = false;
  }
  // SQLite keeps these files beside a database, and one left over would be taken as part of the
  // next input's copy. Removing a file that does not exist is no error.
  for (const char* beside : {"", "-wal", "-shm", "-journal"}) fs::remove(copy.string() + beside);
  return sound;
}

}  // namespace

void use_definitions(const Path& file) {
  import_into<Uvcode>(file, {{.uvcode = "03", .name = "操行", .cr_no = "A2", .grade = 1, .sem = 1},
                             {.uvcode = "04", .name = "國文", .cr_no = "30101", .grade = 1, .sem = 2}});
  import_into<Uvcodes>(file, {{.uvcode = "03", .name = "數學", .cr_no = "30102"}});
}

// The input plays an archive that is already there when the day's backup is made into it.
void use_archive(const Path& file) {
  const Path archive = office().app_root / "backup" / "1151229.zip";
  // The seeds hold 舊的 under this name, so a backup that kept the old member would fail the
  // comparison in check_written.
  replace_file(office().app_root / "data" / "note.txt", "第一學期");
  fs::create_directories(archive.parent_path());
  copy_over(file, archive);
  // Taken once the note and the archive are in place, so that a later difference can only come
  // from the backup.
  const Listing before = listing(archive);
  try {
    maintenance::back_up_data(office(), "data", archive, [](double done) {
      if (done < 0 || done > 1) std::abort();
    });
  } catch (const Failure&) {
    if (read_file(archive) != read_file(file)) std::abort();
    check_same(listing(archive), before);
    return;
  }
  check_same(listing(archive), before);
  check_written(archive);
}

void use_restored_store(const Path& file) {
  const Path root = "restored";
  // A static initializer runs once in the process, so later inputs reuse the folders and settings
  // and change only the store.
  static const bool laid_out = [&] {
    lay_out_installation(root);
    Settings(settings_file(root)).set_all(starting_settings());
    return true;
  }();
  (void)laid_out;
  // SQLite would apply a leftover log or journal to the new database, so they go before the copy.
  for (const char* kept : {"ostrel.db", "ostrel.db-wal", "ostrel.db-shm", "ostrel.db-journal"})
    fs::remove(root / "data" / kept);
  copy_over(file, root / "data" / "ostrel.db");
  const bool sound = passes_check(file);
  try {
    Office restored(root, silent_clerk());
    // Reached only when Office has opened the store. The reverse is allowed: Office may refuse a
    // file that passed the check.
    if (!sound) std::abort();
    Store server(":memory:", catalog());
    copy_store(restored.store, server);
  } catch (const Failure&) {
  }
}

void write_store_seeds(std::string_view reader, const Path& folder) {
  if (reader == "definitions") {
    (void)write_dbf(
        std::vector<Uvcode>{{.uvcode = "05", .name = "國文二上", .cr_no = "30101", .grade = 2, .sem = 1},
                            {.uvcode = "77", .cr_no = "A2", .grade = 5, .sem = 2, .mark = "*"}},
        folder / "uvcode.dbf");
    (void)write_dbf(std::vector<Uvcodes>{{.uvcode = "08", .name = "數學", .cr_no = "30102", .mark = "A"},
                                         {.uvcode = "09", .cr_no = "ZZZ01"}},
                    folder / "uvcds.dbf");
  } else if (reader == "archive") {
    replace_file(office().app_root / "data" / "note.txt", "舊的");
    maintenance::back_up_data(office(), "data", folder / "1151228.zip");
    // Members that an extraction would put outside its folder, a folder, a member stored as it is and an
    // enciphered one, all of which a backup keeps as they are.
    zip_t* archive = zip_open((folder / "named.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip reads the buffer only in zip_close, so it has to live until then. The size leaves out
    // the closing zero: two characters make 6 bytes of UTF-8, and sizeof gives 7.
    static constexpr char text[] = "舊的";
    for (const char* name : {"../../outside.txt", "/tmp/absolute.txt", "data/note.txt", "stored", "secret"})
      zip_file_add(archive, name, zip_source_buffer(archive, text, sizeof text - 1, 0), ZIP_FL_ENC_UTF_8);
    zip_dir_add(archive, "data/old/", ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(archive, zip_name_locate(archive, "stored", 0), ZIP_CM_STORE, 0);
    (void)zip_file_set_encryption(archive, zip_name_locate(archive, "secret", 0), ZIP_EM_TRAD_PKWARE, "1234");
    zip_set_archive_comment(archive, "備份", sizeof "備份" - 1);
    if (zip_close(archive) != 0) std::abort();
  } else if (reader == "store") {
    back_up_store(office().store, folder / "backup.db");
  }
}

}  // namespace ostrel::fuzzing
