/*
 * Builds the registration records of the entrance test from the walked members and the choices
 * held in a TechnicalCollegeRun. technical_college_values makes the same 23 texts for both
 * formats; only technical_college_table decides whether they become separate fields or one comma
 * record. Layout, headings and values are matched by position and must be changed together.
 */
#include "exports/technical_college.h"

namespace ostrel::exports {
namespace {

/// Trimmed and filled with leading zeros to three: "7" is "007", a blank "000".
Text three_digit_seat(const Text& seat) {
  // The size test keeps the unsigned subtraction from wrapping round. "12" becomes "012", and a
  // seat longer than three characters is left uncut.
  const std::string trimmed = seat.trimmed().str();
  return Text(std::string(trimmed.size() < 3 ? 3 - trimmed.size() : 0, '0') + trimmed);
}

std::map<Text, Text> codes_42(Store& store) {
  std::map<Text, Text> codes;
  // Keys are trimmed here and again at the lookup in technical_college_table; both sides must stay
  // alike or no department would match.
  for (const Deptno& each : store.from<Deptno>().all()) codes.emplace(each.dp_no.trimmed(), each.code42);
  return codes;
}

}  // namespace

Text default_system(int division) {
  switch (division) {
    case 1:
    case 3: return "1";
    case 4: return "3";
    case 5:
    case 6: return "4";
    default: return "5";
  }
}

std::string technical_college_check(const TechnicalCollegeRun& run) {
  // Reports only the first empty box. The other boxes are not checked and may go out blank.
  if (run.school_code.blank()) return "請填上學校代碼";
  if (run.school_kind.blank()) return "請填上學校性質";
  return {};
}

const Layout& technical_college_layout() {
  static const Layout layout{3, 3, 10, 6, 20, 1, 3, 60, 15, 15, 20, 15, 1, 4, 3, 1, 1, 3, 1, 1, 1, 2, 2};
  return layout;
}

std::vector<Text> technical_college_values(const ExportMember& student, const TechnicalCollegeRun& run,
                                           const std::optional<Text>& code42, ShortenedYears& years) {
  static const Perdata none;
  const Perdata& personal = student.personal ? *student.personal : none;
  const Text number = student.member.sc_stno;
  // The graduation date is June of the year after the school year begins: school year 113 passes
  // 114 to two_digit_year and adds "06".
  return {run.with_class_serial ? Text(class_serial_text(student.home.t_page)) : Text(),
          three_digit_seat(student.member.sc_clno),
          personal.p_id.trimmed(),
          Text(years.birth_date(personal.p_birth, number, personal.p_name)),
          personal.p_name.trimmed(),
          Text(sex_digit(student.personal)),
          either(personal.zip1, personal.zip2),
          either(personal.p_add, personal.p_padd),
          Text(telephone_text(either(personal.p_tel, personal.p_ptel))),
          Text(),
          personal.p_pname.trimmed(),
          Text(telephone_text(either(personal.p_ptel, personal.p_tel))),
          "1",
          Text(two_digit_year(run.school_year + 1) + "06"),
          run.school_code.trimmed(),
          run.school_kind.trimmed(),
          run.system.trimmed(),
          code42 ? code42->trimmed() : Text("???"),
          "N",
          "N",
          "Y",
          run.area.trimmed(),
          run.subject_group.trimmed()};
}

MemoryTable technical_college_table(Store& store, const ExportWalk& walk, const TechnicalCollegeRun& run,
                                    ShortenedYears& years) {
  const Layout& plain = technical_college_layout();
  static const Headings headings{"班級代碼", "座號",     "身分證號", "出生日期", "姓名",     "性別",
                                 "郵遞區號", "地址",     "電話",     "行動電話", "家長姓名", "家長電話",
                                 "第13欄",   "畢業年月", "學校代碼", "學校性質", "學制",     "科別代碼",
                                 "第19欄",   "第20欄",   "第21欄",   "考區代碼", "類科代碼"};
  MemoryTable table = work_table("tmp", run.commas ? comma_layout(plain) : plain, headings);
  const std::map<Text, Text> codes = codes_42(store);
  for (const ExportMember& student : walk.members()) {
    const auto code = codes.find(student.home.cl_no.department().trimmed());
    const std::vector<Text> values = technical_college_values(
        student, run, code == codes.end() ? std::nullopt : std::optional<Text>(code->second), years);
    if (run.commas) {
      // comma_record takes the plain widths, although the table itself was made with the comma
      // layout. This test must agree with the one that chose the layout above.
      table.add(comma_record(values, plain));
    } else {
      table.add({values.begin(), values.end()});
    }
  }
  return table;
}

}  // namespace ostrel::exports
