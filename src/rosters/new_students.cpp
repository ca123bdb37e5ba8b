/*
 * Selects a year's new students, then prints them on one of two paged rosters or writes them as an
 * upload file with its cover. `new_students` comes first: it finds the classes, walks their
 * first-semester members, drops those who fail the output's test and returns rows sorted by
 * department and student number. The sheets and the files are made from these rows. `xls_pages`
 * starts a sheet wherever the department changes, so rows in another order would split a
 * department over several sheets.
 */
#include "rosters/new_students.h"

#include "framework/utility/class_marks.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/wording.h"
#include "rosters/documents.h"
#include "rosters/efile_cover.h"
#include "rosters/members.h"
#include "rosters/paged_roster.h"
#include "rosters/special_identity.h"

namespace ostrel::rosters {
namespace {

/// Whether the output leaves the student out by the first digit of the latest change code.
bool fails_new_student_test(NewStudentOutput output, const Studata& student, const Text& s_e_out) {
  // Just the first character counts: a code starting with 2 fails for `day` but passes for
  // `continuing`, and a blank code passes everywhere.
  const Text digit = student.st_neano.left(1);
  switch (output) {
    case NewStudentOutput::day: return digit == "1" || digit == "2";
    case NewStudentOutput::continuing: return digit == "1";
    case NewStudentOutput::upload:
      // The upload follows the setting: 3 applies the `day` rule, 2 the `continuing` rule, and
      // with another value nobody is dropped.
      if (s_e_out == "3") return digit == "1" || digit == "2";
      if (s_e_out == "2") return digit == "1";
      return false;
  }
  return false;
}

Text county_code(const std::vector<County>& counties, const Text& junior_high) {
  // The start of the school's name is matched against the start of each county name. The first
  // county in list order wins, and no match gives a blank code. The caller skips blank names
  // beforehand.
  const Text start = junior_high.left(6);
  for (const County& each : counties)
    if (each.ct_name.starts_with(start)) return each.ct_no;
  return {};
}

// Dereferences both records, so `on_file` must have accepted the student. `ct_no` stays blank here
// and is filled in by `new_students`.
NewStudent row_for(const RosterStudent& student, const NewStudentRun& run, NewStudentOutput output) {
  const Studata& registry = *student.registry;
  const Perdata& personal = *student.personal;
  const bool upload = output == NewStudentOutput::upload;
  return {.dp_no = registry.st_dept,
          .st_no = student.member.sc_stno,
          .p_name = personal.p_name,
          .p_id = personal.p_id,
          .p_sex = personal.p_sex,
          .p_birth = personal.p_birth,
          .st_code = registry.st_code,
          .st_kbsch = registry.st_kbsch.left(upload ? 20 : 30),
          .category = special_identity_category(registry.st_entno1),
          .spc = spc_kind(registry.st_entno1,
                          output == NewStudentOutput::day ? LabelForm::joined : LabelForm::spaced_single),
          .t_page = student.home.t_page,
          .cl_exp = student.home.cl_exp,
          .kb_year = registry.st_kbyear == run.term.gvaryear() ? "" : "1",
          .st_indoc = registry.st_indoc};
}

std::string sex_digit(int sex) {
  return sex == 0 ? std::string() : std::to_string(sex);
}

// The order must match the 22 values that `new_student_files` pushes for each row, since nothing
// but position ties a value to its field. The widths add up to 200.
std::vector<EfileField> new_student_fields() {
  return {{"學校代碼", 6}, {"學年度", 3},      {"科別代碼", 3},  {"班級", 2},      {"學號", 10},
          {"姓名", 24},    {"身份證字號", 10}, {"證號", 1},      {"性別", 1},      {"出生日期", 7},
          {"資格代號", 3}, {"入學資格", 30},   {"資格", 1},      {"特殊身份", 1},  {"證件件數", 1},
          {"流水號", 4},   {"備查日期", 7},    {"備查文字", 16}, {"備查文號", 16}, {"是否應屆", 1},
          {"班別代碼", 2}, {"備註", 51}};
}

/// A record for each department, of rows in department and class serial order.
std::vector<CoverRecord> new_student_covers(const Office& office, const NewStudentRun& run,
                                            const std::vector<NewStudent>& rows) {
  std::vector<CoverSource> sources;
  for (const NewStudent& row : rows) sources.push_back({row.dp_no, row.t_page, row.cl_exp});
  // Taken from the first row alone and put on every department's record. The test for no rows
  // keeps `front` from being called on an empty vector.
  const std::string number_start = rows.empty() ? std::string() : rows.front().st_no.left(2).str();
  return department_covers(office, "1", sources, [&](CoverRecord& record, int, int students) {
    record[cover::school_year] = std::to_string(run.term.year);
    record[cover::semester] = "1";
    record[cover::grade] = "1";
    record[cover::number_start] = number_start;
    record[cover::admitted] = count_in_5(students);
  });
}

std::string sheet_name(const Lookups& lookups, const NewStudent& row) {
  return lookups.department_title(row.dp_no);
}

}  // namespace

std::vector<Class> new_student_classes(Store& store, const NewStudentRun& run) {
  const ClassMarks marks{store, {run.term.year, Semester::first}};
  // A marked run takes its classes whatever their grade; only a blank mark leads to the grade
  // filter below.
  if (!run.class_mark.blank()) return marks.marked(run.class_mark);
  std::vector<Class> classes = marks.all();
  std::erase_if(classes, [](const Class& each) { return each.cl_no.grade() != 1; });
  return classes;
}

std::vector<NewStudent> new_students(Office& office, const NewStudentRun& run, NewStudentOutput output) {
  office.settings.reload();
  // The walk keeps references to these classes and `row_for` reads them, so the vector must live
  // as long as `walk`.
  const std::vector<Class> classes = new_student_classes(office.store, run);
  found(classes, run.class_mark.blank() ? "一年級的班級" : marked_classes(run.class_mark));
  const MemberWalk walk(office.store, Semester::first, classes,
                        {.quit = run.with_withdrawn ? credits::MemberChoice::Quit::taken
                                                    : credits::MemberChoice::Quit::left_out});
  const std::vector<County> counties = office.store.from<County>().order_by(County::by_code()).all();
  const Text s_e_out = office.settings.get(setting::s_e_out);
  constexpr std::string_view not_new = "的學籍資料，或者不是新生";
  Warnings warnings;
  std::vector<NewStudent> rows;
  for (const RosterStudent& student : walk.students()) {
    if (!on_file(student, warnings, not_new)) continue;
    const std::string number = padded(student.member, &Scou::sc_stno);
    if (fails_new_student_test(output, *student.registry, s_e_out)) {
      // The upload drops failing students without a word; the other two outputs name them, in the
      // same wording as for a missing registry record.
      if (output != NewStudentOutput::upload) warnings.add(fmt::format("找不到學號{}{}", number, not_new));
      continue;
    }
    NewStudent& row = rows.emplace_back(row_for(student, run, output));
    const Text junior_high = student.registry->st_kbsch;
    // The row is already in the list, so a student without a school name stays in, with a blank
    // county code.
    if (junior_high.left(6).blank()) continue;
    row.ct_no = county_code(counties, junior_high);
    // An unmatched school leaves the row in place too. The upload skips the message, as its record
    // has no county field.
    if (row.ct_no.blank() && output != NewStudentOutput::upload)
      warnings.add(fmt::format("學號<{}>找不到{}縣市代碼", number, junior_high.left(6)));
  }
  // Told before `found`, which throws on an empty list; otherwise the clerk would not learn why
  // nobody remained.
  warnings.tell(office.clerk, left_out_heading, Icon::stop);
  std::ranges::stable_sort(rows, {}, [](const NewStudent& row) { return std::tie(row.dp_no, row.st_no); });
  return found(rows, "可列入名冊的新生");
}

Workbook new_student_day_sheet(Office& office, const NewStudentRun& run,
                               const std::vector<NewStudent>& rows) {
  Workbook book = from_template(office, "newstu");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttle3c).trimmed().str();
  // The 17th student of a page stands on row 4 + 16 × 2 = 36 and fills rows 36 and 37, so the
  // footer lands on row 38, still within the page's 39. The 18th opens page 2 on row 39 + 4 = 43.
  const PagedRoster<NewStudent> roster{
      .shape = {.length = 39, .per_page = 17, .rows_per_student = 2, .first_row = 4, .footer_rows = 2},
      .same_group = [](const NewStudent& one, const NewStudent& other) { return one.dp_no == other.dp_no; },
      .sheet_name = [&](const NewStudent& first) { return sheet_name(lookups, first); },
      .header =
          [&](Sheet& sheet, int base, int, const NewStudent& first) {
            sheet.set(base + 1, 7, Text(fmt::format("代碼：{}-", code)));
            sheet.set(base + 1, 9, first.dp_no.trimmed());
            sheet.set(base + 2, 2, Text(school));
            sheet.set(base + 2, 4, Text(fmt::format("{}學年度第1學期", run.term.year)));
            sheet.set(base + 2, 8, Text(sheet_name(lookups, first)));
          },
      .student =
          [](Sheet& sheet, int row, const NewStudent& student) {
            const char* sex = student.p_sex == 1 ? "男" : student.p_sex == 2 ? "女" : "??";
            sheet.set_row(
                row, 1,
                {student.st_no, student.p_name, student.p_id, Text(sex_digit(student.p_sex)), Text(sex),
                 Text(student.p_birth.text()), student.ct_no, student.st_kbsch, Text(student.spc)});
            // The student's second row: the code goes beneath the county code, which `set_row` put
            // in column 7.
            sheet.set(row + 1, 7, student.st_code);
          },
      .footer =
          [](Sheet& sheet, int row, int count, const NewStudent&) {
            sheet.set(row + 2, 1, Text("合計"));
            sheet.set(row + 2, 2, Text(count_of_names(count)));
          }};
  xls_pages<NewStudent>(book, rows, roster);
  return book;
}

Workbook new_student_continuing_sheet(Office& office, const NewStudentRun& run,
                                      const std::vector<NewStudent>& rows) {
  Workbook book = from_template(office, "newstu_b");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttl).trimmed().str();
  const std::string year = std::to_string(run.term.year);
  // Ten students fill rows 6 to 15, the end of the page, so the footer of a group that stops there
  // falls on row 16, in the next page's block. With 11 students the last is on row 21 and the
  // footer on row 22.
  const PagedRoster<NewStudent> roster{
      .shape = {.length = 15, .per_page = 10, .rows_per_student = 1, .first_row = 6, .footer_rows = 1},
      .same_group = [](const NewStudent& one, const NewStudent& other) { return one.dp_no == other.dp_no; },
      .sheet_name = [&](const NewStudent& first) { return sheet_name(lookups, first); },
      .header =
          [&](Sheet& sheet, int base, int page, const NewStudent& first) {
            sheet.set(base + 2, 2, Text(code));
            sheet.set(base + 2, 4, Text(year));
            sheet.set(base + 2, 6, first.dp_no.trimmed());
            sheet.set(base + 2, 7, Text(sheet_name(lookups, first)));
            sheet.set(base + 3, 1, Text("      " + school));
            sheet.set(base + 3, 8, Text(fmt::format("第{}頁", page)));
          },
      .student =
          [&](Sheet& sheet, int row, const NewStudent& student) {
            sheet.set_row(row, 1,
                          {student.st_no, student.p_name, student.p_id, Text(sex_digit(student.p_sex)),
                           Text(student.p_birth.text()), student.st_code, student.st_kbsch,
                           Text(run.approved_stamp ? "審查合格" : "")});
          },
      .footer =
          [&](Sheet& sheet, int row, int count, const NewStudent& last) {
            // Year 115 and department 301 give "13010000": the first digit of the year, the
            // department in 3 places and four zeros.
            sheet.set(row + 1, 1, Text(fmt::format("{}{}0000", year.substr(0, 1), last.dp_no.padded(3))));
            sheet.set(row + 1, 2, Text(fmt::format("{:04}名", count)));
          }};
  xls_pages<NewStudent>(book, rows, roster);
  return book;
}

std::string new_student_file_name(Term term) {
  return fmt::format("{}bnewst", term.year);
}

EfilePair new_student_files(Office& office, const NewStudentRun& run, const std::vector<NewStudent>& rows) {
  const std::string name = new_student_file_name(run.term);
  EfilePair pair{.title = "新生名冊",
                 .roster = {name, new_student_fields(), {}},
                 .cover = {name + "c", efile_cover_fields(), {}}};
  const std::string school = office.settings.get(setting::s_ttlno).str();
  const std::string year = std::to_string(run.term.year);
  // One approval document serves the whole file, that of the first row.
  const DocumentFields document = rows.empty() ? DocumentFields() : document_fields(rows.front().st_indoc);
  Warnings uncoded;
  // The serial runs on through all departments without restarting: 0001, 0002 and so on.
  for (int serial = 1; const NewStudent& row : rows) {
    // Categories from 10 up go into the notice, but the row is still written below.
    if (row.category >= 10)
      uncoded.add(fmt::format("{} {} {}", row.st_no.padded(8), row.p_name.padded(10), row.spc));
    pair.roster.rows.push_back({school,
                                year,
                                row.dp_no.str(),
                                fmt::format("{:02}", row.t_page),
                                row.st_no.str(),
                                row.p_name.left(10).str(),
                                row.p_id.str(),
                                "",
                                sex_digit(row.p_sex),
                                roc_date::digits(row.p_birth),
                                row.st_code.str(),
                                row.st_kbsch.left(20).str(),
                                "",
                                upload_identity(row.category),
                                "",
                                fmt::format("{:04}", serial++),
                                document.date,
                                document.words.str(),
                                document.number.str(),
                                row.kb_year.str(),
                                row.cl_exp.left(2).str(),
                                ""});
  }
  // The cover needs the classes in order within a department, while the roster file keeps the
  // student number order that its serials follow, hence a sorted copy. Student 001 of class 2
  // comes before student 002 of class 1 in the roster, but after that student here.
  std::vector<NewStudent> by_class = rows;
  std::ranges::stable_sort(by_class, {},
                           [](const NewStudent& row) { return std::tie(row.dp_no, row.t_page); });
  pair.cover.rows = new_student_covers(office, run, by_class);
  pair.notice = uncoded_identity_notice(uncoded);
  return pair;
}

}  // namespace ostrel::rosters
