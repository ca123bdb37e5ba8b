/*
 * Tidies class names and marks, fills in homeroom teachers' codes by name, and lays classes out as
 * a one-sheet list; the first two save their edits themselves.
 */
#include "basic/class_table.h"

#include "platform/sheet/plain_list.h"
#include "school/queries.h"

namespace ostrel::basic {
namespace {

Text with_wide_blanks(const Text& name) {
  std::string tidy = name.str();
  // Searches anew after each swap: three blanks become one full-width blank and one plain.
  for (std::size_t at; (at = tidy.find("  ")) != tidy.npos;) tidy.replace(at, 2, "　");
  return tidy;
}

}  // namespace

void tidy_class_names(Store& store, Term term) {
  auto classes = store.from<Class>().edit();
  for (Class& each : classes) {
    each.cl_name = with_wide_blanks(each.cl_name);
    if (each.cl_no.in(term)) each.cl_mark1 = "A";
  }
  classes.save();
}

int fill_homeroom_codes(Store& store, std::vector<Class> classes) {
  std::map<Text, Text> codes;
  // The teachers come sorted by code and try_emplace keeps the first entry for a name, so later
  // namesakes are ignored.
  for (const Sir& teacher : store.from<Sir>().order_by(Sir::by_code()).all())
    codes.try_emplace(teacher.sr_name.trimmed(), teacher.sr_no);

  Edits edits(store, std::move(classes));
  int changed = 0;
  for (Class& each : edits) {
    const auto code = codes.find(each.cl_sir.trimmed());
    // exchange yields the old code, so a class that already has the right one adds 0.
    if (!each.cl_sir.blank() && code != codes.end())
      changed += std::exchange(each.cl_sirno, code->second) != code->second;
  }
  edits.save();
  return changed;
}

Workbook class_list_workbook(const std::vector<Class>& classes) {
  Workbook book;
  Sheet& sheet = book.sheet();
  sheet.set_font("細明體", 9);
  sheet.set_row(1, 1, {"代碼", "班級名稱", "頁次"});
  for (int row = 2; const Class& each : classes)
    sheet.set_row(row++, 1, {each.cl_no, each.cl_name, each.t_page});
  dress_as_list(sheet);
  return book;
}

}  // namespace ostrel::basic
