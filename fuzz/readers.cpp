#include <cstdlib>
#include <fstream>

#include <zip.h>

#include "platform/files/dbf.h"
#include "platform/print/printout.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"
#include "registry/new_student_files.h"
#include "school/settings.h"

// Feeds libFuzzer's bytes to the reader that OSTREL_READER names. A Failure is a reader's proper answer to
// bad input; anything else that it throws is a finding.
namespace ostrel {
namespace {

using Path = std::filesystem::path;

void use_workbook(const Path& file) {
  const Workbook book = read_workbook(file);
  for (int sheet = 1; sheet <= book.size(); ++sheet) book.sheet(sheet).text(1, 1);
}

/// A zip's checksums stop most mutations, so this puts the input into a sound workbook as its first sheet.
void use_worksheet(const Path& file) {
  std::filesystem::copy_file("sound.xlsx", "wrapped.xlsx", std::filesystem::copy_options::overwrite_existing);
  zip_t* archive = zip_open("wrapped.xlsx", 0, nullptr);
  const zip_int64_t entry = zip_file_add(archive, "xl/worksheets/sheet1.xml",
                                         zip_source_file(archive, file.c_str(), 0, -1), ZIP_FL_OVERWRITE);
  zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
  if (zip_close(archive) != 0) return zip_discard(archive);
  use_workbook("wrapped.xlsx");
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
    {"xls", use_workbook},        {"xlsx", use_workbook},
    {"worksheet", use_worksheet}, {"template", use_template},
    {"dbf", use_table},           {"layout", use_layout},
    {"settings", use_settings},   {"students", use_new_students}};

}  // namespace
}  // namespace ostrel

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
