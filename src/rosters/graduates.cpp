/*
 * Turns chosen classes into rows of graduates, or of students completing the first stage, and lays
 * the rows out as paged workbooks or upload files. `graduates` runs first: it walks the members,
 * drops those who do not belong, adds scores where the output needs them and sorts by department
 * and student number. The builders filter nothing and trust what they are given, so the rows must
 * have been made with the same run and the output that fits the builder. The paged sheets are
 * grouped by department, which the sorting keeps together.
 */
#include "rosters/graduates.h"

#include <numeric>

#include "credits/earned_credits.h"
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

// A document without a date gives an empty year.
std::string year_of(const DatedDocument& document) {
  const Date date = document.date();
  return date.blank() ? std::string() : std::to_string(date.roc_year());
}

// Needs both the registry and the personal record, which `graduates` checks beforehand. Scores and
// credits keep their defaults here; `add_record` fills them later.
Graduate row_for(const RosterStudent& student, GraduateOutput output) {
  const Studata& registry = *student.registry;
  const Perdata& personal = *student.personal;
  const bool completer = output == GraduateOutput::completers;
  // The same rule goes to the category and to its label, so that the two describe the same
  // identity.
  const IdentityRule identity{.hearing_is_sight = completer};
  // `origin` is worked out for the continuing format alone, the one sheet that prints it.
  Graduate row{
      .dp_no = registry.st_dept,
      .st_no = student.member.sc_stno,
      .p_name = personal.p_name,
      .p_id = personal.p_id,
      .p_sex = personal.p_sex,
      .p_birth = personal.p_birth,
      .st_gpap1 = registry.st_gpap1,
      .category = special_identity_category(registry.st_entno1, identity),
      .spc = spc_kind(registry.st_entno1,
                      output == GraduateOutput::upload ? LabelForm::spaced_always : LabelForm::joined, 8,
                      identity),
      .st_neano = registry.st_neano,
      .change_or_entry = registry.st_neano.blank() ? registry.st_code : registry.st_neano,
      .document = students_document(registry),
      .origin = output == GraduateOutput::continuing ? origin_of(registry) : Origin{},
      .t_page = student.home.t_page,
      .cl_exp = student.home.cl_exp};
  return row;
}

/// What the row takes of the student's score record.
void add_record(Graduate& row, const credits::WalkedStudent& walked, const GraduateRun& run,
                GraduateOutput output) {
  if (output == GraduateOutput::completers) {
    // `scores` and `aggregate::scored` share one index, so their order must match. The physical
    // slot is passed over but keeps its place, and a missing aggregate leaves its slot at the
    // default.
    for (int each = 0; each < std::ssize(row.scores); ++each) {
      const Stusco* aggregate = walked.course(aggregate::scored[each]);
      if (aggregate && aggregate::scored[each] != std::string_view(aggregate::physical))
        row.scores[each] = aggregate->d_scot1;
    }
  }
  // Completers leave here too, which keeps their year scores from being replaced by graduation
  // scores.
  if (output != GraduateOutput::day) return;
  if (run.with_scores) {
    // The six slots stand for the aggregates A1 to A6: index 0 reads A1 and index 5 reads A6.
    for (int each = 0; each < std::ssize(row.scores); ++each)
      if (const Stusco* aggregate = walked.course(fmt::format("A{}", each + 1)))
        row.scores[each] = aggregate->d_grasco;
  }
  if (run.with_credits) row.credits = credits::earned_credits(walked).earned.total();
}

/// Sorted as a list of places, since a row is large to move.
std::vector<Graduate> by_department(std::vector<Graduate> rows) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Rows of departments 305, 301, 301 give the order 1, 2, 0 if the second has the lower student
  // number. Equal keys stay in the order of the walk.
  std::ranges::stable_sort(order, {},
                           [&](std::size_t at) { return std::tie(rows[at].dp_no, rows[at].st_no); });
  std::vector<Graduate> sorted;
  sorted.reserve(rows.size());
  // Each place occurs once in `order`, so no row is moved from twice.
  for (const std::size_t at : order) sorted.push_back(std::move(rows[at]));
  return sorted;
}

// Students with these codes are kept off the day format; the other outputs do not ask.
bool extended_study(const Text& change_code) {
  return change_code == "235" || change_code == "236";
}

// 0 leaves the cell empty, while any other value is printed as it is.
std::string sex_digit(int sex) {
  return sex == 0 ? std::string() : std::to_string(sex);
}

const char* sex_word(int sex) {
  return sex == 1 ? "男" : sex == 2 ? "女" : "??";
}

// In year 115 a number with the text 0001 becomes <115>0001. The upload file does not use this
// form: it writes round brackets and does not trim.
std::string certificate(const GraduateRun& run, const Graduate& row) {
  return fmt::format("<{}>{}", run.term.year, row.st_gpap1.without_date().trimmed());
}

// `day_cells` and the page header shift their columns by these flags, so the templates and that
// code must change together.
std::string day_template(const GraduateRun& run) {
  if (run.with_scores) return run.with_credits ? "grastu_st" : "grastu_s";
  return run.with_credits ? "grastu_t" : "grastu";
}

/// The student's cells of the day format, which move right when the scores are printed.
void day_cells(Sheet& sheet, int row, const Graduate& student, const GraduateRun& run) {
  sheet.set_row(
      row, 1,
      {student.st_no, Text(sex_digit(student.p_sex)), Text(sex_word(student.p_sex)),
       Text(student.p_birth.text()), student.change_or_entry, Text(student.document.date().text())});
  sheet.set(row + 1, 1, student.p_name);
  sheet.set(row + 1, 4, student.p_id);
  sheet.set(row + 1, 6, student.document.without_date());
  // Without scores the certificate stands in column 7 and the next cell in 9. Six scores fill 7 to
  // 12 and push these to 13 and 15. Credits, if wanted, take that next cell and move the identity
  // label one further, to 10 or 16.
  int column = 7;
  if (run.with_scores) {
    for (const Score& score : student.scores) sheet.set(row, column++, Text(score.str()));
  }
  sheet.set(row, column, Text(certificate(run, student)));
  column += 2;
  if (run.with_credits) sheet.set(row, column++, Text(std::to_string(student.credits)));
  sheet.set(row, column, Text(student.spc));
}

bool same_department(const Graduate& one, const Graduate& other) {
  return one.dp_no == other.dp_no;
}

// `graduate_files` gives its values by position, so each row there must hold exactly one value for
// each of these fields, in this order.
std::vector<EfileField> graduate_fields() {
  return {{"學校代碼", 6}, {"學年度", 3},      {"科別代碼", 3},  {"班級", 2},     {"學號", 10},
          {"姓名", 24},    {"身份證字號", 10}, {"證號", 1},      {"性別", 1},     {"出生日期", 7},
          {"備查年度", 3}, {"備查文字", 16},   {"備查文號", 16}, {"異動代號", 1}, {"畢業證書", 40},
          {"特殊身份", 1}, {"流水號", 4},      {"班別代碼", 2},  {"備註", 50}};
}

}  // namespace

// The first two characters of the change code decide: 10 to 12 are transfers, 13 to 15 each have a
// kind of their own, and a leading 3 is a correction. A blank code means a new student. With any
// other code, such as 20, code and name stay blank but a document is still given.
Origin origin_of(const Studata& student) {
  struct Kind {
    const char* code;
    const char* name;
  };
  const Text change = student.st_neano;
  const char first = change.at(1), second = change.at(2);
  std::optional<Kind> kind;
  if (change.blank())
    kind = Kind{"0", "新生"};
  else if (first == '1' && second >= '0' && second <= '2')
    kind = Kind{"1", "轉學(插班)"};
  else if (first == '1' && second >= '3' && second <= '5') {
    static constexpr Kind within[]{{"2", "本校轉科"}, {"3", "復學"}, {"4", "留級重讀"}};
    // The condition above holds `second` between '3' and '5', so the index stays within 0 to 2:
    // '4' gives 1, 復學.
    kind = within[second - '3'];
  } else if (first == '3')
    kind = Kind{"5", "更正學籍"};
  // A new student is shown by the entry document, a known change by the change document, and an
  // unknown one by whatever `students_document` picks.
  const ApprovalDocument& document = !kind            ? students_document(student)
                                     : change.blank() ? student.st_indoc
                                                      : student.st_neadoc;
  // Falls back on the entry document when the chosen one has no text. Year and text are both read
  // from `taken`, so they cannot come from two different documents.
  const ApprovalDocument& taken = document.without_date().trimmed().blank() ? student.st_indoc : document;
  return {.code = kind ? kind->code : "",
          .name = kind ? kind->name : "",
          .year = year_of(taken),
          .document = taken.without_date().trimmed()};
}

std::vector<Graduate> graduates(Office& office, const GraduateRun& run, const std::vector<Class>& classes,
                                GraduateOutput output) {
  // Reloaded before the settings are read below, so that a change made since the last load counts.
  office.settings.reload();
  // Credits are reckoned from the same records as scores, so either wish calls for them. The
  // continuing and upload outputs use neither and spare the reading.
  const bool with_scores = (output == GraduateOutput::day && (run.with_scores || run.with_credits)) ||
                           output == GraduateOutput::completers;
  // The semester is fixed to the second, whatever `run.term` says. Withdrawn members come in only
  // when asked for, and never among completers.
  const MemberWalk walk(office.store, Semester::second, found(classes, "要列印的班級"),
                        {.quit = run.with_withdrawn && output != GraduateOutput::completers
                                     ? credits::MemberChoice::Quit::taken
                                     : credits::MemberChoice::Quit::left_out},
                        with_scores);
  const Text s_e_out = office.settings.get(setting::s_e_out);
  Warnings warnings;
  std::vector<Graduate> rows;
  // Leads from a student's place in the walk to the row made for it. If the second of three is
  // left out, it holds 0, nothing, 1. Indexes are kept rather than pointers because `rows` may
  // reallocate while it grows.
  std::vector<std::optional<std::size_t>> row_of(walk.students().size());
  for (std::size_t place = 0; place < walk.students().size(); ++place) {
    const RosterStudent& student = walk.students()[place];
    // `on_file` must come first: it notes students without records in `warnings`, and only those
    // who pass have a registry to look into.
    if (!on_file(student, warnings) || student.registry->has_left(s_e_out)) continue;
    if (output == GraduateOutput::day && extended_study(student.registry->st_neano)) continue;
    row_of[place] = rows.size();
    rows.push_back(row_for(student, output));
  }
  if (with_scores) {
    walk.each_record([&](const RosterStudent& student, std::span<const Stusco> record) {
      // The place is found by subtracting addresses, which holds only while `each_record` passes
      // references into `walk.students()` and not copies.
      if (const auto row = row_of[&student - walk.students().data()])
        add_record(rows[*row], student.walked(record), run, output);
    });
  }
  // Told before the check for an empty roster, so the user learns who was left out even when
  // nobody remains.
  warnings.tell(office.clerk, left_out_heading, Icon::stop);
  return found(by_department(std::move(rows)), "可列入名冊的畢業生");
}

Workbook graduate_day_sheet(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows) {
  Workbook book = from_template(office, day_template(run));
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttle3c).trimmed().str();
  // The column of the certificate in `day_cells`, so the heading on the right moves along with the
  // cells below it.
  const int beside = run.with_scores ? 13 : 7;
  const auto sheet_name = [&](const Graduate& row) { return lookups.department_title(row.dp_no); };
  // The lambdas refer to locals of this function, so the roster must be used before it returns.
  const PagedRoster<Graduate> roster{
      .shape = {.length = 39, .per_page = 17, .rows_per_student = 2, .first_row = 5, .footer_rows = 3},
      .same_group = same_department,
      .sheet_name = sheet_name,
      .header =
          [&](Sheet& sheet, int base, int, const Graduate& first) {
            sheet.set(base + 2, 2, Text(school));
            sheet.set(base + 2, 5, Text(fmt::format("{}學年度", run.term.year)));
            sheet.set(base + 1, beside, Text(fmt::format("代碼：{}-", code)));
            sheet.set(base + 2, beside + 1, Text(sheet_name(first)));
            sheet.set(base + 1, beside + 2, first.dp_no.trimmed());
          },
      .student = [&](Sheet& sheet, int row, const Graduate& student) { day_cells(sheet, row, student, run); },
      .footer =
          [](Sheet& sheet, int row, int count, const Graduate&) {
            sheet.set(row + 2, 1, Text("合計"));
            sheet.set(row + 3, 1, Text(count_of_names(count)));
          }};
  xls_pages<Graduate>(book, rows, roster);
  return book;
}

Workbook completer_sheet(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows) {
  Workbook book = from_template(office, "grastu_1");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttle3c).trimmed().str();
  const auto sheet_name = [&](const Graduate& row) { return lookups.department_title(row.dp_no); };
  const PagedRoster<Graduate> roster{
      .shape = {.length = 36, .per_page = 16, .rows_per_student = 2, .first_row = 5, .footer_rows = 3},
      .same_group = same_department,
      .sheet_name = sheet_name,
      .header =
          [&](Sheet& sheet, int base, int, const Graduate& first) {
            sheet.set(base + 2, 2, Text(school + "(實用技能班)"));
            sheet.set(base + 2, 7, Text(fmt::format("{}學年度", run.term.year)));
            sheet.set(base + 1, 12, Text(fmt::format("代碼：{}-", code)));
            sheet.set(base + 2, 13, Text(sheet_name(first)));
            sheet.set(base + 1, 14, first.dp_no.trimmed());
          },
      .student =
          [&](Sheet& sheet, int row, const Graduate& student) {
            sheet.set(row, 1, student.st_no);
            sheet.set(row + 1, 1, student.p_name);
            sheet.set(row, 2, Text(sex_digit(student.p_sex)));
            sheet.set(row + 1, 2, Text(sex_word(student.p_sex)));
            sheet.set_row(row, 4,
                          {Text(student.p_birth.text()), student.change_or_entry,
                           Text(student.document.date().text())});
            sheet.set(row + 1, 4, student.p_id);
            sheet.set(row + 1, 6, student.document.without_date());
            // One of the six scores is skipped, so five fill columns 7 to 11 and end just before
            // the certificate in 12. The test must match the one in `add_record`, or an unfilled
            // slot would be printed.
            int column = 7;
            for (std::size_t each = 0; each < student.scores.size(); ++each)
              if (aggregate::scored[each] != std::string_view(aggregate::physical))
                sheet.set(row, column++, Text(student.scores[each].str()));
            sheet.set(row, 12, Text(certificate(run, student)));
            sheet.set(row, 14, Text(student.spc));
          },
      .footer =
          [](Sheet& sheet, int row, int count, const Graduate&) {
            sheet.set(row + 2, 1, Text("合計"));
            sheet.set(row + 3, 1, Text(count_of_names(count)));
          }};
  xls_pages<Graduate>(book, rows, roster);
  return book;
}

Workbook graduate_continuing_sheet(Office& office, const GraduateRun& run,
                                   const std::vector<Graduate>& rows) {
  Workbook book = from_template(office, "grastu_B");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttl).trimmed().str();
  const std::string year = std::to_string(run.term.year);
  const auto sheet_name = [&](const Graduate& row) { return lookups.department_title(row.dp_no); };
  // Ten students of one row each, starting at row 6, fill rows 6 to 15 and leave the last of the
  // 16 for the footer.
  const PagedRoster<Graduate> roster{
      .shape = {.length = 16, .per_page = 10, .rows_per_student = 1, .first_row = 6, .footer_rows = 1},
      .same_group = same_department,
      .sheet_name = sheet_name,
      .header =
          [&](Sheet& sheet, int base, int page, const Graduate& first) {
            sheet.set(base + 3, 1, Text("      " + school));
            sheet.set(base + 2, 2, Text(code));
            sheet.set(base + 2, 4, Text(year + "學年度"));
            sheet.set(base + 2, 6, first.dp_no.trimmed());
            sheet.set(base + 2, 7, Text(sheet_name(first)));
            sheet.set(base + 3, 10, Text(fmt::format("第{:>3}頁", page)));
          },
      .student =
          [&](Sheet& sheet, int row, const Graduate& student) {
            // The four origin cells are filled only if the rows were made with
            // `GraduateOutput::continuing`.
            sheet.set_row(row, 1,
                          {student.st_no, student.p_name.trimmed(), Text(sex_digit(student.p_sex)),
                           student.p_id, Text(student.p_birth.text()), student.origin.code,
                           student.origin.name, student.origin.year, student.origin.document,
                           Text(certificate(run, student)), Text(run.approved_stamp ? "審核符合" : "")});
          },
      .footer =
          [&](Sheet& sheet, int row, int count, const Graduate& last) {
            // The first digit of the year, the department and four zeros: year 115 and department
            // 301 give 13010000. Any row of the group would do, as all share the department.
            sheet.set(row + 1, 1, Text(fmt::format("{}{}0000", year.substr(0, 1), last.dp_no.padded(3))));
            // Padded to four digits, so 7 students read 0007名.
            sheet.set(row + 1, 2, Text(fmt::format("{:04}名", count)));
          }};
  xls_pages<Graduate>(book, rows, roster);
  return book;
}

std::string graduate_file_name(Term term) {
  return fmt::format("{}bgradu", term.year);
}

EfilePair graduate_files(Office& office, const GraduateRun& run, const std::vector<Graduate>& rows) {
  const std::string name = graduate_file_name(run.term);
  EfilePair pair{.title = "畢業名冊",
                 .roster = {name, graduate_fields(), {}},
                 .cover = {name + "c", efile_cover_fields(), {}}};
  const std::string school = office.settings.get(setting::s_ttlno).str();
  const std::string year = std::to_string(run.term.year);
  // The file goes by class, unlike the sheets. Pointers are sorted so that `rows` stays in
  // department order and nothing is copied; they hold while `rows` does.
  std::vector<const Graduate*> by_class;
  for (const Graduate& row : rows) by_class.push_back(&row);
  std::ranges::stable_sort(by_class, {},
                           [](const Graduate* row) { return std::tie(row->t_page, row->st_no); });
  Warnings uncoded;
  pair.roster.rows.reserve(by_class.size());
  // The serial follows the sorted order and runs on through the whole file without starting again
  // for a class or department.
  for (int serial = 1; const Graduate* each : by_class) {
    const Graduate& row = *each;
    // The identity field is one character wide, so categories from 10 up are gathered for the
    // notice. The student's row is written all the same.
    if (row.category >= 10)
      uncoded.add(fmt::format("{} {} {}", row.st_no.padded(8), row.p_name.padded(10), row.spc));
    const DocumentFields document = document_fields(row.document);
    pair.roster.rows.push_back(
        {school, year, row.dp_no.str(), fmt::format("{:02}", row.t_page), row.st_no.str(),
         row.p_name.left(10).str(), row.p_id.str(), "", sex_digit(row.p_sex), roc_date::digits(row.p_birth),
         document.day.blank() ? std::string() : std::to_string(document.day.roc_year()), document.words.str(),
         document.number.str(), row.st_neano.left(1).str(),
         fmt::format("({}){}", run.term.year, row.st_gpap1.without_date()), upload_identity(row.category),
         fmt::format("{:04}", serial++), row.cl_exp.left(2).str(), ""});
  }
  std::vector<CoverSource> sources;
  for (const Graduate& row : rows) sources.push_back({row.dp_no, row.t_page, row.cl_exp});
  // Sorted by department and then class, so that the classes of one department stand together for
  // the covers.
  std::ranges::stable_sort(
      sources, {}, [](const CoverSource& source) { return std::tie(source.department, source.serial); });
  pair.cover.rows = department_covers(office, "4", sources, [&](CoverRecord& record, int, int students) {
    record[cover::school_year] = year;
    // Constant, as the rows are drawn from the second semester only.
    record[cover::semester] = "2";
    record[cover::grade] = "3";
    record[cover::graduated] = count_in_5(students);
  });
  // Made after the loop, once all the students concerned have been gathered.
  pair.notice = uncoded_identity_notice(uncoded);
  return pair;
}

}  // namespace ostrel::rosters
