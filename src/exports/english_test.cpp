/*
 * Fills the English test roster from the walk, one row for each student with personal data.
 * Department names are loaded into a map once, and `english_test_cells` then puts a row together
 * without going to the store.
 */
#include "exports/english_test.h"

namespace ostrel::exports {
std::string division_letter(int class_kind) {
  switch (class_kind) {
    case 1:
    case 3: return "日";
    case 2:
    case 4: return "夜";
    case 5:
    case 6: return "實";
    default: return "??";
  }
}

// The student must have personal data, as it is dereferenced unchecked; `english_test_roster`
// passes over those without.
std::vector<Value> english_test_cells(const ExportMember& student, const Text& department,
                                      const Text& school) {
  const Perdata& personal = *student.personal;
  const Date birth = personal.p_birth;
  // Grade and class are cut from fixed positions in this name, so they depend on how class names
  // are laid out.
  const Text& class_name = student.home.cl_name;
  return {personal.p_name,
          personal.p_id,
          birth.blank() ? Value(Text()) : Number(birth.roc_year()),
          birth.blank() ? Value(Text()) : Number(birth.month()),
          birth.blank() ? Value(Text()) : Number(birth.day()),
          personal.p_tel,
          personal.p_add,
          school.trimmed(),
          Text(division_letter(student.home.cl_kind)),
          department,
          class_name.mid(5, 2),
          class_name.mid(7, 2),
          student.member.sc_clno.trimmed()};
}

Workbook english_test_roster(Office& office, const ExportWalk& walk) {
  Workbook book = from_template(office, "css");
  Sheet& sheet = book.sheet();
  head_pages(office, sheet, "全民英檢名冊");
  std::map<Text, Text> departments;
  for (const Deptno& each : office.store.from<Deptno>().all()) departments.emplace(each.dp_no, each.dp_name);
  const Text school = office.settings.get(setting::s_ttle3c);
  for (int row = 2; const ExportMember& student : walk.members()) {
    // Skipped before `row` advances, so a student left out makes no empty row in the roster.
    if (!student.personal) continue;
    const auto department = departments.find(student.home.cl_no.department());
    sheet.set_row(
        row++, 2,
        english_test_cells(student, department == departments.end() ? Text() : department->second, school));
  }
  return book;
}

}  // namespace ostrel::exports
