/*
 * Builds the fixed-width reader records for the library. library_table reads the department names
 * once, then has library_values make the texts of each walked member. Layout, headings and values
 * are matched by position alone, so a field added or moved in one must be changed in all three.
 */
#include "exports/library_file.h"

namespace ostrel::exports {
namespace {

Text sex_word(const Perdata* personal) {
  if (!personal) return {};
  // A code other than 1 or 2 gives a blank, as a missing personal row does.
  return personal->p_sex == 1 ? "男" : personal->p_sex == 2 ? "女" : "";
}

Text or_else(const Text& first, const Text& second) {
  return first.blank() ? second : first;
}

}  // namespace

const Layout& library_layout() {
  static const Layout layout{15, 15, 10, 20, 1, 2, 2, 2, 2, 8, 10, 2, 20, 20, 60};
  return layout;
}

std::vector<Text> library_values(const ExportMember& student, const Text& department,
                                 const BorrowingLevels& levels, ShortenedYears& years) {
  // Members without a personal row read their fields from this default row; sex_word gets the
  // pointer itself because it tests for null.
  static const Perdata none;
  const Perdata& personal = student.personal ? *student.personal : none;
  const ClassCode& code = student.home.cl_no;
  // A level typed as "3" is written as "03".
  return {student.member.sc_stno,
          personal.p_name.trimmed(),
          "日間部",
          department,
          code.mid(6, 1),
          student.home.cl_name.mid(7, 2),
          "0" + levels[0].left(1).padded(1),
          "0" + levels[1].left(1).padded(1),
          "0" + levels[2].left(1).padded(1),
          Text(years.slashed_birth_date(personal.p_birth, student.member.sc_stno, personal.p_name)),
          personal.p_id,
          sex_word(student.personal),
          Text(),
          or_else(personal.p_tel, personal.p_ptel),
          or_else(personal.p_add, personal.p_padd)};
}

MemoryTable library_table(Store& store, const ExportWalk& walk, const BorrowingLevels& levels,
                          ShortenedYears& years) {
  static const Headings headings{"學號",     "姓名",        "部別",        "科別",        "年級",
                                 "班級",     "借閱等級(1)", "借閱等級(2)", "借閱等級(3)", "出生日期",
                                 "身分證號", "性別",        "第13欄",      "電話",        "地址"};
  MemoryTable table = work_table("tmp", library_layout(), headings);
  std::map<Text, Text> departments;
  // emplace keeps the first name when a department number occurs twice.
  for (const Deptno& each : store.from<Deptno>().all()) departments.emplace(each.dp_no, each.dp_name);
  for (const ExportMember& student : walk.members()) {
    // A class whose department is not found still gives a record, with a blank department.
    const auto department = departments.find(student.home.cl_no.department());
    const std::vector<Text> values =
        library_values(student, department == departments.end() ? Text() : department->second, levels, years);
    table.add({values.begin(), values.end()});
  }
  return table;
}

}  // namespace ostrel::exports
