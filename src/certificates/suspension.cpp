/*
 * Fills the suspension certificate from one change record of a student. print_sprove finds the
 * template, lets chosen_change settle which record is meant, and has suspension_of work out
 * semester and periods from the record's date. The remaining functions turn codes, dates and
 * numbers into the words that go into the cells. What can't be printed ends in a Failure before
 * the workbook is opened, while an unknown code is printed as a placeholder.
 */
#include "certificates/suspension.h"

#include "framework/utility/documents.h"
#include "framework/utility/numerals.h"
#include "platform/files/paths.h"

namespace ostrel::certificates {
namespace {

// The dashes match the width of the number in words: 31 is 三十一, three characters of two bytes, so
// six dashes.
std::string dashes_as(int number) {
  return std::string(Text(NTCONVERT1(number)).width(), '-');
}

/// "機械" and "機械科" both give 機械科.
Text department_text(Store& store, const Text& code) {
  const auto department = store.from<Deptno>().where(&Deptno::dp_no, code).first();
  if (!department) return "??????";
  const Text name = department->dp_name.trimmed();
  return name.str().ends_with("科") ? name : Text(name + "科");
}

Text change_text(Store& store, const Text& code) {
  const auto change = store.from<Ecode>().where(&Ecode::code, code).first();
  return change ? change->name.trimmed() : Text("查無代碼");
}

/// As the other certificates number theirs, the number itself left for the office to write in.
std::string certificate_number_line(const Settings& settings, Date today) {
  // Two bytes hold one Chinese character of the stored word.
  const Text word = settings.get(setting::s_ttle3c).trimmed().left(2);
  return fmt::format("（{}）{}休證字第　　　　　號", today.roc_year(), word.str());
}

}  // namespace

std::string spelled_date(int year, int month, int day) {
  return fmt::format("{}年{}月{}日", NTCONVERT1(year), NTCONVERT1(month), NTCONVERT1(day));
}

std::string spelled_date(Date date) {
  return spelled_date(date.roc_year(), date.month(), date.day());
}

// Years are counted in the ROC calendar. A start on 15 September 95 falls in semester 一 and ends
// on 31 July 96; one on 3 March 95 falls in 二 and ends on 31 January 96.
Suspension suspension_of(Date start, const Text& change_code) {
  const int year = start.roc_year(), month = start.month();
  Suspension suspension{.start = start};
  if (month >= 2 && month <= 7) {
    suspension.semester = "二";
    suspension.end = Date::roc(year + 1, 1, 31);
  } else {
    suspension.semester = "一";
    // January still belongs to the semester that began the August before, so its July lies in the
    // same year: 10 January 95 ends on 31 July 95.
    suspension.end = Date::roc(month == 1 ? year : year + 1, 7, 31);
  }
  const Date end = suspension.end;
  if (change_code.trimmed() == "346") {
    // For a start on 15 September 95 this gives 15 July 96 to 31 July 97. The end's month is
    // January or July, both of 31 days, so the start's day exists in it.
    suspension.second_from = spelled_date(end.roc_year(), end.month(), start.day());
    suspension.second_to = spelled_date(end.roc_year() + 1, end.month(), end.day());
  } else {
    const std::string blank =
        fmt::format("{}年{}月{}日", dashes_as(end.roc_year()), dashes_as(end.month()), dashes_as(end.day()));
    suspension.second_from = suspension.second_to = blank;
  }
  return suspension;
}

Stue chosen_change(Office& office, const Text& number) {
  const std::vector<Stue> changes =
      office.store.from<Stue>().where(&Stue::c_non, number.trimmed()).order_by(Stue::by_number()).all();
  // A blank number is refused even if the query found records under it.
  if (number.blank() || changes.empty()) throw Failure(fmt::format("查無該學號:{}", number.str()));
  // Stops one short of the end: with three records there are at most two questions, and two
  // refusals give the third. With a single record nothing is asked.
  for (std::size_t at = 0; at + 1 < changes.size(); ++at) {
    const Stue& change = changes[at];
    if (office.clerk.ask(fmt::format("該筆資料的異動日期為({}),異動代碼為({}),下一筆請按<否>",
                                     change.c_edate.text(), padded(change, &Stue::c_eno)),
                         Icon::information))
      return change;
  }
  return changes.back();
}

void print_sprove(Office& office, const Text& number) {
  office.settings.reload();
  const auto file = find_resource(office.app_root, "templates", "sprove.xml");
  // Tested before the clerk is asked anything, so that a missing template costs no answers.
  if (!file) throw Failure("找不到範本 sprove.xml");
  const Stue change = chosen_change(office, number);
  // suspension_of reads year and month from the date, so a blank one must not get that far.
  if (change.c_edate.blank())
    throw Failure(
        fmt::format("學號 {} 的這筆異動資料沒有異動日期，無法計算休學期間。", number.trimmed().str()));
  const Suspension suspension = suspension_of(change.c_edate, change.c_eno);
  const Text department = department_text(office.store, change.c_deptn);
  const std::string grade = NTCONVERT1(change.c_graden.number());
  const std::string term = fmt::format("{}{}年級第{}學期", department.str(), grade, suspension.semester);
  const Date today = office.today();
  Workbook book = read_template(*file);
  Sheet& sheet = book.sheet("sheet1");
  book.rename(sheet, "休學證明書");
  const auto put = [&](const char* cell, const std::string& text) { sheet.set(cell, Text(text)); };
  // Name, department and grade come from the change record, as they stood there, and not from the
  // student's present registry record.
  put("D2", change.c_namen.str());
  put("M2", department.str());
  put("T2", grade);
  put("X2", suspension.semester);
  put("E3", change_text(office.store, change.c_eno).str());
  put("R3", "自" + spelled_date(suspension.start));
  put("A4", spelled_date(suspension.end));
  put("A1", office.settings.get(setting::s_ttl).trimmed().str() + "\n休　學　證　明　書");
  const std::string number_line = certificate_number_line(office.settings, today);
  put("A5", number_line);
  put("A12", "中華民國" + spelled_date(today));
  // From here on the sheet repeats the details in a second part, so a change to a value above
  // usually has its counterpart below.
  put("H15", std::to_string(today.roc_year()));
  put("A16", number_line);
  put("E20", change.c_non.str());
  put("R20", change.c_namen.str());
  put("E21", "自" + spelled_date(suspension.start) + "起");
  put("E22", "至" + spelled_date(suspension.end) + "迄");
  put("E23", term);
  put("E24", "自" + suspension.second_from + "起");
  put("E25", "至" + suspension.second_to + "迄");
  put("E26", term);
  put("E27", spelled_date(today));
  hand_over(office, book, "休學證明書");
}

}  // namespace ostrel::certificates
