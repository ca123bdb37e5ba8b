/*
 * Counts the marked classes of a school year and their first-semester members, then writes the
 * figures into one block of the `calstu2s` template. The count joins members to personal data for
 * the sex; those it cannot place are collected as warnings, which go to the clerk once the sheet
 * is filled.
 */
#include "statistics/special_classes.h"

#include "framework/utility/documents.h"

namespace ostrel::statistics {

SpecialClasses count_special_classes(Store& store, int year, const Text& mark, Warnings& unknown) {
  const std::vector<MarkedDepartment> departments =
      found(marked_departments(store, year, mark), marked_classes(mark));
  std::vector<Class> classes;
  // Only grades 1 to 3 pass, because grade - 1 indexes arrays of three below.
  for (const MarkedDepartment& department : departments)
    for (const Class& each : department.classes)
      if (each.cl_no.grade() >= 1 && each.cl_no.grade() <= 3) classes.push_back(each);

  const std::vector<Scou> members = memberships(store, Semester::first)
                                        .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                                        .order_by(Scou::by_seat())
                                        .all();
  std::map<Text, Perdata> people;
  for (Perdata& person :
       store.where(&Perdata::p_no, one_of(members, &Scou::sc_stno)).order_by(Perdata::by_number()).all())
    people.try_emplace(person.p_no, std::move(person));

  SpecialClasses counts;
  for (const Class& each : classes) ++counts.classes[each.cl_no.grade() - 1];
  for (const Scou& member : members) {
    const auto person = people.find(member.sc_stno);
    const int sex = person == people.end() ? 0 : person->second.p_sex;
    // A member without personal data has sex 0 and falls through to the warning. `sex - 1` needs
    // the two codes to be 1 and 2.
    if (sex == sex_code::male || sex == sex_code::female) {
      ++counts.students[member.sc_no.grade() - 1][sex - 1];
      continue;
    }
    unknown.add(fmt::format("不能判定學號{}{}的性別", padded(member, &Scou::sc_stno),
                            person == people.end() ? "" : person->second.p_name.trimmed().str()));
  }
  return counts;
}

Workbook special_class_overview(Office& office, const SpecialOptions& options) {
  Warnings unknown;
  const SpecialClasses counts =
      count_special_classes(office.store, options.frame.year, options.frame.class_mark, unknown);
  Workbook book = from_template(office, "calstu2s");
  Sheet& sheet = book.sheet();
  // The blocks lie five columns apart: kind 1 goes to column 12, kind 5 to 32, and a kind outside
  // the range to the nearer end.
  const int column = 12 + 5 * (std::clamp(options.kind, 1, 5) - 1);
  sheet.set(5, 17, fmt::format("中華民國 {} 學年", options.frame.year));
  // Class counts take rows 8 to 10; students take rows 14 to 19 in pairs, so grade index 2 with
  // sex index 1 lands on 19.
  for (int grade = 0; grade < 3; ++grade) {
    sheet.set(8 + grade, column, counts.classes[grade]);
    for (int sex = 0; sex < 2; ++sex) sheet.set(14 + 2 * grade + sex, column, counts.students[grade][sex]);
  }
  sheet.set(32, 36, date_line(options.frame.report_date));
  unknown.tell(office.clerk, left_out);
  return book;
}

}  // namespace ostrel::statistics
