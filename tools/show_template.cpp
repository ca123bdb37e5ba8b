// show_template TEMPLATE.xml WORKBOOK.xlsx: writes a template, unfilled, as the program would.

#include <cstdio>

#include "platform/files/paths.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"

int main(int count, char** arguments) try {
  using namespace ostrel;
  if (count != 3) throw Failure("usage: show_template TEMPLATE.xml WORKBOOK.xlsx");
  write_xlsx(read_template(text_path(arguments[1])), text_path(arguments[2]));
} catch (const ostrel::Failure& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
