/*
 * Turns the status changes of one batch into report lines, and those into a workbook or a pair of
 * upload files. `change_lines` runs first: it selects the changes, reads the records they refer to
 * as sorted sets, and builds a line for each through `line_for`. The two sheet functions print the
 * lines in pages, while `change_files` makes a roster record of each and a cover record per
 * department and grade. `ChangeOutput` decides which fields a line carries, so lines must be made
 * for the output that will use them.
 */
#include "rosters/status_changes.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/numerals.h"
#include "framework/utility/runs.h"
#include "framework/utility/wording.h"
#include "rosters/documents.h"
#include "rosters/efile_cover.h"
#include "rosters/paged_roster.h"
#include "rosters/special_identity.h"
#include "school/queries.h"

namespace ostrel::rosters {
namespace {

// Binary search: `rows` must be sorted by `field`, or a row that is there may go unfound. The
// result points into `rows` and lasts while that vector is unchanged; null when no row has the
// key.
template <class Row, class Key>
const Row* first_with(const std::vector<Row>& rows, Key Row::*field, const Text& key) {
  const auto found = std::ranges::lower_bound(rows, key, {}, field);
  return found != rows.end() && (*found).*field == key ? &*found : nullptr;
}

std::string sex_digit(int sex) {
  return sex == 1 || sex == 2 ? std::to_string(sex) : "?";
}

/// The records a change needs besides its own, read as sets.
struct ChangeReads {
  std::vector<Studata> registry;
  std::vector<Perdata> personal;
  // Stays empty unless `change_lines` fills it, which it does for the upload only.
  std::vector<Class> classes;

  ChangeReads(Store& store, const std::vector<Stue>& changes) {
    // Both numbers of each change, since `change_document` may fall back on the registry record of
    // the old one; personal data is wanted by the new number alone.
    std::vector<Text> numbers;
    for (const Stue& each : changes) numbers.insert(numbers.end(), {each.c_non, each.c_no});
    // `by_number` is the order `first_with` searches by, here and in the next query.
    registry = store.where(&Studata::st_no, one_of(numbers)).order_by(Studata::by_number()).all();
    personal =
        store.where(&Perdata::p_no, one_of(changes, &Stue::c_non)).order_by(Perdata::by_number()).all();
  }

  const Studata* student(const Text& number) const { return first_with(registry, &Studata::st_no, number); }
};

/// The change's own document for an entry, else the student's by the new number, else by the old one.
ApprovalDocument change_document(const Stue& change, const ChangeReads& reads, ChangeOutput output) {
  // Category 1, the first character of the change code, is an entry. The day output passes over
  // the change's own document.
  if (output != ChangeOutput::day && change.c_eno.left(1) == "1" && !change.c_odoc.none())
    return change.c_odoc;
  const Studata* student = reads.student(change.c_non);
  if (student && !students_document(*student).none()) return students_document(*student);
  if (const Studata* before = reads.student(change.c_no)) return students_document(*before);
  return student ? students_document(*student) : ApprovalDocument();
}

ChangeLine line_for(const Stue& change, const ChangeReads& reads, const ChangeRun& run, ChangeOutput output,
                    int division) {
  // The day sheet shows the values before the change, the other outputs those after it.
  const bool day = output == ChangeOutput::day;
  const Studata* student = reads.student(change.c_non);
  const Perdata* personal = first_with(reads.personal, &Perdata::p_no, change.c_non);
  const Text identity = student ? student->st_entno1 : Text();
  ChangeLine line{
      .category = change.c_eno.left(1),
      .dp_no = change.c_deptn,
      .grade = day ? change.c_grade : change.c_graden,
      .st_no = day ? change.c_no : change.c_non,
      .p_name = day ? change.c_name : change.c_namen,
      .p_id = (day ? change.c_ido : change.c_idn).left(10),
      .c_eno = change.c_eno,
      .c_edate = change.c_edate,
      .c_edoc = change_document(change, reads, output),
      .identity = special_identity_category(identity),
      .spc = spc_kind(
          identity, day || output == ChangeOutput::continuing ? LabelForm::joined : LabelForm::spaced_single,
          10),
      .note = (day ? change_note(change) : former_value(change, division)).left(10)};
  // The day sheet uses none of the fields below, so they stay as `ChangeLine` makes them.
  if (day) return line;
  if (line.p_id.blank() && personal) line.p_id = personal->p_id.trimmed().left(10);
  line.p_sex = sex_digit(change.c_sexn);
  line.p_birth = change.c_bdaten.blank() && personal ? personal->p_birth : change.c_bdaten;
  line.c_odeptno = change.c_odeptno;
  line.c_odept = change.c_odept;
  line.c_oschno = change.c_oschno;
  line.c_osch = change.c_osch.left(20);
  line.c_oul = change.c_oul == 1 || change.c_oul == 2 ? Text(std::to_string(change.c_oul)) : Text();
  line.c_ograde = change.c_ograde;
  line.c_ono = change.c_ono;
  // Class code: year, three characters of department, one of grade, one of class, then the
  // semester. The padding holds each part in its place, and the patterns in `change_covers` count
  // on the same places.
  const ClassCode home = year_digits(run.year) + change.c_deptn.padded(3) + change.c_graden.padded(1) +
                         change.c_classn.padded(1) + std::to_string(number_of(run.semester));
  const Class* found = first_with(reads.classes, &Class::cl_no, home);
  line.cl_name = found ? Text(fmt::format("{:02}", found->t_page)) : Text("??");
  line.cl_exp = found ? found->cl_exp : Text();
  return line;
}

// The day output takes all but category 1, a blank one included; the others take the categories
// listed in `run.categories`, as "23" for 2 and 3. There a blank is turned away by its own test,
// before the search.
bool taken_by(ChangeOutput output, const ChangeRun& run, const Text& category) {
  if (output == ChangeOutput::day) return category != "1";
  return !category.blank() && run.categories.trimmed().contains(category.view());
}

std::string nothing_taken(const ChangeRun& run) {
  return no_changes_text(run.year, run.batch);
}

std::string department_name(const Lookups& lookups, const ChangeLine& line) {
  return lookups.department_title(line.dp_no);
}

// Compares the leading keys of the sort in `change_lines`; a key here that the sort lacks would
// break a group into pieces.
bool same_group(const ChangeLine& one, const ChangeLine& other) {
  return std::tie(one.category, one.grade, one.dp_no) == std::tie(other.category, other.grade, other.dp_no);
}

std::string sheet_name(const Lookups& lookups, const ChangeLine& line) {
  return fmt::format("<{}{}>{}", line.category, line.grade, department_name(lookups, line));
}

std::string grade_numeral(const ChangeLine& line) {
  return NTCONVERT1(line.grade.number());
}

std::string category_word(const Text& category) {
  if (category == "1") return "新增";
  if (category == "2") return "註銷";
  if (category == "3") return "更正";
  return "????";
}

// The order and number of these fields must match the values in `change_record`, which carry no
// names to check them by: 29 in both.
std::vector<EfileField> change_fields() {
  return {{"學校代碼", 6},   {"學年度", 3},      {"學期", 1},       {"科別代碼", 3},    {"班級", 2},
          {"年級", 1},       {"學號", 10},       {"姓名", 24},      {"身份證字號", 10}, {"證號", 1},
          {"性別", 1},       {"出生日期", 7},    {"原備查年度", 3}, {"原備查文字", 16}, {"原備查文號", 16},
          {"異動代號", 3},   {"原學校代碼", 10}, {"原科別代碼", 3}, {"原學號", 10},     {"原年級", 1},
          {"原年級學期", 1}, {"原姓名", 24},     {"原性別", 1},     {"原生日", 7},      {"特殊身份", 1},
          {"證件註記", 1},   {"流水號", 4},      {"班別代碼", 2},   {"備註", 78}};
}

std::string remark(const Text& change_code) {
  if (change_code == "321") return "已完成退學程序";
  if (change_code == "212") return "已依行政程序處理";
  return {};
}

std::string document_year(const ApprovalDocument& document) {
  const Date date = document.date();
  return date.blank() ? std::string() : std::to_string(date.roc_year());
}

std::vector<std::string> change_record(const Office& office, const ChangeRun& run, const ChangeLine& line,
                                       int serial) {
  const DocumentFields document = document_fields(line.c_edoc);
  // A former value goes only to the field of its own code: with "302" the note, here the old name,
  // lands in 原姓名, while 原性別 and 原生日 stay empty.
  const auto former = [&](const char* code) { return line.c_eno == code ? line.note.str() : std::string(); };
  // These fields have a value of their own, which the note replaces only when it is not blank;
  // `former_value` leaves it blank unless the division is 4.
  const auto or_former = [&](const char* code, const Text& value) {
    return line.c_eno == code && !line.note.blank() ? line.note.str() : value.str();
  };
  return {office.settings.get(setting::s_ttlno).str(),
          std::to_string(run.year),
          std::to_string(number_of(run.semester)),
          line.dp_no.str(),
          line.cl_name.str(),
          line.grade.str(),
          line.st_no.str(),
          line.p_name.str(),
          line.p_id.str(),
          "",
          line.p_sex.str(),
          roc_date::digits(line.p_birth),
          document_year(line.c_edoc),
          document.words.str(),
          document.number.str(),
          line.c_eno.str(),
          line.c_oschno.str(),
          or_former("308", line.c_odeptno),
          or_former("301", line.c_ono),
          line.c_ograde.str(),
          line.c_oul.str(),
          former("302"),
          former("303"),
          former("305"),
          upload_identity(line.identity),
          "",
          fmt::format("{:04}", serial),
          line.cl_exp.left(2).str(),
          remark(line.c_eno)};
}

/// One record per department and grade, of lines in that order.
std::vector<CoverRecord> change_covers(Office& office, const ChangeRun& run, std::vector<ChangeLine> lines) {
  // The lines arrive by category first, which scatters a department and grade over the list; the
  // loop below needs them side by side. `lines` is a copy, so the caller's order and the roster's
  // serial numbers are untouched.
  std::ranges::stable_sort(lines, {}, [](const ChangeLine& line) {
    return std::tie(line.dp_no, line.grade, line.category, line.st_no);
  });
  const std::string year = year_digits(run.year), semester = std::to_string(number_of(run.semester));
  // The pattern fixes grade 1 and semester 1, so this counts first-grade classes by department,
  // whatever grade a record is for.
  const std::map<Text, int> classes_by_department =
      office.store.where(&Class::cl_no, shaped(year + "???1?1")).count_by(slice(&Class::cl_no, 3, 3));
  const std::map<Text, int> members_by_grade = memberships(office.store, run.semester)
                                                   .where(&Scou::sc_no, shaped(year + "?????" + semester))
                                                   .where(&Scou::sc_quit, is_not(Text("Y")))
                                                   .count_by(slice(&Scou::sc_no, 3, 4));
  const auto count_of = [](const std::map<Text, int>& counts, const Text& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  };
  std::vector<CoverRecord> covers;
  // Each turn takes one department and grade; `end` lies past `first`, since the first line
  // matches itself, so the loop moves on.
  for (auto first = lines.begin(); first != lines.end();) {
    const auto end = std::find_if(first, lines.end(), [&](const ChangeLine& line) {
      return line.dp_no != first->dp_no || line.grade != first->grade;
    });
    const auto of_category = [&](const char* digit) {
      return static_cast<int>(
          std::count_if(first, end, [&](const ChangeLine& line) { return line.category == digit; }));
    };
    const std::string department = first->dp_no.padded(3);
    const int classes = count_of(classes_by_department, Text(department));
    const int now = count_of(members_by_grade, Text(department + first->grade.padded(1)));
    CoverRecord& record = covers.emplace_back(efile_cover(office, "3", first->dp_no));
    record[cover::school_year] = std::to_string(run.year);
    record[cover::semester] = semester;
    record[cover::grade] = first->grade.str();
    record[cover::approved_classes] = record[cover::opened_classes] = count_in_5(classes);
    record[cover::added] = count_in_3(of_category("1"));
    record[cover::removed] = count_in_3(of_category("2"));
    record[cover::corrected] = count_in_3(of_category("3"));
    record[cover::now] = count_in_3(now);
    // The head count before is worked back from the present one: 40 now, with 2 added and 3
    // removed, gives 41. Corrections do not move it.
    record[cover::before] = count_in_3(now - of_category("1") + of_category("2"));
    record[cover::class_type] = first->cl_exp.left(2).str();
    first = end;
  }
  return covers;
}

}  // namespace

std::string no_changes_text(int year, const Text& batch) {
  return fmt::format("{}年度{}次,並無任何資料 !", year, batch.view());
}

// Tells only the first difference found, in the order number, name, birth date, sex, identity
// number: with a new number and a new name, the number alone is shown. A blank old number is not
// taken for a change of number.
Text change_note(const Stue& change) {
  if (!change.c_no.blank() && change.c_no != change.c_non) return change.c_non;
  if (change.c_name != change.c_namen) return change.c_namen.left(8);
  if (change.c_bdate != change.c_bdaten) return Text(change.c_bdaten.text());
  if (change.c_sex != change.c_sexn) return change.c_sexn == 1 ? "男" : "女";
  if (change.c_ido != change.c_idn) return change.c_idn;
  return {};
}

// One old value, picked by the change code. Codes other than the five here give blank, and so does
// every division but 4.
Text former_value(const Stue& change, int division) {
  if (division != 4) return {};
  if (change.c_eno == "301") return change.c_no;
  if (change.c_eno == "302") return change.c_name;
  if (change.c_eno == "303") return Text(sex_digit(change.c_sex));
  if (change.c_eno == "305") return Text(roc_date::digits(change.c_bdate));
  if (change.c_eno == "308") return change.c_dept;
  return {};
}

std::vector<ChangeLine> change_lines(Office& office, const ChangeRun& run, ChangeOutput output) {
  office.settings.reload();
  // Without this the search key would be the year alone, since the batch is its second part.
  if (run.batch.blank()) throw NothingFound(nothing_taken(run));
  std::vector<Stue> changes = office.store.where(&Stue::c_eyear, Text(year_digits(run.year) + run.batch))
                                  .order_by(Stue::by_number())
                                  .all();
  // Filtered before the related records are read, so only the numbers of changes that will be
  // shown are looked up.
  std::erase_if(changes, [&](const Stue& change) { return !taken_by(output, run, change.c_eno.left(1)); });
  if (changes.empty()) throw NothingFound(nothing_taken(run));
  ChangeReads reads(office.store, changes);
  if (output == ChangeOutput::upload) {
    const Term term{run.year, run.semester};
    // Ordered by class code for the binary search in `line_for`.
    reads.classes =
        office.store.where(&Class::cl_no, term.classes()).order_by(Order<Class>{&Class::cl_no}).all();
  }
  const int division = office.settings.get(setting::s_dir);
  std::vector<ChangeLine> lines;
  for (const Stue& change : changes) lines.push_back(line_for(change, reads, run, output, division));
  // Category, grade and department must lead, because the sheets break on them; the student number
  // orders each group. Being stable, the sort leaves lines with equal keys in the order read.
  std::ranges::stable_sort(lines, {}, [](const ChangeLine& line) {
    return std::tie(line.category, line.grade, line.dp_no, line.st_no);
  });
  return lines;
}

Workbook change_continuing_sheet(Office& office, const ChangeRun& run, const std::vector<ChangeLine>& lines) {
  Workbook book = from_template(office, "stueprb");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttl).trimmed().str();
  const std::string last_digit = office.term.gvaryear().substr(1);
  // Six students of two rows each fill rows 6 to 17 of an 18-row page, which leaves one row for
  // the totals.
  const PagedRoster<ChangeLine> roster{
      .shape = {.length = 18, .per_page = 6, .rows_per_student = 2, .first_row = 6, .footer_rows = 3},
      .same_group = same_group,
      .sheet_name = [&](const ChangeLine& first) { return sheet_name(lookups, first); },
      .header =
          [&](Sheet& sheet, int base, int page, const ChangeLine& first) {
            sheet.set(base + 2, 3, Text(code));
            sheet.set(base + 2, 5,
                      Text(fmt::format("{} 年度第 {} 學期 {}{}   {}年級", run.year, number_of(run.semester),
                                       first.dp_no.trimmed(), department_name(lookups, first),
                                       grade_numeral(first))));
            sheet.set(base + 3, 1, Text("      " + school));
            sheet.set(base + 3, 10, Text(fmt::format("第{:>3}頁", page)));
          },
      .student =
          [&](Sheet& sheet, int row, const ChangeLine& line) {
            sheet.set(row, 1, line.st_no);
            sheet.set(row + 1, 1, line.p_name.trimmed());
            sheet.set(row + 1, 2, line.p_sex);
            sheet.set_row(row, 3,
                          {line.p_id, Text(line.p_birth.text()), line.c_edoc,
                           Text(padded(line.c_oschno, &Stue::c_oschno) + line.c_osch.trimmed().str())});
            sheet.set_row(
                row + 1, 5,
                {Text(padded(line.c_eno, &Stue::c_eno) + lookups.FdECode(line.c_eno)),
                 Text(padded(line.c_odeptno, &Stue::c_odeptno) + line.c_odept.trimmed().str()), line.c_ono});
            sheet.set_row(row, 8,
                          {line.c_ograde, line.c_oul,
                           Text(line.category == "3" ? Text(line.spc).trimmed() + "審核符合" : "審核符合")});
          },
      .footer =
          [&](Sheet& sheet, int row, int count, const ChangeLine& last) {
            const std::string code_line = fmt::format("{}{}0000", last_digit, last.dp_no.padded(3));
            const std::string names = fmt::format("{:04}名", count);
            const std::string people = fmt::format("{}{}人", category_word(last.category), NTCONVERT2(count));
            // A full page has only that one row, so the three parts are joined in one cell; with 7
            // students there is room for two rows. The 6 must follow `per_page` above.
            if (count % 6 == 0) {
              sheet.set(row + 2, 3, Text(fmt::format("{}   {}    {}", code_line, names, people)));
            } else {
              sheet.set(row + 2, 1, Text(code_line));
              sheet.set(row + 2, 3, Text(names));
              sheet.set(row + 3, 1, Text(people));
            }
          }};
  xls_pages<ChangeLine>(book, lines, roster);
  return book;
}

Workbook change_day_sheet(Office& office, const ChangeRun& run, const std::vector<ChangeLine>& lines) {
  Workbook book = from_template(office, "stueprn");
  const Lookups lookups(office.store);
  const std::string code = office.settings.get(setting::s_ttlno).trimmed().str();
  const std::string school = office.settings.get(setting::s_ttle3c).trimmed().str();
  // Two rows a student from row 5 put the 17th on rows 37 and 38, leaving row 39 for the totals.
  const PagedRoster<ChangeLine> roster{
      .shape = {.length = 39, .per_page = 17, .rows_per_student = 2, .first_row = 5, .footer_rows = 2},
      .same_group = same_group,
      .sheet_name = [&](const ChangeLine& first) { return sheet_name(lookups, first); },
      .header =
          [&](Sheet& sheet, int base, int, const ChangeLine& first) {
            sheet.set(base + 1, 7, Text(fmt::format("代碼：{}-", code)));
            sheet.set(base + 1, 8, first.dp_no.trimmed());
            sheet.set(base + 2, 2, Text(school));
            sheet.set(base + 2, 4, Text(fmt::format("{}年度第{}學期", run.year, number_of(run.semester))));
            sheet.set(base + 2, 5, Text(department_name(lookups, first)));
            sheet.set(base + 2, 7, Text(grade_numeral(first)));
          },
      .student =
          [&](Sheet& sheet, int row, const ChangeLine& line) {
            const std::string name = lookups.FdECode(line.c_eno);
            // Column 7 is passed as blank because the change's date goes into the row below; the
            // document is split over the two rows in column 4, its date above and the rest
            // beneath.
            sheet.set_row(row, 1,
                          {line.st_no, line.p_name, line.p_id, Text(line.c_edoc.date().text()), line.c_eno,
                           Text(line.note.blank() ? name : fmt::format("{}({})", name, line.note.padded(10))),
                           Text(), Text(line.spc)});
            sheet.set(row + 1, 4, line.c_edoc.without_date());
            sheet.set(row + 1, 7, Text(line.c_edate.text()));
          },
      .footer =
          [](Sheet& sheet, int row, int count, const ChangeLine&) {
            sheet.set(row + 2, 1, Text("合計"));
            sheet.set(row + 2, 2, Text(count_of_names(count)));
          }};
  xls_pages<ChangeLine>(book, lines, roster);
  return book;
}

std::string change_file_name(const Office& office, const Text& batch) {
  const std::string typed = batch.trimmed().str();
  // One digit or capital letter after trimming: "1" in term year 115 gives "1151bchang", while "a"
  // and "12" are refused. The cast keeps `isdigit` defined for bytes above 0x7f.
  if (typed.size() != 1 ||
      !(std::isdigit(static_cast<unsigned char>(typed[0])) || (typed[0] >= 'A' && typed[0] <= 'Z')))
    throw Failure("期次不可為空白，請填入正確數字!");
  return fmt::format("{}{}bchang", office.term.year, typed);
}

EfilePair change_files(Office& office, const ChangeRun& run, const std::vector<ChangeLine>& lines) {
  // Called first for its check: a batch that cannot form a file name ends the run before any
  // record is made.
  const std::string name = change_file_name(office, run.batch);
  EfilePair pair{.title = "異動名冊",
                 .roster = {name, change_fields(), {}},
                 .cover = {name + "c", efile_cover_fields(), {}}};
  Warnings uncoded;
  // Serial numbers follow the order of `lines`, from 1, printed as "0001".
  for (int serial = 1; const ChangeLine& line : lines) {
    // `upload_identity` blanks categories 10 to 12, so the students concerned are collected here
    // and named in the pair's notice.
    if (line.identity >= 10)
      uncoded.add(fmt::format("{} {} {}", line.st_no.padded(8), line.p_name.padded(10), line.spc));
    pair.roster.rows.push_back(change_record(office, run, line, serial++));
  }
  pair.cover.rows = change_covers(office, run, lines);
  pair.notice = uncoded_identity_notice(uncoded);
  return pair;
}

}  // namespace ostrel::rosters
