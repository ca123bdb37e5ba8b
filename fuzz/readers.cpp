#include <cstdlib>
#include <fstream>

#include "platform/files/dbf.h"
#include "platform/print/printout.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"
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
    {"xls", use_workbook}, {"xlsx", use_workbook}, {"template", use_template},
    {"dbf", use_table},    {"layout", use_layout}, {"settings", use_settings}};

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
