/*
 * Builds the ability test registration as a table of fixed-width text records, one for each member
 * of the walk. `ability_test_check` looks at the typed codes, `ability_test_table` fetches the
 * identity codes and `ability_test_values` makes one record. Layout, headings and values are three
 * parallel lists of 17, so a field has to be changed at the same place in all of them.
 */
#include "exports/ability_test.h"

#include "platform/text/big5.h"

namespace ostrel::exports {

// Compares bytes with the ASCII ranges, so Chinese characters and full-width digits are refused.
bool is_unit_code(const Text& code) {
  const std::string_view text = code.view();
  return text.size() == 3 && std::ranges::all_of(text, [](char each) {
           return is_digit(each) || (each >= 'A' && each <= 'Z') || (each >= 'a' && each <= 'z');
         });
}

// The first box that fails decides the message, so the clerk is told of one at a time.
std::string ability_test_check(const AbilityTestRun& run) {
  if (!is_unit_code(run.unit_code)) return "請填上學校代碼";
  if (run.level.blank()) return "請填上類科代碼";
  if (run.area.blank()) return "請填上考區代碼";
  return {};
}

// Blanks inside the code are dropped as well as those around it: "A 1" counts as 2 and is too
// short for 3.
std::string too_short(const Text& code, int least) {
  std::string text = code.str();
  std::erase(text, ' ');
  return big5::width(text) < least ? fmt::format("代碼不得小於{}碼", least) : std::string();
}

// Cutting and then padding makes the seat exactly two characters, so three for the unit code,
// three for the serial and two for the seat fill the first field's 8.
Text registration_number(const Text& unit_code, const Class& home, const Text& seat) {
  return unit_code.str() + class_serial_text(home.t_page) + two_digit_seat(seat).left(2).padded(2);
}

const Layout& ability_test_layout() {
  static const Layout layout{8, 12, 1, 10, 6, 74, 12, 3, 74, 10, 3, 2, 1, 3, 1, 20, 12};
  return layout;
}

std::vector<Text> ability_test_values(const ExportMember& student, const Text& identity,
                                      const AbilityTestRun& run, ShortenedYears& years) {
  // Stands in for a student without personal data, who still gets a record, with those fields
  // blank.
  static const Perdata none;
  const Perdata& personal = student.personal ? *student.personal : none;
  // Either address stands in for the other when one is blank, so both fields are filled as soon as
  // one address is known. The parent's field prefers the parent's address, the other field the
  // student's own.
  const auto or_else = [](const Text& first, const Text& second) { return first.blank() ? second : first; };
  // The values follow the order of the layout. The graduation year is the one after the school
  // year: 93 gives "94". The low income field is "Y" only when the identity equals the code set
  // for the run.
  return {run.with_class_serial ? registration_number(run.unit_code, student.home, student.member.sc_clno)
                                : Text(),
          personal.p_name,
          Text(sex_digit(student.personal)),
          personal.p_id,
          Text(years.birth_date(personal.p_birth, student.member.sc_stno, personal.p_name)),
          or_else(personal.p_padd, personal.p_add),
          personal.p_pname,
          or_else(personal.zip1, personal.zip2),
          or_else(personal.p_add, personal.p_padd),
          Text(telephone_text(or_else(personal.p_ptel, personal.p_tel))),
          run.level,
          Text(two_digit_year(run.school_year + 1)),
          identity == run.low_income ? "Y" : "N",
          run.area,
          "1",
          Text(),
          Text()};
}

MemoryTable ability_test_table(Store& store, const ExportWalk& walk, const AbilityTestRun& run,
                               ShortenedYears& years) {
  static const Headings headings{"報名序號", "姓名",     "性別",   "身分證號", "出生日期", "家長地址",
                                 "家長姓名", "郵遞區號", "地址",   "家長電話", "學力代碼", "畢業年度",
                                 "低收入戶", "考區代碼", "第15欄", "第16欄",   "第17欄"};
  MemoryTable table = work_table("tmp", ability_test_layout(), headings);
  std::vector<Scou> members;
  for (const ExportMember& each : walk.members()) members.push_back(each.member);
  std::map<Text, Text> identities;
  // One query fetches the codes of all members, and only the two columns used, where asking inside
  // the loop would take a query for each student.
  for (const Studata& each : store.where(&Studata::st_no, one_of(members, &Scou::sc_stno))
                                 .only({&Studata::st_no, &Studata::st_entno2})
                                 .all())
    identities.emplace(each.st_no, each.st_entno2);
  for (const ExportMember& student : walk.members()) {
    const auto identity = identities.find(student.member.sc_stno);
    // A student without a registry record goes in with a blank identity and is not left out.
    const std::vector<Text> values =
        ability_test_values(student, identity == identities.end() ? Text() : identity->second, run, years);
    table.add({values.begin(), values.end()});
  }
  return table;
}

std::string ability_test_file_name(const Text& unit_code) {
  return "S" + unit_code.str() + ".dat";
}

}  // namespace ostrel::exports
