#include <fstream>

#include <sqlite3.h>
#include <zlib.h>

#include "bench/bare_dbf.h"
#include "bench/harness.h"
#include "credits/failed_files.h"
#include "maintenance/backup_archive.h"
#include "maintenance/course_code_swap.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_merge.h"
#include "maintenance/portal_users.h"
#include "maintenance/purge.h"
#include "maintenance/reorganisation.h"
#include "maintenance/table_description.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/files/zip_archive.h"
#include "platform/store/backup.h"
#include "platform/store/snapshot.h"
#include "school/tables.h"

namespace ostrel::bench {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> copied = {"class",
                                         "scou",
                                         "scol",
                                         "perdata",
                                         "stusco",
                                         "studata",
                                         "scotab",
                                         "sltcor",
                                         "corse",
                                         "sir",
                                         maintenance::description_file};

/// An empty portal folder of the run's own, gone when the run is over.
struct PortalFolder {
  explicit PortalFolder(const Run& run) : path(run.root / "portal-bench") {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~PortalFolder() { fs::remove_all(path); }

  std::vector<std::pair<fs::path, std::string>> files() const {
    std::vector<std::pair<fs::path, std::string>> contents;
    for (const auto& entry : fs::directory_iterator(path))
      contents.emplace_back(entry.path(), read_file(entry.path()));
    return contents;
  }

  const fs::path path;
};

/// The floor reads each table with a statement of its own and writes its cells as they come, checked equal;
/// the description of the tables it writes as the job did.
void copy_everything(Run& run) {
  const PortalFolder portal(run);
  run.timed([&] { (void)maintenance::copy_to_portal(run.office, portal.path, copied); });
  std::vector<std::pair<const Schema*, fs::path>> copies;
  for (const std::string& table : copied) {
    if (table != maintenance::description_file)
      copies.emplace_back(&maintenance::store_table(run.store, table), portal.path / (table + ".dbf"));
  }
  floor_of_dbf_copies(run, copies);
  const std::string description = read_file(portal.path / "ostrel.dbf");
  run.floor([&] { std::ofstream(portal.path / "ostrel.bare", std::ios::binary) << description; });
}

void merge_unchanged(Run& run) {
  const PortalFolder portal(run);
  maintenance::UploadOptions options;
  options.term = run.office.term;
  for (int years_ago = 2; years_ago >= 0; --years_ago)
    options.entry_years.emplace_back(std::to_string(run.office.term.year - years_ago));
  std::vector<std::string> tables;
  for (const maintenance::MergeRule& rule : maintenance::merge_rules()) {
    tables.push_back(rule.table);
    options.ticked.insert(rule.table);
  }
  (void)maintenance::copy_to_portal(run.office, portal.path, tables);
  const auto ignore = [](const std::string&) {};
  (void)maintenance::upload_to_portal(run.office, portal.path, options, ignore);
  run.timed([&] { (void)maintenance::upload_to_portal(run.office, portal.path, options, ignore); });
  run.floor([&] {
    for (const auto& entry : fs::directory_iterator(portal.path)) (void)read_file(entry.path());
  });
}

/// Deflates the file as the archive does, with the check sum that a member carries, onto the end of `out`.
void deflate_file(const fs::path& file, std::ofstream& out) {
  z_stream stream{};
  deflateInit2(&stream, ZipArchive::level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::ifstream in(file, std::ios::binary);
  std::vector<char> input(1 << 20), output(1 << 20);
  uLong sum = crc32(0, nullptr, 0);
  int flush = Z_NO_FLUSH;
  while (flush != Z_FINISH) {
    in.read(input.data(), std::ssize(input));
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(in.gcount());
    sum = crc32(sum, stream.next_in, stream.avail_in);
    flush = in ? Z_NO_FLUSH : Z_FINISH;
    do {
      stream.next_out = reinterpret_cast<Bytef*>(output.data());
      stream.avail_out = static_cast<uInt>(output.size());
      deflate(&stream, flush);
      out.write(output.data(), std::ssize(output) - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  out.write(reinterpret_cast<const char*>(&sum), 4);
}

/// The members' bytes, one after the other, into a file of their own: the archive less its headers.
void pack_bare(const std::vector<fs::path>& files, const fs::path& archive) {
  std::ofstream out(archive, std::ios::binary);
  for (const fs::path& file : files) deflate_file(file, out);
}

/// Writes the rows of the SQLite file `from` into the empty store file `into` by the engine alone: the least
/// that a copy from another engine writes.
void insert_bare(const fs::path& from, const fs::path& into, const Catalog& catalog) {
  sqlite3* opened = nullptr;
  sqlite3_open(into.c_str(), &opened);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  std::string script = fmt::format("ATTACH '{}' AS source; BEGIN;", from.string());
  for (const Schema* table : catalog.tables)
    script += fmt::format(R"( INSERT INTO main."{0}" SELECT * FROM source."{0}";)", table->name);
  sqlite3_exec(database.get(), (script + " COMMIT;").c_str(), nullptr, nullptr, nullptr);
}

/// On SQLite against the engine's copy of the store and the compression of that copy and of the folder's
/// other files into one file, with their check sums; on PostgreSQL against the bare reads, the bare inserts
/// of the same rows into an SQLite file and the same compression. A run of the same day finds the day's
/// archive made, and has the same floor. Both are timed straight after a backup, whose archive a fresh run
/// removes, so that they differ in the day's archive alone.
void back_up_everything(Run& run, bool same_day) {
  const fs::path archive = run.root / "backup-bench.zip";
  const std::string source = path_text(run.root / "data") + "/*.*";
  fs::remove(archive);
  auto recording = std::exchange(run.store.on_statement, nullptr);
  maintenance::back_up_data(run.office, source, archive);
  run.store.on_statement = std::move(recording);
  if (!same_day) fs::remove(archive);
  run.timed([&] { maintenance::back_up_data(run.office, source, archive); });
  fs::remove(archive);
  const fs::path copy = private_temporary_file(".db"), rewritten = private_temporary_file(".db");
  std::vector<fs::path> packed{copy};
  for (const auto& file : maintenance::source_files(run.office, source))
    if (!file.name.starts_with("ostrel.db")) packed.push_back(file.path);
  const bool sqlite = run.store.back_up(path_text(copy));
  if (!sqlite) {
    back_up_store(run.store, copy);
    (void)Store(path_text(rewritten), run.store.catalog());
  }
  run.floor([&] {
    if (sqlite) {
      run.store.back_up(path_text(copy));
    } else {
      insert_bare(copy, rewritten, run.store.catalog());
    }
    pack_bare(packed, archive);
  });
  fs::remove(archive);
  fs::remove(copy);
  fs::remove(rewritten);
}

/// The cohorts that entered ten to eight years ago, whose numbers no student in school holds. The plan's
/// reads are left out of the floor, which is the bare deletes alone.
void purge_three_cohorts(Run& run) {
  const int year = run.office.term.year;
  const maintenance::PurgeOptions options{
      .first_characters = Text(fmt::format("{}{}{}", (year - 9) % 10, (year - 8) % 10, (year - 7) % 10)),
      .years = Text(year_digits(year - 9) + year_digits(year - 8) + year_digits(year - 7))};
  run.timed([&] {
    auto recording = std::exchange(run.store.on_statement, nullptr);
    const maintenance::PurgePlan plan = maintenance::plan_purge(run.office, options);
    run.store.on_statement = std::move(recording);
    (void)maintenance::purge(run.office, plan);
  });
}

/// The accounts of the school year's new cohort added to a copy of the school's portal folder, which holds
/// those of the two cohorts before it. The floor writes the patched table's bytes alone.
void add_the_new_cohort(Run& run) {
  const PortalFolder portal(run);
  fs::copy(run.root / "web", portal.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const int years_ago : {2, 1}) {
    (void)maintenance::add_portal_users(run.office, portal.path, run.office.term.year - years_ago,
                                        maintenance::Leavers::unregistered);
  }
  run.timed([&] {
    (void)maintenance::add_portal_users(run.office, portal.path, run.office.term.year,
                                        maintenance::Leavers::unregistered);
  });
  const auto files = portal.files();
  run.floor([&] {
    for (const auto& [file, bytes] : files)
      if (file.filename() == "usrtable.dbf") replace_file(fs::path(file).replace_extension(".bare"), bytes);
  });
}

/// One course of every grade-1 class takes its code of the old form in every table, so that the swap has
/// rows to change.
void swap_old_codes(Run& run) {
  const Text code = "30101", old = "301A1";
  run.store.where(&Scotab::ta_clno, code).set(&Scotab::ta_clno, old);
  run.store.where(&Sltcor::cr_no, code).set(&Sltcor::cr_no, old);
  run.store.where(&Stusco::d_clano, code).set(&Stusco::d_clano, old);
  run.store.where(&Recrslt::cr_no, code).set(&Recrslt::cr_no, old);
  run.keep_as_it_was(credits::failed_credit_file(run.office, credits::s_sour(run.office)));
  run.timed([&] { (void)maintenance::swap_course_codes(run.office); });
}

/// 資料重整 of the data folder: every table of the store reindexed and compacted, and the folder's .dbf
/// files packed. It changes no row, and compacting is done outside any transaction.
void reorganise_the_data(Run& run) {
  run.timed(
      [&] { (void)maintenance::reorganise_folder(run.office, run.root / "data", [](std::string_view) {}); });
}

const Job copy{"maintenance: copy every table whole to the portal", 3, copy_everything};
const Job merge{"maintenance: merge an unchanged term into the portal", 3, merge_unchanged};
/// The limit is that of SQLite's backup API; a server has none, and its rows are copied one by one.
const Job backup{"maintenance: back up the store and the data folder", 1.5,
                 [](Run& run) { back_up_everything(run, false); }, Job::Undo::rollback, 3};
const Job backup_again{"maintenance: back up the store and the data folder into the day's archive", 1.5,
                       [](Run& run) { back_up_everything(run, true); }, Job::Undo::rollback, 3};
const Job users{"maintenance: the new cohort's portal accounts", 3, add_the_new_cohort};
const Job swap{"maintenance: swap the old course codes", 3, swap_old_codes};
const Job reorganise{"maintenance: reorganise the data folder", 3, reorganise_the_data, Job::Undo::none};
const Job purge{"maintenance: purge three old cohorts", 3, purge_three_cohorts};

}  // namespace
}  // namespace ostrel::bench
