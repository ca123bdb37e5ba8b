/*
 * Counts classes, students, graduates and repeaters per department and writes them into a
 * template, one row each plus a total. overview_one picks the SheetMap, calls count_overview_one
 * and lays out the rows. The counting walks this year's roster for enrolled students and last
 * year's for graduates and repeaters, adding to the same DepartmentOverview. Members who lack data
 * go into one Warnings, told to the clerk at the end.
 */
#include "statistics/overview_one.h"

#include "framework/utility/documents.h"

namespace ostrel::statistics {
namespace {

/// Where a sheet takes a department's counts; 0 where it has no such cells.
struct SheetMap {
  const char* name;
  int classes, class_total, enrolled, enrolled_total, extended_study, graduates, graduate_total, repeaters,
      repeater_total, approved;
  int nature, year, date;
};

// write_pairs finds the total columns itself, six to the right of the first pair: 15 leads to 21
// and 31 to 37. The totals listed here must agree with that.
constexpr SheetMap day_sheet{"calstu1", 8, 11, 15, 21, 23, 26, 28, 31, 37, 0, 7, 16, 38};
constexpr SheetMap continuing_sheet{"calstu1B", 9, 12, 15, 21, 0, 24, 26, 29, 0, 7, 8, 17, 34};
// Places in the template before rows are added; with three departments the total lands in row 10 +
// 3 = 13 and the date in 22 + 3 - 1 = 24.
constexpr int first_row = 10, date_row = 22;

// The ranges differ by format: 233 marks a repeater in the day format but not in the continuing
// one, 153 the other way round. A missing change record means no repeater. The digit test must
// come before stoi, which throws on text that does not start with a number.
bool is_repeater(SchoolFormat format, const Stue* first) {
  if (!first || !all_digits(first->c_eno)) return false;
  const int code = std::stoi(first->c_eno.str());
  return format == SchoolFormat::day ? code >= 231 && code <= 234 : code >= 151 && code <= 155;
}

bool in_extended_study(const Studata& registry) {
  return registry.st_neano == "235" || registry.st_neano == "236";
}

// Guards the arrays, which have three slots indexed by grade - 1; grade 0 or 4 would fall outside.
bool has_column(int grade) {
  return grade >= 1 && grade <= 3;
}

void count_this_year(DepartmentOverview& overview, const YearRoster& roster, SchoolFormat format,
                     Warnings& missing) {
  for (const Scou& member : roster.of(overview.department)) {
    if (!roster.enrolled(member)) continue;
    const std::optional<Counted> found = person_of(roster, member, missing);
    if (!found || !has_sex(member, *found->person, missing)) continue;
    const int sex = found->person->p_sex - 1, grade = member.sc_no.grade();
    // Tested before the grade, so a day student in extended study is counted there alone, whatever
    // the grade.
    if (format == SchoolFormat::day && in_extended_study(*found->registry))
      ++overview.extended_study[sex];
    else if (has_column(grade))
      ++overview.enrolled[grade - 1][sex];
  }
}

void count_last_year(DepartmentOverview& overview, const YearRoster& roster, const OverviewCount& count,
                     Warnings& missing) {
  for (const Scou& member : roster.of(overview.department)) {
    if (member.has_left()) continue;
    const std::optional<Counted> found = person_of(roster, member, missing);
    if (!found || !has_sex(member, *found->person, missing)) continue;
    const int sex = found->person->p_sex - 1, grade = member.sc_no.grade();
    // Repeaters are taken out before graduates, so a grade 3 repeater is not counted as a graduate
    // too. A repeater outside grades 1 to 3 is counted as neither.
    if (is_repeater(count.format, roster.first_change(member.sc_stno))) {
      if (has_column(grade)) ++overview.repeaters[grade - 1][sex];
    } else if (grade == 3 && !found->registry->has_left(count.leaving_digit)) {
      ++overview.graduates[sex];
    }
  }
}

int sum(const BySex& counts) {
  return counts[0] + counts[1];
}

DepartmentOverview& operator+=(DepartmentOverview& total, const DepartmentOverview& more) {
  for (int grade = 0; grade < 3; ++grade) {
    total.classes[grade] += more.classes[grade];
    for (int sex = 0; sex < 2; ++sex) {
      total.enrolled[grade][sex] += more.enrolled[grade][sex];
      total.repeaters[grade][sex] += more.repeaters[grade][sex];
    }
  }
  for (int sex = 0; sex < 2; ++sex) {
    total.extended_study[sex] += more.extended_study[sex];
    total.graduates[sex] += more.graduates[sex];
  }
  return total;
}

void write_pairs(Sheet& sheet, int row, int column, const ByGradeAndSex& counts) {
  BySex all{};
  for (int grade = 0; grade < 3; ++grade) {
    for (int sex = 0; sex < 2; ++sex) {
      // For column 15, grade index 1 and sex index 1 go to 15 + 2 + 1 = 18; the sums by sex follow
      // in 21 and 22.
      sheet.set(row, column + 2 * grade + sex, counts[grade][sex]);
      all[sex] += counts[grade][sex];
    }
  }
  sheet.set_row(row, column + 6, {all[0], all[1]});
}

void write_department(Sheet& sheet, const SheetMap& map, int row, const DepartmentOverview& overview) {
  sheet.set(row, 1, overview.department);
  sheet.set_row(row, map.classes, {overview.classes[0], overview.classes[1], overview.classes[2]});
  sheet.set(row, map.class_total, overview.classes[0] + overview.classes[1] + overview.classes[2]);
  write_pairs(sheet, row, map.enrolled, overview.enrolled);
  if (map.extended_study) {
    const BySex& extended = overview.extended_study;
    sheet.set_row(row, map.extended_study, {extended[0], extended[1], sum(extended)});
  }
  sheet.set_row(row, map.graduates, {overview.graduates[0], overview.graduates[1]});
  sheet.set(row, map.graduate_total, sum(overview.graduates));
  // Without total columns the pairs are written grade by grade: from column 29 they fill 29 to 34,
  // and the two sums that write_pairs would add are left out.
  if (map.repeater_total)
    write_pairs(sheet, row, map.repeaters, overview.repeaters);
  else
    for (int grade = 0; grade < 3; ++grade)
      sheet.set_row(row, map.repeaters + 2 * grade,
                    {overview.repeaters[grade][0], overview.repeaters[grade][1]});
}

/// A name that already ends in 科 does not get it twice.
std::string department_text(const std::string& code_and_name) {
  return code_and_name.ends_with("科") ? code_and_name : code_and_name + "科";
}

std::map<Text, std::string> department_texts(Store& store) {
  std::map<Text, std::string> texts;
  for (const Deptno& each : store.from<Deptno>().order_by(Deptno::by_code()).all())
    texts.try_emplace(each.dp_no, padded(each, &Deptno::dp_cno) + each.dp_name.trimmed().str());
  return texts;
}

}  // namespace

int DepartmentOverview::enrolled_students() const {
  int all = 0;
  for (const BySex& grade : enrolled) all += sum(grade);
  return all;
}

std::vector<DepartmentOverview> count_overview_one(Store& store, const OverviewCount& count,
                                                   Warnings& missing) {
  const std::vector<MarkedDepartment> departments =
      found(marked_departments(store, count.year, count.class_mark), marked_classes(count.class_mark));
  const YearRoster this_year(store, count.year, count.roster, departments);
  // For year 95 this is the second semester of 94, whatever semester count.roster names.
  const YearRoster last_year(store, count.year - 1, Semester::second, departments);
  const std::map<Text, std::string> texts = department_texts(store);

  std::vector<DepartmentOverview> overviews;
  for (const MarkedDepartment& department : departments) {
    // The reference stays valid because nothing else is appended during the pass; growing the
    // vector could leave it dangling.
    DepartmentOverview& overview =
        overviews.emplace_back(DepartmentOverview{.department = department.department});
    for (const Class& each : department.classes)
      if (has_column(each.cl_no.grade())) ++overview.classes[each.cl_no.grade() - 1];
    count_this_year(overview, this_year, count.format, missing);
    count_last_year(overview, last_year, count, missing);
    // Both counts look members up by the code in department, so the printed name may replace it
    // just now, not earlier. A code without a Deptno row prints as six spaces and 科.
    const auto text = texts.find(department.department);
    overview.department = department_text(text == texts.end() ? std::string(6, ' ') : text->second);
  }
  // Comes after the counting, so warnings from a dropped department still reach the clerk, while
  // its figures stay out of the total.
  std::erase_if(overviews, [](const DepartmentOverview& each) { return each.enrolled_students() == 0; });
  return overviews;
}

Workbook overview_one(Office& office, SchoolFormat format, const OverviewOptions& options) {
  const SheetMap& map = format == SchoolFormat::day ? day_sheet : continuing_sheet;
  Warnings missing;
  // The day format counts the first-semester roster; the continuing one follows the current term.
  const std::vector<DepartmentOverview> overviews =
      count_overview_one(office.store,
                         {.format = format,
                          .year = options.frame.year,
                          .class_mark = options.frame.class_mark,
                          .roster = format == SchoolFormat::day ? Semester::first : office.term.semester,
                          .leaving_digit = office.settings.get(setting::s_e_out)},
                         missing);

  Workbook book = from_template(office, map.name);
  Sheet& sheet = book.sheet();
  sheet.set(5, 2, options.frame.school_code);
  sheet.set(5, map.nature, options.nature);
  sheet.set(5, map.year, fmt::format("中華民國 {} 學年", options.frame.year));
  // With no departments one row is still kept, left unfilled, and the total goes to row 11.
  const int rows = std::max(1, static_cast<int>(overviews.size()));
  sheet.repeat_row(first_row, rows);
  DepartmentOverview total{.department = "合計"};
  for (int row = first_row; const DepartmentOverview& overview : overviews) {
    if (map.approved) sheet.set(row, map.approved, "核定");
    write_department(sheet, map, row++, overview);
    total += overview;
  }
  write_department(sheet, map, first_row + rows, total);
  sheet.set(date_row + rows - 1, map.date, date_line(options.frame.report_date));
  missing.tell(office.clerk, left_out);
  return book;
}

}  // namespace ostrel::statistics
