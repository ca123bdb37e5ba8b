#include <cstdlib>
#include <fstream>

#include <zip.h>

#include "office_readers.h"
#include "platform/files/dbf.h"
#include "platform/files/dbf_rows.h"
#include "platform/print/printout.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"
#include "registry/new_student_files.h"
#include "school/settings.h"

// Feeds libFuzzer's bytes to the reader that OSTREL_READER names. A Failure is a reader's proper answer to
// bad input; anything else that it throws is a finding.
namespace ostrel {

void fuzzing::copy_over(const Path& from, const Path& to) {
  std::error_code failed;
  while (!std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, failed))
    if (failed != std::errc::interrupted) throw std::filesystem::filesystem_error("copy", from, to, failed);
}

bool fuzzing::wrap_sheet(const Path& sheet, const Path& workbook) {
  if (workbook.has_parent_path()) std::filesystem::create_directories(workbook.parent_path());
  copy_over("sound.xlsx", workbook);
  zip_t* archive = zip_open(workbook.c_str(), 0, nullptr);
  const zip_int64_t entry = zip_file_add(archive, "xl/worksheets/sheet1.xml",
                                         zip_source_file(archive, sheet.c_str(), 0, -1), ZIP_FL_OVERWRITE);
  zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
  if (zip_close(archive) == 0) return true;
  zip_discard(archive);
  return false;
}

namespace {

using Path = std::filesystem::path;

void use_workbook(const Path& file) {
  const Workbook book = read_workbook(file);
  for (int sheet = 1; sheet <= book.size(); ++sheet) book.sheet(sheet).text(1, 1);
}

/// A zip's checksums stop most mutations, so the input goes into a sound workbook as its first sheet.
void use_worksheet(const Path& file) {
  if (fuzzing::wrap_sheet(file, "wrapped.xlsx")) use_workbook("wrapped.xlsx");
}

void use_template(const Path& file) {
  Workbook book = read_template(file);
  book.next_sheet("一").set(3, 2, "值");
  book.next_sheet("二");
}

void use_table(const Path& file) {
  DbfTable table(file);
  fixed_width_text(table);
  if (table.size() > 0) table.set(0, 0, Text("1"));
  table.append();
}

// clang-format off
/// A row of each kind of field that the imports read by name, one of them named in Chinese past the ten bytes
/// that a .dbf file keeps of a name.
struct Probe : Record {
  OSTREL_TABLE(Probe, "probe",
    (code,         ClassCode, 8),
    (name,         Text,      10),
    (score,        Number,    5, 1),
    (count,        int,       3),
    (born,         Date),
    (備註說明文字, Text,      60))
};
// clang-format on

/// Reads the rows by name, changes one, removes one and adds one, and finds just that in the file.
void use_records(const Path& file) {
  const std::vector<Probe> before = read_dbf<Probe>(file, IfMissing::skip);
  DbfEdits<Probe> edits(file, IfMissing::skip);
  if (!before.empty()) {
    edits.begin()->name = "王小明";
    edits.remove(*std::prev(edits.end()));
  }
  edits.add({.code = "15301111",
             .name = "陳大文",
             .score = 61,
             .born = Date::roc(99, 3, 4),
             .備註說明文字 = "補考"});
  (void)edits.save();
  const auto after = fuzzing::must_succeed([&] { return read_dbf<Probe>(file, IfMissing::skip); });
  if (after.size() != before.size() + (before.empty() ? 1 : 0)) std::abort();
}

void use_new_students(const Path& file) {
  registry::new_students_in_text(file);
}

void use_layout(const Path& file) {
  const Printout printout(read_layout(file), std::vector<PrintRow>(3));
  printout.texts(printout.page_count());
}

void use_settings(const Path& file) {
  Settings settings(file);
  settings.term();
  settings.set(setting::s_exam, 2);
}

const std::map<std::string_view, void (*)(const Path&)> readers{
    {"xls", use_workbook},
    {"xlsx", use_workbook},
    {"worksheet", use_worksheet},
    {"template", use_template},
    {"dbf", use_table},
    {"layout", use_layout},
    {"settings", use_settings},
    {"students", use_new_students},
    {"records", use_records},
    {"portal", fuzzing::use_portal_tables},
    {"credits", fuzzing::use_failed_credits},
    {"readings-xls", fuzzing::use_readings_xls},
    {"readings-sheet", fuzzing::use_readings_sheet},
    {"definitions", fuzzing::use_definitions},
    {"archive", fuzzing::use_archive},
    {"store", fuzzing::use_restored_store}};

void write_seeds(std::string_view reader, const Path& folder) {
  if (reader == "records") {
    (void)write_dbf(
        std::vector<Probe>{{.code = "15301111", .name = "林一", .score = 70, .born = Date::roc(98, 1, 2)},
                           {.code = "15301112", .name = "許功蓋", .count = 3, .備註說明文字 = "堃"}},
        folder / "records.dbf");
  }
  fuzzing::write_office_seeds(reader, folder);
  fuzzing::write_store_seeds(reader, folder);
}

}  // namespace
}  // namespace ostrel

/// With OSTREL_SEEDS naming a folder, the run writes there the sound inputs of its reader, and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("OSTREL_SEEDS")) {
    ostrel::write_seeds(std::getenv("OSTREL_READER"), folder);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  static const std::string reader = std::getenv("OSTREL_READER");
  const std::filesystem::path file = "input." + reader;
  std::ofstream(file, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
  try {
    ostrel::readers.at(reader)(file);
  } catch (const ostrel::Failure&) {
  }
  return 0;
}
