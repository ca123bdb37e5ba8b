/*
 * Finds the students whose semester score calls for a make-up exam and writes them to the make-up
 * file. Both entry points open the file, narrow the classes by mark, gather rows with `candidates`
 * and store them with `store_rows`. `makeup_list` adds teachers before storing and can then show
 * the rows, while `makeup_summary` clears the course types and can show the fees. What is shown is
 * read back from the file, so it reflects what was stored and not the rows in memory.
 */
#include "credits/makeup_list.h"

#include <set>

#include "credits/listing.h"
#include "framework/utility/documents.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

// The titles go by position, so they have to keep to the field order of `NtgscoB`. The two empty
// ones hold the places of their fields.
const Titles titles{"班級代碼", "班級名稱", "課程代碼",   "課程名稱", "教師代碼", "教師姓名",
                    "種類",     "學分數",   "身份證號碼", "學號",     "座號",     "姓名",
                    "成績",     "必/選",    "",           "",         "特殊",     "退"};

// The academic aggregate never qualifies. Other rows need credits in this semester, unless their
// code is among the chosen aggregates. The lower limit is inclusive and the pass mark is not: with
// 40 and 60, scores from 40 to 59 qualify, while 39 and 60 do not.
bool needs_makeup(const Stusco& row, int grade, Semester semester, int pass_mark,
                  const MakeupOptions& options) {
  if (row.d_clano == aggregate::academic) return false;
  if (row.credit_text(grade).half(semester).blank() && !std::ranges::count(options.aggregates, row.d_clano))
    return false;
  const Number score = row.score(grade, semester).number();
  return score < pass_mark && (!options.lower_limit || score >= *options.lower_limit);
}

/// What `needs_makeup` and the rows read: the type, and the credits and score of the run's semester.
Order<Stusco> makeup_fields(std::span<const Class> classes, Semester semester) {
  Order<Stusco> fields{&Stusco::d_mslt};
  const Grades grades = grades_of(classes);
  // One set of fields serves the whole walk, so it covers the grades from the lowest to the
  // highest of the classes. A further `Stusco` field read in the walk has to be added here too.
  for (int grade = grades.first; grade <= grades.last; ++grade)
    fields.insert(fields.end(), {Stusco::credit_text_field(grade), Stusco::score_field(grade, semester)});
  return fields;
}

// Blank unless the registry row has `st_entno3`. Otherwise the identity name, padded to 6, is
// followed by the pass mark in at least two places; an unknown identity leaves just the padding
// before the mark.
Text identity_note(const WalkedStudent& student, int pass_mark) {
  if (!student.registry || student.registry->st_entno3.blank()) return {};
  return fmt::format("{}{:2}", (student.identity ? student.identity->et_name : Text()).padded(6), pass_mark);
}

std::vector<NtgscoB> candidates(Office& office, std::span<const Class> classes, const FailedRunOptions& run,
                                const MakeupOptions& options) {
  const std::vector<Corse> courses = office.store.from<Corse>().all();
  const Keyed by_code(courses, &Corse::cr_no);
  std::vector<NtgscoB> rows;
  const Order<Stusco> fields = makeup_fields(classes, run.semester);
  walk_run(office, classes, run, fields, [&](const Class& home, const WalkedStudent& student) {
    if (!student.personal) return;
    const int grade = home.cl_no.grade();
    // The pass mark depends on the student as well as the grade, so two classmates with the same
    // score can differ in whether they get a row.
    const int pass_mark = student.pass_mark(grade);
    for (const Stusco& taken : student.record) {
      if (!needs_makeup(taken, grade, run.semester, pass_mark, options)) continue;
      NtgscoB& row = rows.emplace_back(row_for<NtgscoB>(home, student));
      row.sco = taken.score(grade, run.semester).number();
      row.d_wt = taken.credits(grade, run.semester);
      row.spc = identity_note(student, pass_mark);
      row.mslt = type_word(taken.type(), "");
      // A code that the course table lacks still gives a row; its course fields stay as `row_for`
      // left them.
      if (const Corse* course = by_code.find(taken.d_clano)) {
        row.cr_no = course->cr_no;
        row.cr_na = course->cr_name;
        row.cr_kind = course->is_practice() ? practice_word : "-";
      }
    }
  });
  return rows;
}

constexpr std::string_view makeups_looked_for = "需要補考的學生";

/// Returns the class courses that the offering lacks, each once however many of its students failed.
Warnings name_teachers(Office& office, std::span<const Class> classes, std::span<NtgscoB> rows) {
  const std::vector<Scotab> offered =
      office.store.where(&Scotab::ta_no, one_of(classes, &Class::cl_no)).all();
  const Keyed by_course(offered, &Scotab::ta_no, &Scotab::ta_clno);
  // The keys join class and course code, each padded, so that two different pairs do not run
  // together into one key.
  std::set<std::string> missing;
  Warnings unoffered;
  for (NtgscoB& row : rows) {
    if (const Scotab* course = by_course.find(row.cl_no, row.cr_no)) {
      row.ta_sr_no = course->ta_sr_no;
      row.ta_sr_na = course->ta_sr_na;
    } else if (std::string key = padded(row, &NtgscoB::cl_no) + padded(row, &NtgscoB::cr_no);
               missing.insert(key).second) {
      // `insert` has copied the key into the set, so it can be moved from here.
      unoffered.add(std::move(key));
    }
  }
  return unoffered;
}

RunFile open_file(Office& office, const FailedRunOptions& run) {
  return {office, run, makeup_file(office, run.stem),
          fmt::format("您確定要清除{}_B.dbf內所有資料嗎?", run.stem.trimmed())};
}

void store_rows(Office& office, const RunFile& file, std::vector<NtgscoB> rows) {
  // `write` returns what was lost in storing the rows, and the operator is told before the closing
  // message.
  tell_losses(office.clerk, file.write(std::move(rows)));
  office.clerk.progress("處理完畢!");
}

}  // namespace

void makeup_list(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                 const MakeupOptions& options) {
  const RunFile file = open_file(office, run);
  classes = with_mark(std::move(classes), run.class_mark);
  std::vector<NtgscoB> rows = candidates(office, classes, run, options);
  // Teachers have to be filled in before `store_rows` takes the rows. The courses without one are
  // told after the file is written, so they do not hold it up.
  const Warnings unoffered = name_teachers(office, classes, rows);
  store_rows(office, file, std::move(rows));
  unoffered.tell(office.clerk, "下列班級課程不在班級開課表中，沒有教師：", Icon::none);
  if (!run.to_workbook) return;
  std::vector<NtgscoB> stored = read_dbf<NtgscoB>(file.path());
  // With no rows the run ends without a workbook, but the file has already been written.
  if (!any_found(office.clerk, stored, makeups_looked_for)) return;
  const auto table = table_of(std::move(stored));
  hand_over(office, run_listing(office, table, titles, run.sheet_per_class, "補考名單"), "補考名單");
}

void makeup_summary(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                    const MakeupOptions& options) {
  const RunFile file = open_file(office, run);
  std::vector<NtgscoB> rows = candidates(office, with_mark(std::move(classes), run.class_mark), run, options);
  // `candidates` fills in the course type for both lists; the summary stores it blank.
  for (NtgscoB& row : rows) row.mslt = {};
  store_rows(office, file, std::move(rows));
  if (!run.to_workbook) return;
  const std::vector<NtgscoB> stored = read_dbf<NtgscoB>(file.path());
  if (any_found(office.clerk, stored, makeups_looked_for)) show_fee_summary(office, stored, run.semester);
}

}  // namespace ostrel::credits
