/*
 * Counts classes by grade and size, and students by grade, sex and age, over the marked
 * departments together, and writes them into one template sheet. overview_two chooses a SheetMap,
 * has count_overview_two fill a single OverviewTwo, and writes from it. During the count, members
 * with a birth date also leave a detail row, and these rows become a second workbook on request.
 */
#include "statistics/overview_two.h"

#include "framework/utility/documents.h"
#include "platform/files/dbf_rows.h"
#include "statistics/age_buckets.h"

namespace ostrel::statistics {
namespace {

/// Where a sheet takes the counts; 0 where it has no such cells.
struct SheetMap {
  const char* name;
  // students and extended_study are first rows; ages is the number of age columns and age_step the
  // distance between them.
  int students, extended_study, age_step, ages;
  int year, date_row, date_column;
  bool heading;  ///< the school code and 性質
};

constexpr SheetMap day_sheet{"calstu2", 18, 26, 3, 9, 16, 29, 36, false};
constexpr SheetMap day_general{"calstu2p", 17, 0, 3, 9, 17, 39, 36, false};
constexpr SheetMap continuing_sheet{"calstu2B", 16, 0, 2, 15, 16, 25, 39, true};
// Shares the template of day_general, but puts the date one row higher and fills the heading.
constexpr SheetMap continuing_general{"calstu2p", 17, 0, 3, 9, 17, 38, 36, true};
constexpr int class_row = 8, class_column = 12, class_step = 5;

const SheetMap& map_of(SchoolFormat format, bool general_programme) {
  if (format == SchoolFormat::day) return general_programme ? day_general : day_sheet;
  return general_programme ? continuing_general : continuing_sheet;
}

void count_classes(OverviewTwo& overview, const MarkedDepartment& department) {
  for (const Class& each : department.classes) {
    const int grade = each.cl_no.grade();
    // The result of jugb less one is the size slot, so 1 lands in the first of the five columns
    // that write_sheet prints.
    if (grade >= 1 && grade <= 3) ++overview.classes[grade - 1][jugb(each.cl_numu) - 1];
  }
}

void count_members(OverviewTwo& overview, const YearRoster& roster, const MarkedDepartment& department,
                   const OverviewCount& count, int age_year, Warnings& missing) {
  const bool day = count.format == SchoolFormat::day;
  for (const Scou& member : roster.of(department.department)) {
    const std::optional<Counted> found = person_of(roster, member, missing);
    if (!found) continue;
    const Perdata& person = *found->person;
    // Without a birth date there is no age bucket, so the member is left out of the detail as well
    // as the counts.
    if (person.p_birth.blank()) {
      missing.add(fmt::format("學號：{}姓名：{}出生日期為空白，系統目前會忽略此項錯誤!",
                              padded(member, &Scou::sc_stno), person.p_name.trimmed()));
      continue;
    }
    const int bucket = day ? judgeyear(age_year, person.p_birth) : judgeyearB(age_year, person.p_birth);
    // Added before the enrolled test, so the detail also lists members who are left out of the
    // counts.
    overview.detail.push_back({.grade = member.sc_no.mid(6, 1),
                               .p_sex = std::to_string(person.p_sex % 10),
                               .sc_stno = member.sc_stno,
                               .sc_clno = member.sc_clno,
                               .p_name = person.p_name,
                               .p_birth = person.p_birth.text(),
                               .age_lev = age_text(bucket, !day)});
    if (!roster.enrolled(member) || !has_sex(member, person, missing)) continue;
    const int sex = person.p_sex - 1, grade = member.sc_no.grade();
    const Text& latest = found->registry->st_neano;
    // Extended study is tested first, so such a day student is not counted in a grade as well.
    // Buckets start at 1, hence the - 1 in the index.
    if (day && (latest == "235" || latest == "236"))
      ++overview.extended_study[sex][bucket - 1];
    else if (grade >= 1 && grade <= 3)
      ++overview.students[grade - 1][sex][bucket - 1];
  }
}

void write_ages(Sheet& sheet, const SheetMap& map, int row, const OverviewTwo::ByAge& counts) {
  std::vector<int> columns(map.ages);
  // Folds the 15 buckets into the sheet's columns, the last one taking the rest: with 9 columns
  // and a step of 3, counts[11] goes to index 8, column 10 + 24 = 34. With 15 columns nothing is
  // merged.
  for (int bucket = 0; bucket < 15; ++bucket) columns[std::min(bucket, map.ages - 1)] += counts[bucket];
  for (int bucket = 0; bucket < map.ages; ++bucket)
    sheet.set(row, 10 + map.age_step * bucket, columns[bucket]);
}

void write_sheet(Sheet& sheet, const SheetMap& map, const OverviewTwo& overview) {
  for (int grade = 0; grade < 3; ++grade) {
    for (int size = 0; size < 5; ++size)
      sheet.set(class_row + grade, class_column + class_step * size, overview.classes[grade][size]);
    // Each grade takes two rows, one per sex: from row 18, grade index 1 and sex index 0 give 18 +
    // 2 + 0 = 20.
    for (int sex = 0; sex < 2; ++sex)
      write_ages(sheet, map, map.students + 2 * grade + sex, overview.students[grade][sex]);
  }
  if (map.extended_study)
    for (int sex = 0; sex < 2; ++sex)
      write_ages(sheet, map, map.extended_study + sex, overview.extended_study[sex]);
}

}  // namespace

OverviewTwo count_overview_two(Store& store, const OverviewCount& count, int age_year, Warnings& missing) {
  const std::vector<MarkedDepartment> departments =
      found(marked_departments(store, count.year, count.class_mark), marked_classes(count.class_mark));
  const YearRoster roster(store, count.year, count.roster, departments);
  OverviewTwo overview;
  for (const MarkedDepartment& department : departments) {
    count_classes(overview, department);
    count_members(overview, roster, department, count, age_year, missing);
  }
  return overview;
}

OverviewTwoBooks overview_two(Office& office, SchoolFormat format, const OverviewTwoOptions& options) {
  const SheetMap& map = map_of(format, options.general_programme);
  Warnings missing;
  // Ages are worked out with today's ROC year, not with the school year chosen in the frame.
  OverviewTwo overview =
      count_overview_two(office.store,
                         {.format = format,
                          .year = options.frame.year,
                          .class_mark = options.frame.class_mark,
                          .roster = format == SchoolFormat::day ? Semester::first : office.term.semester},
                         office.today().roc_year(), missing);

  OverviewTwoBooks books{from_template(office, map.name), std::nullopt};
  Sheet& sheet = books.sheet.sheet();
  if (map.heading) {
    sheet.set(5, 2, options.frame.school_code);
    sheet.set(5, 7, options.nature);
  }
  sheet.set(5, map.year, fmt::format("中華民國 {} 學年", options.frame.year));
  write_sheet(sheet, map, overview);
  sheet.set(map.date_row, map.date_column, date_line(options.frame.report_date));
  missing.tell(office.clerk, left_out);

  if (options.detail) {
    const std::filesystem::path file = office.app_root / "clstu2.dbf";
    // The rows are moved out, so overview.detail must not be relied on after this. The workbook is
    // then read back from the file and so shows what the file holds.
    tell_losses(office.clerk, write_dbf(std::move(overview.detail), file));
    books.detail = workbook_of(DbfTable(file));
    // Seven columns, one for each field of a detail row.
    books.detail->sheet().fit_columns(1, 7);
  }
  return books;
}

}  // namespace ostrel::statistics
