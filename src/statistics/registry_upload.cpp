/*
 * Turns the students still in the chosen classes into two fixed-width files: one of student
 * records and a cover that sums them up by department and grade. `upload_students` gathers the
 * values through `TermMembers`, `registry_upload_files` sorts and formats them, and
 * `generate_registry_upload` checks the class serials first, reports those left out and hands the
 * pair on. Field lists and records are matched by position, so a change in one needs the same
 * change in the other. The cover takes its approval fields from the last student record, so the
 * student rows must be built before it.
 */
#include "statistics/registry_upload.h"

#include "framework/utility/wording.h"
#include "rosters/documents.h"
#include "rosters/special_identity.h"
#include "statistics/registry_lists.h"

namespace ostrel::statistics {
namespace {

// The widths add up to 200, and so do those of the cover, with 備註 last; widening a field means
// taking as much from another to keep that length.
std::vector<rosters::EfileField> student_fields() {
  return {{"學校代碼", 6}, {"學年度", 3},      {"科別代碼", 3},  {"班級", 2},      {"學號", 10},
          {"姓名", 24},    {"身份證字號", 10}, {"證號", 1},      {"性別", 1},      {"出生日期", 7},
          {"資格代號", 3}, {"入學資格", 30},   {"資格", 1},      {"特殊身份", 1},  {"證件件數", 1},
          {"流水號", 4},   {"備查日期", 7},    {"備查文字", 16}, {"備查文號", 16}, {"是否應屆", 1},
          {"備註", 53}};
}

std::vector<rosters::EfileField> cover_fields() {
  return {{"學校代碼", 6}, {"學年度", 3},   {"學期", 1},       {"年級", 1},      {"學號前二碼", 2},
          {"名冊別", 1},   {"科別代碼", 3}, {"核定班數", 5},   {"實招班數", 5},  {"實招新生", 5},
          {"原有學生", 5}, {"新增學生", 5}, {"註銷學生", 5},   {"更正學生", 5},  {"現有學生", 5},
          {"畢業學生", 5}, {"填報日期", 7}, {"學籍備查日", 7}, {"備查文字", 16}, {"備查文號", 16},
          {"備註", 92}};
}

/// 備查日期, 備查文字 and 備查文號: the date, the year in words before the issuing words, and the number.
std::array<std::string, 3> approval_fields(const ApprovalDocument& document) {
  // Without a document the three values are empty strings, so the fields after them keep their
  // positions.
  if (document.none()) return {};
  const rosters::DocumentFields fields = rosters::document_fields(document);
  return {fields.date, NTCONVERT1(fields.day.roc_year()) + fields.words.str(), fields.number.str()};
}

// 性別 is one character wide, so a code outside 0 to 9 is written as 0: 12 gives "0".
std::string sex_digit(int sex) {
  return sex >= 0 && sex <= 9 ? std::to_string(sex) : "0";
}

// Gives 21 values in the order of `student_fields`; the empty literals hold the place of fields
// not filled here. An entry year of 0 stands for one that could not be read and becomes blank, and
// serial 7 becomes "07".
std::vector<std::string> student_record(const std::string& school, const UploadStudent& student,
                                        int running) {
  const auto [date, words, number] = approval_fields(student.document);
  return {school,
          student.entry_year == 0 ? std::string() : std::to_string(student.entry_year),
          student.department.str(),
          fmt::format("{:02}", student.serial),
          student.number.str(),
          student.name.str(),
          student.id.str(),
          "",
          sex_digit(student.sex),
          roc_date::digits(student.birth),
          student.qualification.str(),
          student.junior_high.left(20).str(),
          "",
          rosters::upload_identity(student.category),
          "",
          fmt::format("{:04}", running),
          date,
          words,
          number,
          "",
          ""};
}

/// A record for each run of students of one department and grade, in cover order.
std::vector<std::vector<std::string>> cover_records(Office& office,
                                                    std::vector<const UploadStudent*> students,
                                                    const std::vector<std::string>& last_record) {
  // The grouping below compares neighbours, so department and grade must lead the key; the serial
  // after them puts students of one class together for the class count.
  std::ranges::stable_sort(students, {}, [](const UploadStudent* each) {
    return std::tie(each->department, each->grade, each->serial);
  });
  const std::string school = office.settings.get(setting::s_ttlno).str();
  std::vector<std::vector<std::string>> records;
  for (auto start = students.begin(); start != students.end();) {
    const UploadStudent& first = **start;
    const auto end = std::find_if(start, students.end(), [&](const UploadStudent* each) {
      return each->department != first.department || each->grade != first.grade;
    });
    // Counts the changes of serial within the run: 1, 1, 2, 4 gives 3 classes. Classes are told
    // apart by serial alone.
    int classes = 1;
    for (auto each = start + 1; each < end; ++each) classes += (*each)->serial != (*(each - 1))->serial;
    const std::string count = rosters::count_in_5(classes);
    // The run's first student, who has its lowest serial, supplies entry year and number prefix.
    // Positions 16 to 18 of the student record are 備查日期, 備查文字 and 備查文號, so these indexes must move
    // with `student_record`.
    records.push_back({school,
                       std::to_string(first.entry_year),
                       office.term.gvarul(),
                       std::string(1, first.grade),
                       first.number.left(2).str(),
                       "",
                       first.department.str(),
                       count,
                       count,
                       rosters::count_in_5(static_cast<int>(end - start)),
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       roc_date::digits(office.today()),
                       last_record[16],
                       last_record[17],
                       last_record[18],
                       ""});
    start = end;
  }
  return records;
}

// 班級 has two places, and `{:02}` pads but does not shorten: 7 becomes "07", while 100 would stay
// three digits. Serials 0 to 99 pass.
void check_serials(const std::vector<Class>& classes) {
  for (const Class& each : classes)
    if (each.t_page >= 100 || each.t_page < 0)
      throw Failure(fmt::format("班級<{}>{}的頁碼{}超過兩碼，上傳檔沒有更動；請先重計頁數", each.cl_no,
                                each.cl_name.trimmed(), each.t_page));
}

}  // namespace

std::vector<UploadStudent> upload_students(Store& store, Term term, const std::vector<Class>& classes,
                                           Warnings& missing) {
  const TermMembers members(
      store, term, classes,
      {.person = {&Perdata::p_name, &Perdata::p_sex, &Perdata::p_id, &Perdata::p_birth},
       .registry = {&Studata::st_year, &Studata::st_dept, &Studata::st_code, &Studata::st_entno1,
                    &Studata::st_indoc, &Studata::st_neadoc, &Studata::st_kbsch}});
  std::vector<UploadStudent> students;
  for (const Class& each : classes) {
    for (const Scou& member : members.of(each.cl_no)) {
      // Checked before the lookups, so a student who left is not reported for missing data.
      if (member.has_left()) continue;
      const Perdata* person = members.person(member.sc_stno);
      const Studata* registry = members.registry(member.sc_stno);
      // There is one notice per student: with both records absent, only the personal data are
      // named.
      if (!person || !registry) {
        missing.add(fmt::format("找不到學號{}的{}", padded(member, &Scou::sc_stno),
                                person ? "學籍資料" : "個人基本資料"));
        continue;
      }
      students.push_back({.department = registry->st_dept,
                          .number = member.sc_stno,
                          .name = person->p_name,
                          .id = person->p_id,
                          .sex = person->p_sex,
                          .birth = person->p_birth,
                          .qualification = registry->st_code,
                          .junior_high = registry->st_kbsch,
                          .category = rosters::special_identity_category(registry->st_entno1),
                          .serial = each.t_page,
                          .grade = each.cl_no.at(6),
                          .entry_year = year_from_digits(registry->st_year.trimmed(), term.year).value_or(0),
                          .document = rosters::students_document(*registry)});
    }
  }
  return students;
}

std::string registry_upload_name(Term term) {
  return fmt::format("{}bst", term.year);
}

rosters::EfilePair registry_upload_files(Office& office, const std::vector<UploadStudent>& collected) {
  const std::string name = registry_upload_name(office.term);
  rosters::EfilePair pair{
      .title = "學籍資料", .roster = {name, student_fields(), {}}, .cover = {name + "c", cover_fields(), {}}};
  // Pointers into `collected` let the two files be sorted differently without copying the
  // students; `collected` must not change while they are in use.
  std::vector<const UploadStudent*> students;
  for (const UploadStudent& each : collected) students.push_back(&each);
  std::ranges::stable_sort(students, {},
                           [](const UploadStudent* each) { return std::tie(each->serial, each->number); });
  const std::string school = office.settings.get(setting::s_ttlno).str();
  Warnings uncoded;
  pair.roster.rows.reserve(students.size());
  for (int running = 1; const UploadStudent* student : students) {
    // 特殊身份 has one place, so a category of 10 or more goes into the notice; the student's record
    // is written all the same.
    if (student->category >= 10)
      uncoded.add(fmt::format("{} {}", student->number.padded(8), student->name.padded(10)));
    pair.roster.rows.push_back(student_record(school, *student, running++));
  }
  // The cover needs a last record to copy from, so an empty roster leaves it empty too. The list
  // is refilled to bring back the order of `collected`, which then settles ties in the cover's
  // stable sort.
  if (!pair.roster.rows.empty()) {
    students.clear();
    for (const UploadStudent& each : collected) students.push_back(&each);
    pair.cover.rows = cover_records(office, std::move(students), pair.roster.rows.back());
  }
  pair.notice = rosters::uncoded_identity_notice(uncoded);
  return pair;
}

void generate_registry_upload(Office& office, const std::vector<Class>& classes,
                              const rosters::Review& review) {
  check_serials(classes);
  Warnings missing;
  const rosters::EfilePair pair =
      registry_upload_files(office, upload_students(office.store, office.term, classes, missing));
  // Told before the files are built, so the clerk hears of the students left out even when none
  // remain to be written.
  missing.tell(office.clerk, "下列學生沒有轉出：", Icon::stop);
  rosters::build_efile(office, pair, nothing_found_text("可轉出的在學學生，上傳檔沒有更動"), review);
  office.clerk.tell(fmt::format("共轉出學生數合計：{:>6}人(不含已退學)", pair.roster.rows.size()));
}

}  // namespace ostrel::statistics
