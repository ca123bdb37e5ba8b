/*
 * Rebuilds two certificate tables straight from SQL rows and compares them byte for byte with the
 * files that the job wrote. read_cohort loads everything but the score records, put_students fills
 * each student's own fields, and each_score_row then streams the score rows into course cells,
 * area cells and credit sums, which put_earned writes at the end. A student's place in
 * Cohort::students is the shared index: the record, the personal row and the Progress of a student
 * all stand at it. rows_with and each_score_row search and merge instead of scanning, so they
 * depend on the ORDER BY of the queries.
 */
#include "bench/bare_certificates.h"

#include <map>

#include "bench/bare.h"
#include "bench/bare_records.h"
#include "certificates/cohort.h"
#include "certificates/prove.h"
#include "certificates/tprove2.h"
#include "framework/utility/numerals.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

using Texts = std::span<const std::string_view>;
using certificates::course_slots;
using Row = std::vector<std::string>;

// The places of the fields in the rows that the statements below read.
// clang-format off
namespace registry {
// The places must follow registry_fields and then rank_fields: st_yr1 is 13, so st_ordu1 is 16 and
// st_ord is 28. From st_ordu1 on they exist only in rows that were read with rank_fields as well;
// floor_of_prvtmp reads without them and must not use them.
enum : int {
  st_no, st_year, st_dept, st_grade, st_class, st_clno, st_code, st_entno1, st_entno3, st_indoc, st_kbsch,
  st_gdoc1, st_gpap1, st_yr1,
  st_ordu1 = st_yr1 + 3, st_ordl1 = st_ordu1 + 3, st_numu1 = st_ordl1 + 3, st_numl1 = st_numu1 + 3,
  st_ord = st_numl1 + 3
};
}  // namespace registry
namespace personal {
// Follows the perdata query in read_cohort. The places 0 to 9 are also those of the matching
// fields in Columns::student, which put_student uses for p_add to p_task.
enum : int { p_no, p_name, p_sex, p_birth, p_add, p_id, p_tel, p_pname, p_rela, p_task };
}  // namespace personal
namespace score {
// The three grades lie side by side in each group: credits from 3, first-semester scores from 6,
// second-semester scores from 9, and the retakes in the same way from 12 and 15.
enum : int { d_no, d_clano, d_mslt, d_wt1, d_scou1 = d_wt1 + 3, d_scoub1 = d_scou1 + 6 };
}  // namespace score
// clang-format on

constexpr std::string_view registry_fields =
    "st_no, st_year, st_dept, st_grade, st_class, st_clno, st_code, st_entno1, st_entno3, st_indoc, "
    "st_kbsch, st_gdoc1, st_gpap1, st_yr1, st_yr2, st_yr3";
// Starts with a comma because it is appended to registry_fields.
constexpr std::string_view rank_fields =
    ", st_ordu1, st_ordu2, st_ordu3, st_ordl1, st_ordl2, st_ordl3, st_numu1, st_numu2, st_numu3, st_numl1, "
    "st_numl2, st_numl3, st_ord";
// The order is fixed by the places in namespace score; a column put in between would shift every
// score behind it.
constexpr std::string_view score_fields =
    "d_no, d_clano, d_mslt, d_wt1, d_wt2, d_wt3, d_scou1, d_scou2, d_scou3, d_scol1, d_scol2, d_scol3, "
    "d_scoub1, d_scoub2, d_scoub3, d_scolb1, d_scolb2, d_scolb3";

/// The number a text begins with, as the store reads it.
Number number(std::string_view text) {
  text = trim(text);
  // Up to nine digits fit an int without overflow, so a text such as "085" is summed here to 85.
  // Empty or longer texts, signs and decimals go to Number::leading.
  if (text.empty() || text.size() > 9 || !all_digits(text)) return Number::leading(text);
  int whole = 0;
  for (const char digit : text) whole = whole * 10 + (digit - '0');
  return whole;
}

// A field padded with blanks counts the same as an empty one.
bool blank(std::string_view text) {
  return trim_right(text).empty();
}

std::string right_aligned(int number, int width) {
  return big5::right_aligned(std::to_string(number), width);
}

// In such a text one byte is one character and one Big5 column, so the callers may cut it by bytes
// without converting it.
bool ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// Exactly `width` bytes of the text's Big5 form, cut at a whole character or filled with blanks.
void add_fitted(std::string& cell, std::string_view text, int width) {
  if (!ascii(text)) {
    cell += big5::fit(text, width);
    return;
  }
  text = text.substr(0, width);
  // "ab" in width 5 becomes "ab" and three blanks. The cut above keeps the text within the width,
  // so the count of blanks cannot fall below zero.
  cell.append(text).append(width - text.size(), ' ');
}

/// A semester's two characters of a credit text "02/03".
std::string_view half(std::string_view credits, int semester) {
  // In "02/03" the halves start at 0 and 3. The start is held to the text's size, since substr
  // throws beyond it; a text that is too short gives an empty half.
  const std::size_t at = semester == 0 ? 0 : 3;
  return ascii(credits) ? credits.substr(std::min(at, credits.size()), 2) : std::string_view();
}

void add_half(std::string& cell, std::string_view credits, int semester) {
  if (ascii(credits)) return add_fitted(cell, half(credits, semester), 2);
  // The starts 1 and 4 take the same two halves as 0 and 3 in half(), here counted in the Big5
  // form.
  cell += big5::mid(trim_right(credits), semester == 0 ? 1 : 4, 2);
}

/// In three characters; a locked score too wide for them is its number alone.
void add_slot(std::string& cell, std::string_view score) {
  score = trim_right(score);
  // "B085" is four columns wide, so its first character is dropped and 85 is written in three
  // characters. A wide score without a B is cut to its first three columns instead.
  if (big5::width(score) > 3 && score.find('B') != score.npos) {
    cell += number(trim(score).substr(1)).text(3);
  } else {
    add_fitted(cell, score, 3);
  }
}

std::string slot(std::string_view score) {
  std::string cell;
  add_slot(cell, score);
  return cell;
}

// The semester is 0 or 1 and the grade 1 to 3: grade 2 in the second semester is 6 + 3 + 1 = 10,
// the place of d_scol2.
std::string_view score_of(Texts row, int grade, int semester) {
  return row[score::d_scou1 + 3 * semester + grade - 1];
}

// The same steps from 12: grade 3 in the first semester is 12 + 0 + 2 = 14, the place of d_scoub3.
std::string_view retake_of(Texts row, int grade, int semester) {
  return row[score::d_scoub1 + 3 * semester + grade - 1];
}

// Only a make-up score that is strictly greater wins, so on a tie the score keeps its own
// spelling. The result is a view into one of the two arguments.
std::string_view higher(std::string_view score, std::string_view make_up) {
  return number(make_up) > number(score) ? make_up : score;
}

// Such rows carry an area's score and fill area cells; all others are courses that take a slot and
// may earn credits.
bool is_aggregate(std::string_view code) {
  return trim(code).starts_with('A');
}

/// The ASCII character at the second place of a text, as an area code has its digit.
int area_of(std::string_view code) {
  const bool ascii = code.size() >= 2 && static_cast<unsigned char>(code[0]) < 0x80 &&
                     static_cast<unsigned char>(code[1]) < 0x80;
  // "A3" gives 3. A character that is no digit gives a number outside 0 to 9, such as 18 for 'B',
  // so the callers check for 1 to 6 before they use it as an index.
  return ascii ? code[1] - '0' : 0;
}

// A binary search, so the rows must be sorted by this column in byte order, or matches are missed.
// The key is compared whole, trailing blanks included. The span points into `rows` and is empty
// when nothing matches.
template <class Key>
std::span<const Row> rows_with(const std::vector<Row>& rows, int column, Key key) {
  const auto [first, last] = std::ranges::equal_range(
      rows, std::string_view(key), {}, [column](const Row& row) { return std::string_view(row[column]); });
  return {first, last};
}

std::vector<Row> rows_of(Bare& bare, const std::string& sql) {
  std::vector<Row> rows;
  // The cells arrive as views, so each is copied into a string of its own to outlast the callback.
  bare.read(sql, [&](Texts row) { rows.emplace_back(row.begin(), row.end()); });
  return rows;
}

/// What the work tables show of a cohort beside its score records, and the term it is built in.
struct Cohort {
  Term term;
  // Students are sorted by number for the merge with the score rows; personal, changes, classes
  // and departments by their first column for rows_with. Identities are in the order of their ids
  // and must be searched one by one.
  std::vector<Row> students, personal, changes, classes, departments, identities;
  // The transparent comparison lets kind_of search by a view without building a string.
  std::map<std::string, int, std::less<>> kinds;

  int kind_of(std::string_view course) const {
    const auto found = kinds.find(trim_right(course));
    // A course that is not in the table has kind 0, which course_cell prints like any other.
    return found == kinds.end() ? 0 : found->second;
  }

  std::string class_code(const Row& student, char semester) const {
    // The school year in which the student is in the present grade: entry in 110 and grade 2 give
    // 111. An entry year that cannot be read counts as 0. The parts behind it have fixed widths of
    // 3, 1, 1 and 1, so that the code lines up with cl_no.
    const int entry = year_from_digits(student[registry::st_year], term.year).value_or(0);
    const int grade = number(student[registry::st_grade]).to_int();
    return year_digits(entry + grade - 1) + big5::fit(student[registry::st_dept], 3) +
           big5::fit(student[registry::st_grade], 1) + big5::fit(student[registry::st_class], 1) + semester;
  }

  /// The class of the student's present grade by the semesters tried, and whether by the first of them.
  std::pair<const Row*, bool> class_of(const Row& student, std::array<char, 2> tried) const {
    for (const char semester : tried) {
      const auto found = rows_with(classes, 0, class_code(student, semester));
      // Of several classes with one code the first is taken, which has the lowest id. The pointer
      // leads into `classes` and holds as long as the cohort does.
      if (!found.empty()) return {&found.front(), semester == tried[0]};
    }
    return {nullptr, false};
  }

  std::array<int, 3> pass_marks(const Row& student) const {
    // 60 stands for each grade unless the student's identity is found with a mark of its own; a
    // mark of 0 or an empty one leaves the 60. With marks of 50, 0 and 55 the result is 50, 60 and
    // 55.
    std::array<int, 3> marks{60, 60, 60};
    const std::string_view identity = trim_right(student[registry::st_entno3]);
    if (identity.empty()) return marks;
    // A linear search, because the identities are not sorted by number; the lowest id wins among
    // equals.
    const auto found = std::ranges::find_if(identities, [&](const Row& row) { return row[0] == identity; });
    if (found == identities.end()) return marks;
    for (int grade = 1; grade <= 3; ++grade)
      if (const int own = number((*found)[grade]).to_int()) marks[grade - 1] = own;
    return marks;
  }
};

Cohort read_cohort(Bare& bare, const Run& run, const Text& entry_year, std::string_view fields) {
  Cohort cohort{.term = run.office.term};
  // Used as a subquery, so personal data and changes are read for the same students without
  // listing their numbers.
  const std::string members =
      fmt::format("SELECT st_no FROM studata WHERE st_year = '{}'", entry_year.view());
  cohort.students =
      rows_of(bare, fmt::format("SELECT {} FROM studata WHERE st_year = '{}' ORDER BY st_no, id", fields,
                                entry_year.view()));
  cohort.personal =
      rows_of(bare, fmt::format("SELECT p_no, p_name, p_sex, p_birth, p_add, p_id, p_tel, p_pname, p_rela, "
                                "p_task FROM perdata WHERE p_no IN ({}) ORDER BY p_no, id",
                                members));
  cohort.changes = rows_of(bare, fmt::format("SELECT c_non, c_eno, c_edate, c_edoc FROM stue WHERE c_non IN "
                                             "({}) ORDER BY c_non, c_eno, id",
                                             members));
  // Built from the students already read, so it must come after them. Both semesters are asked
  // for, since class_of may try either one; the same code may appear many times, which an IN list
  // allows.
  std::string codes;
  for (const Row& student : cohort.students)
    for (const char semester : {'1', '2'})
      codes += fmt::format("'{}',", cohort.class_code(student, semester));
  // Takes off the comma behind the last code.
  if (!codes.empty()) codes.pop_back();
  cohort.classes = rows_of(
      bare,
      fmt::format(R"(SELECT cl_no, cl_name, cl_exp FROM "class" WHERE cl_no IN ({}) ORDER BY cl_no, id)",
                  codes));
  cohort.departments = rows_of(bare, "SELECT dp_no, dp_name FROM deptno ORDER BY dp_no, id");
  cohort.identities = rows_of(bare, "SELECT et_num, et_sco1, et_sco2, et_sco3 FROM ent2 ORDER BY id");
  bare.read("SELECT cr_no, cr_kind FROM corse ORDER BY id", [&](Texts row) {
    // try_emplace keeps the first row of a course, the one with the lowest id; later rows with the
    // same number change nothing.
    cohort.kinds.try_emplace(std::string(trim_right(row[0])), number(row[1]).to_int());
  });
  return cohort;
}

/// Hands over each score record row with the place of every student of its number.
void each_score_row(Bare& bare, const Cohort& cohort, const Text& entry_year,
                    const std::function<void(std::size_t, Texts)>& visit) {
  const std::vector<Row>& students = cohort.students;
  // Moves only forward across all the rows, which makes this a merge of two sorted lists: a row
  // with a number smaller than the one before it would find no student.
  std::size_t at = 0;
  bare.read(
      fmt::format("SELECT {} FROM stusco WHERE d_no IN (SELECT st_no FROM studata WHERE st_year = '{}') "
                  "ORDER BY d_no, d_clano, id",
                  score_fields, entry_year.view()),
      [&](Texts row) {
        // Skips the students without score rows. It stops at the first student whose number is not
        // smaller, and stays there for the following rows of the same number.
        while (at < students.size() && std::string_view(students[at][registry::st_no]) < row[score::d_no])
          ++at;
        // With students 101, 101 and 103, a row of 101 visits places 0 and 1, and a row of 103
        // moves `at` to 2. A row without a student visits nobody.
        for (std::size_t place = at;
             place < students.size() && students[place][registry::st_no] == row[score::d_no]; ++place)
          visit(place, row);
      });
}

/// The fields that both tables fill alike, looked up once.
struct Columns {
  // The order of the names is the order of the numeric places used in put_student, put_students
  // and put_earned; a name put in between would shift the ones behind it.
  explicit Columns(const BareRecords& records)
      : student(
            records.columns({"st_no",   "p_name",   "p_sex",    "p_birth",  "p_add",    "p_id",    "p_tel",
                             "p_pname", "p_rela",   "p_task",   "st_kbsch", "st_indoc", "st_code", "incase",
                             "dp_name", "st_gpap1", "st_gdoc1", "cl_name",  "sc_clno",  "cl_exp"})),
        years(records.columns(certificates::numbered("st_yr", 1, 3))),
        changes(records.columns({"edate1", "ecode1", "edoc1", "edate2", "ecode2", "edoc2", "edate3", "ecode3",
                                 "edoc3", "edate4", "ecode4", "edoc4", "edate5", "ecode5", "edoc5"})),
        courses(records.columns(certificates::slot_names("cr_data", course_slots, 3))),
        areas(records.columns(certificates::area_names("a", 6, 3))),
        earned(records.columns({"gwt1", "gwt2", "gwt3", "awt1", "awt2", "awt3"})) {}

  // The names run slot by slot with three grades each, so slot 2 in grade 3 is at (2 - 1) * 3 + 3
  // - 1 = 5. Slots and grades count from 1.
  int course(int slot, int grade) const { return courses[(slot - 1) * 3 + grade - 1]; }
  // Laid out like the courses, with the digits 1 to 6 in place of the slots.
  int area(int digit, int grade) const { return areas[(digit - 1) * 3 + grade - 1]; }

  std::vector<int> student, years, changes, courses, areas, earned;
};

// Runs before put_students, which calls repeat_heading, so a further heading field such as "ttls"
// is also set ahead of that call.
void put_heading(BareRecords& records, const Office& office) {
  const Date today = office.today();
  char* const heading = records.heading();
  records.text(heading, records.column("year"), NTCONVERT1(today.roc_year()));
  records.text(heading, records.column("month"), NTCONVERT1(today.month()));
  records.text(heading, records.column("day"), NTCONVERT1(today.day()));
  records.text(heading, records.column("schnum"), office.settings.get(setting::s_ttlno));
  records.text(heading, records.column("cor"),
               certificates::division_text(office.settings.get(setting::s_dir)));
  records.text(heading, records.column("ttl"), office.settings.get(setting::s_ttl));
}

/// The personal and registry fields, the grades' years and the first five changes.
void put_student(const BareRecords& records, char* record, const Columns& columns, const Cohort& cohort,
                 const Row& student, const Row& person) {
  const std::vector<int>& at = columns.student;
  namespace r = registry;
  namespace p = personal;
  records.text(record, at[0], student[r::st_no]);
  records.text(record, at[1], person[p::p_name]);
  const std::string_view sex = person[p::p_sex];
  // The code is compared exactly; anything but "1" or "2" gives an empty field.
  records.text(record, at[2], sex == "1" ? "男" : sex == "2" ? "女" : "");
  records.date(record, at[3], person[p::p_birth]);
  // These places are the same in the personal row and in Columns::student, so one index serves
  // both.
  for (const int field : {p::p_add, p::p_id, p::p_tel, p::p_pname, p::p_rela, p::p_task})
    records.text(record, at[field], person[field]);
  records.text(record, at[10], student[r::st_kbsch]);
  records.text(record, at[11], student[r::st_indoc]);
  records.text(record, at[12], student[r::st_code]);
  records.text(record, at[13], student[r::st_entno1]);
  if (!blank(student[r::st_dept])) {
    // The number is trimmed for the search but written in three columns in front of the name.
    // Without a match the field is not touched.
    const auto department = rows_with(cohort.departments, 0, trim_right(student[r::st_dept]));
    if (!department.empty())
      records.text(record, at[14], big5::fit(student[r::st_dept], 3) + department.front()[1]);
  }
  records.text(record, at[15], student[r::st_gpap1]);
  records.text(record, at[16], student[r::st_gdoc1]);
  for (int grade = 1; grade <= 3; ++grade) {
    const auto year = year_from_digits(student[r::st_yr1 + grade - 1], cohort.term.year);
    // A year that cannot be read gives an empty field and not a 0.
    records.text(record, columns.years[grade - 1], year ? std::to_string(*year) : "");
  }
  const auto changes = rows_with(cohort.changes, 0, student[r::st_no]);
  // The changes come sorted by c_eno, so the five lowest are kept. In the row the number stands
  // before the date, in the record the date comes first, hence the places 2, 1 and 3.
  for (std::size_t each = 0; each < std::min<std::size_t>(changes.size(), 5); ++each) {
    records.date(record, columns.changes[each * 3], changes[each][2]);
    records.text(record, columns.changes[each * 3 + 1], changes[each][1]);
    records.text(record, columns.changes[each * 3 + 2], changes[each][3]);
  }
}

/// A course's cell of a grade: its code and type, each semester's credits, score and retake score, blank
/// for a semester not shown, then the course kind.
void course_cell(std::string& cell, Texts row, int grade, int kind, bool second_shown) {
  // The callers pass the same string again and again, so it is emptied first and its memory is
  // used anew.
  cell.clear();
  add_fitted(cell, row[score::d_clano], 5);
  add_fitted(cell, row[score::d_mslt], 1);
  for (const int semester : {0, 1}) {
    if (semester == 1 && !second_shown) {
      // As wide as a shown semester: 2 for the credits, 3 for the score and 3 for the retake
      // score. This keeps the kind at its place behind them.
      cell.append(8, ' ');
      continue;
    }
    add_half(cell, row[score::d_wt1 + grade - 1], semester);
    add_slot(cell, score_of(row, grade, semester));
    add_slot(cell, retake_of(row, grade, semester));
  }
  cell += std::to_string(kind);
}

/// What a student's record earns, by grade and semester: all credits and those of required courses.
struct Earned {
  std::array<std::array<int, 2>, 3> all{}, required{};
};

// "02/03" gives 2 for the first semester and 3 for the second; a half that is missing or blank
// goes through number() as well.
int credits_of(std::string_view credits, int semester) {
  if (ascii(credits)) return number(half(credits, semester)).to_int();
  return number(big5::mid(trim_right(credits), semester == 0 ? 1 : 4, 2)).to_int();
}

// The check for a blank comes first, so that a missing score never passes, whatever the mark.
bool passes(std::string_view score, int mark) {
  return !blank(score) && number(score) >= mark;
}

void add_earned(Earned& sums, Texts row, const std::array<int, 3>& marks, bool last_first_only,
                bool certified_granted) {
  const int type = number(row[score::d_mslt]).to_int();
  // A certified course earns its credits without a look at the scores, but only for the table that
  // asks for it.
  const bool granted = certified_granted && type == course_type::certified;
  for (int grade = 1; grade <= 3; ++grade) {
    const std::string_view credits = row[score::d_wt1 + grade - 1];
    // A grade without credits is one in which the course was not taught, so its scores are not
    // looked at.
    if (blank(credits)) continue;
    for (const int semester : {0, 1}) {
      if (grade == 3 && last_first_only && semester == 1) continue;
      const int mark = marks[grade - 1];
      // The score or the retake score is enough. With a mark of 60, a score of 45 and a retake
      // score of 62 earn the credits once.
      if (!granted && !passes(score_of(row, grade, semester), mark) &&
          !passes(retake_of(row, grade, semester), mark))
        continue;
      const int earned = credits_of(credits, semester);
      sums.all[grade - 1][semester] += earned;
      // Required credits are always part of `all` too, so the difference between the two cannot be
      // negative when credits are not.
      if (type == course_type::required) sums.required[grade - 1][semester] += earned;
    }
  }
}

// Four characters, two for each semester: credits of 20 and 0 become "20" and two blanks.
std::string halves(const std::array<int, 2>& credits) {
  std::string text;
  for (const int each : credits) text += each == 0 ? "  " : right_aligned(each, 2);
  return text;
}

/// gwt and awt of each grade that earned; with the required ones, gwtb, awtb and the totals.
void put_earned(BareRecords& records, char* record, const Columns& columns, const Earned& sums,
                bool with_required) {
  // total and required run on from grade to grade and give the running sums; all_halves and
  // required_halves are for the last three fields.
  int total = 0, required = 0, all_halves = 0, required_halves = 0;
  for (int grade = 1; grade <= 3; ++grade) {
    const auto& [first, second] = sums.all[grade - 1];
    const auto& of_required = sums.required[grade - 1];
    // Leaves the fields of this grade as they are and the running sums unchanged.
    if (first + second == 0) continue;
    // Three blanks hold the first semester's place when it earned nothing, so that the second
    // semester's sum stays in its column.
    std::string running(3, ' '), running_required(3, ' ');
    if (first != 0) {
      // With 20 and 22 credits in grade 1 the field reads " 20 42", and grade 2 goes on from 42.
      // The assignment inside the call both adds and prints, so each half must pass here once
      // only.
      running = right_aligned(total += first, 3);
      running_required = right_aligned(required += of_required[0], 3);
    }
    if (second != 0) {
      running += right_aligned(total += second, 3);
      running_required += right_aligned(required += of_required[1], 3);
    }
    records.text(record, columns.earned[grade - 1], halves(sums.all[grade - 1]));
    // The three awt columns follow the three gwt columns, so grade 1 is at 3.
    records.text(record, columns.earned[grade + 2], running);
    all_halves += first + second;
    required_halves += of_required[0] + of_required[1];
    if (!with_required) continue;
    records.text(record, records.column(fmt::format("gwtb{}", grade)), halves(of_required));
    records.text(record, records.column(fmt::format("awtb{}", grade)), running_required);
  }
  if (!with_required) return;
  records.text(record, records.column("gra_twt"), right_aligned(all_halves, 3));
  records.text(record, records.column("gra_bwt"), right_aligned(required_halves, 3));
  // What is left of all credits once the required ones are taken off.
  records.text(record, records.column("gra_swt"), right_aligned(all_halves - required_halves, 3));
}

/// What each student's record has filled so far, and the pass marks that apply.
struct Progress {
  // Counts every course with credits in a grade, even beyond course_slots, so the callers must
  // compare it before they use it as a slot.
  std::array<int, 3> used{};
  Earned earned;
  std::array<int, 3> marks{};
};

std::vector<Progress> progress_of(const Cohort& cohort) {
  std::vector<Progress> progress(cohort.students.size());
  // Looked up once for each student, so that no score row has to search the identities.
  for (std::size_t place = 0; place < progress.size(); ++place)
    progress[place].marks = cohort.pass_marks(cohort.students[place]);
  return progress;
}

void check_and_keep(Run& run, BareRecords& records, const std::string& job,
                    const std::filesystem::path& file) {
  const std::string bytes = records.file_bytes();
  // Written before the comparison, so the file is there to be looked at when the bytes differ and
  // the exception is thrown.
  replace_file(run.root / "bare.dbf", bytes);
  if (bytes != job) throw std::runtime_error("the floor's bytes differ from the job's in " + path_text(file));
}

/// The heading and the student's own fields of every student with personal data, who is handed back.
/// Which semester's class is looked for first, whether cl_exp needs it found so, and where its code goes.
struct ClassRule {
  std::array<char, 2> order;
  // In the first semester floor_of_prvtmp tries '1' and then '2': a class found only under '2'
  // still gives its name, but no cl_exp.
  bool exp_by_first_choice = false;
  // Empty where the table takes no class code; then nothing is written for it.
  std::optional<int> code;
};

std::vector<const Row*> put_students(BareRecords& records, const Columns& columns, const Cohort& cohort,
                                     const ClassRule& rule) {
  records.repeat_heading(cohort.students.size());
  // Starts as null pointers, and stays null for a student without personal data. The callers test
  // this before they write anything more to that record.
  std::vector<const Row*> people(cohort.students.size());
  for (std::size_t place = 0; place < cohort.students.size(); ++place) {
    const Row& student = cohort.students[place];
    const auto person = rows_with(cohort.personal, 0, student[registry::st_no]);
    if (person.empty()) continue;
    // Points into cohort.personal, so the cohort must stay alive and unchanged while the result is
    // used.
    people[place] = &person.front();
    char* const record = records.record(place);
    put_student(records, record, columns, cohort, student, person.front());
    const auto [found, first_choice] = cohort.class_of(student, rule.order);
    // Without a class the name, the class number, cl_exp and the code all stay unwritten.
    if (!found) continue;
    records.text(record, columns.student[17], (*found)[1]);
    records.text(record, columns.student[18], student[registry::st_clno]);
    if (first_choice || !rule.exp_by_first_choice) records.text(record, columns.student[19], (*found)[2]);
    if (rule.code) records.text(record, *rule.code, (*found)[0]);
  }
  return people;
}

/// The class sizes and ranks of the semesters that take part, the last grade's first alone, and the
/// percentile.
struct Ranks {
  explicit Ranks(const BareRecords& records)
      : sizes(records.columns({"st_numu1", "st_numu2", "st_numu3", "st_numL1", "st_numL2"})),
        ranks(records.columns({"st_ordu1", "st_ordu2", "st_ordu3", "st_ordL1", "st_ordL2"})),
        percentile(records.column("avg_a1p")) {}

  void put(const BareRecords& records, char* record, const Row& student) const {
    for (int grade = 1; grade <= 3; ++grade) {
      // Reads places that exist only when the students were read with rank_fields.
      records.text(record, sizes[grade - 1], student[registry::st_numu1 + grade - 1]);
      records.text(record, ranks[grade - 1], student[registry::st_ordu1 + grade - 1]);
      if (grade == 3) continue;
      // Both lists hold the three first semesters and then two second ones, so grade 1 is at 3 and
      // grade 2 at 4. Grade 3 has no second semester here.
      records.text(record, sizes[grade + 2], student[registry::st_numl1 + grade - 1]);
      records.text(record, ranks[grade + 2], student[registry::st_ordl1 + grade - 1]);
    }
    records.text(record, percentile, student[registry::st_ord]);
  }

  std::vector<int> sizes, ranks;
  int percentile;
};

/// A semester's part of an area cell of the transcript: the higher of its score and retake score, blank
/// without a score and in the last grade's second semester.
std::string area_part(Texts row, int grade, int semester) {
  const std::string_view score = score_of(row, grade, semester);
  // A retake score alone does not show: without a score of its own the semester is three blanks,
  // which keeps the other half of the cell in its place.
  if (blank(score) || (semester == 1 && grade == 3)) return "   ";
  return slot(higher(score, retake_of(row, grade, semester)));
}

constexpr int semesters = 5;

/// To `decimals`, with fewer where it would not fit in `width`.
std::string fitted(Number number, int width, int decimals) {
  // 100 with two decimals is six characters long, so in a width of 5 it is tried again as 100.0.
  // The whole number is returned even if it is too wide.
  for (; decimals > 0; --decimals) {
    const std::string text = number.text(width, decimals);
    if (std::ssize(text) <= width) return text;
  }
  return number.text(width, 0);
}

// 89 gives 3 and 90 gives 4; anything below 60 gives 0.
int grade_point(Number score) {
  return score >= 90 ? 4 : score >= 80 ? 3 : score >= 70 ? 2 : score >= 60 ? 1 : 0;
}

// Divides by the number of values, so the list must not be empty; the callers check this first.
Number mean(const std::vector<Number>& values) {
  Number sum;
  for (const Number value : values) sum += value;
  return sum / Number(static_cast<int>(values.size()));
}

/// The averages of areas 1 to 4 over the first five semesters of the area cells, as the record holds them.
struct Averages {
  explicit Averages(const BareRecords& records)
      : means(records.columns({"avg_a1", "avg_a2", "avg_a3", "avg_a4"})),
        points(records.columns({"avg_a2L", "avg_a3L", "avg_a4L"})) {}

  void put(const BareRecords& records, char* record, const Columns& columns) const {
    for (int area = 1; area <= 4; ++area) {
      std::vector<Number> counted;
      Number sum;
      for (int grade = 1, position = 0; grade <= 3; ++grade) {
        // Read back from the record and not from the score rows, so put must run after
        // each_score_row has filled the area cells.
        const std::string_view cell = records.cell(record, columns.area(area, grade));
        for (const std::size_t at : {0, 3}) {
          const std::string_view score = trim(cell.substr(at, 3));
          // Blanks and scores that start with a minus sign take no part, neither in the sum nor in
          // the list.
          const bool counts = !score.empty() && score[0] != '-';
          if (counts && (at == 0 || std::ssize(counted) < semesters)) counted.push_back(number(score));
          // position moves on for blank semesters too, so the sixth semester never gets into the
          // sum. It must be counted up in front of the test of `counts`.
          if (position++ < semesters && counts) sum += number(score);
        }
      }
      // Always divided by five, so a missing semester weighs as 0 here but not in the grade
      // points. Scores of 80 and 90 alone give an average of 34.
      const Number average = sum / semesters;
      if (area == 1) {
        // Area 1 keeps two decimals as far as they fit and has no grade point, so `points` starts
        // at area 2.
        records.text(record, means[0], fitted(average.rounded(2), 5, 2));
        continue;
      }
      records.text(record, means[area - 1], average.rounded(0).text(0, 0));
      std::string point;
      if (!counted.empty() && area == 2) {
        // Area 2 takes the point of the mean score: 80 and 90 have a mean of 85, which gives 3.
        point = std::to_string(grade_point(mean(counted).rounded(0)));
      } else if (!counted.empty()) {
        std::vector<Number> each;
        // The other areas take the mean of the points: 80 and 90 give 3 and 4, and so 3.5.
        for (const Number score : counted) each.push_back(grade_point(score));
        point = mean(each).rounded(1).text(4, 2);
      }
      records.text(record, points[area - 2], point);
    }
  }

  std::vector<int> means, points;
};

}  // namespace

void floor_of_prvtmp(Run& run, const Text& entry_year, const std::filesystem::path& written) {
  // The job's file is read into the capture while the callback is being made, so the comparison
  // uses the bytes as they are now.
  run.floor_reads([&run, entry_year, written, job = read_file(written)](Bare& bare) {
    const Cohort cohort = read_cohort(bare, run, entry_year, registry_fields);
    BareRecords records(certificates::prvtmp_fields().all());
    const Columns columns(records);
    put_heading(records, run.office);
    records.text(records.heading(), records.column("ttls"), run.office.settings.get(setting::s_ttle3c));
    // The class codes end in the semester as a character, hence the digit built here.
    const char now = static_cast<char>('0' + number_of(cohort.term.semester));
    // In the second semester the order is '2' twice, so any class that is found counts as found by
    // the first choice.
    const std::vector<const Row*> people =
        put_students(records, columns, cohort, {.order = {now, '2'}, .exp_by_first_choice = true});
    std::vector<int> counted_columns;
    for (int digit = 1; digit <= 6; ++digit)
      counted_columns.push_back(records.column(fmt::format("a{}_s", digit)));
    std::vector<Progress> progress = progress_of(cohort);
    std::string cell;
    each_score_row(bare, cohort, entry_year, [&](std::size_t place, Texts row) {
      // A student without personal data gets neither cells nor sums.
      if (!people[place]) return;
      char* const record = records.record(place);
      if (is_aggregate(row[score::d_clano])) {
        const int digit = area_of(row[score::d_clano]);
        // A code outside 1 to 6 has no columns; without this return it would reach beyond the
        // lists.
        if (digit < 1 || digit > 6) return;
        int counted = 0;
        for (int grade = 1; grade <= 3; ++grade) {
          std::string cell;
          for (const int semester : {0, 1}) {
            const std::string_view chosen =
                higher(score_of(row, grade, semester), retake_of(row, grade, semester));
            cell += slot(chosen);
            // Counts the semesters with a score over all three grades, so at most 6 for one row.
            counted += !blank(chosen);
          }
          // A grade that is blank throughout is not written.
          if (!blank(cell)) records.text(record, columns.area(digit, grade), cell);
        }
        records.whole(record, counted_columns[digit - 1], counted);
        return;
      }
      Progress& so_far = progress[place];
      for (int grade = 1; grade <= 3; ++grade) {
        // Blank credits end the test before the counter moves, so such a course takes no slot.
        // Once the slots are used up, further courses are not shown.
        if (blank(row[score::d_wt1 + grade - 1]) || ++so_far.used[grade - 1] > course_slots) continue;
        course_cell(cell, row, grade, cohort.kind_of(row[score::d_clano]), true);
        records.text(record, columns.course(so_far.used[grade - 1], grade), cell);
      }
      // Stands outside the slot test, so courses beyond the last slot still earn their credits.
      add_earned(so_far.earned, row, so_far.marks, false, true);
    });
    // Written only now, because the running sums need the rows of all the student's courses.
    for (std::size_t place = 0; place < people.size(); ++place)
      if (people[place]) put_earned(records, records.record(place), columns, progress[place].earned, true);
    check_and_keep(run, records, job, written);
  });
}

void floor_of_tprvtmp2(Run& run, const Text& entry_year, const std::filesystem::path& written) {
  run.floor_reads([&run, entry_year, written, job = read_file(written)](Bare& bare) {
    const Cohort cohort =
        read_cohort(bare, run, entry_year, std::string(registry_fields) + std::string(rank_fields));
    BareRecords records(certificates::tprvtmp2_fields().all());
    const Columns columns(records);
    put_heading(records, run.office);
    // Looks for the second semester's class first and, unlike the other table, writes cl_exp
    // whichever one is found, along with the class code.
    const std::vector<const Row*> people =
        put_students(records, columns, cohort, {.order = {'2', '1'}, .code = records.column("cl_no")});
    const Ranks ranks(records);
    for (std::size_t place = 0; place < people.size(); ++place)
      if (people[place]) ranks.put(records, records.record(place), cohort.students[place]);
    std::vector<Progress> progress = progress_of(cohort);
    std::string cell;
    each_score_row(bare, cohort, entry_year, [&](std::size_t place, Texts row) {
      if (!people[place]) return;
      char* const record = records.record(place);
      const std::string_view code = row[score::d_clano];
      const bool aggregate = is_aggregate(code);
      const int area = area_of(code);
      Progress& so_far = progress[place];
      for (int grade = 1; grade <= 3; ++grade) {
        if (aggregate) {
          // The area belongs to the row, so the other grades have no column either.
          if (area < 1 || area > 6) break;
          records.text(record, columns.area(area, grade),
                       area_part(row, grade, 0) + area_part(row, grade, 1));
        } else if (!blank(row[score::d_wt1 + grade - 1]) && ++so_far.used[grade - 1] <= course_slots) {
          // The last grade's second semester is left blank in the cell, in step with the credits
          // that add_earned leaves out below.
          course_cell(cell, row, grade, cohort.kind_of(code), grade != 3);
          records.text(record, columns.course(so_far.used[grade - 1], grade), cell);
        }
      }
      // Leaves out the last grade's second semester and asks certified courses for a passing
      // score, unlike the other table.
      if (!aggregate) add_earned(so_far.earned, row, so_far.marks, true, false);
    });
    const Averages averages(records);
    for (std::size_t place = 0; place < people.size(); ++place) {
      if (!people[place]) continue;
      put_earned(records, records.record(place), columns, progress[place].earned, false);
      // Needs the finished area cells, so it waits until all score rows are through.
      averages.put(records, records.record(place), columns);
    }
    check_and_keep(run, records, job, written);
  });
}

}  // namespace ostrel::bench
