/*
 * Walks the students of the given classes, sets each score record against the graduation standards
 * of the class and writes a row to the failed-credit file for each semester that falls short. Both
 * entry points open the run file first, fill one Comparison through compare, pass its rows to
 * store_result and only then tell the warnings it gathered. The detailed run also stores the
 * changed retake flags and can turn the rows into a workbook; the summary run shows fees instead.
 * Whatever is shown is read back from the stored file, not taken from memory.
 */
#include "credits/ntg_compare.h"

#include "credits/earned_credits.h"
#include "credits/graduation_flag.h"
#include "credits/listing.h"
#include "framework/utility/documents.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

const Titles titles{"班級代碼", "班級名稱", "課程代碼", "課程名稱", "種類", "學分數", "身份證號碼", "學號",
                    "座號",     "姓名",     "成績",     "已選",     "補修", "繳費",   "必/選",      "年級",
                    "學期",     "特殊",     "退",       "區號",     "電話", "地址",   "備註"};

/// A semester of a course in which a student falls short of the standard.
struct Shortfall {
  // Refers to an element of the vector that compare holds, so a Shortfall must not outlive that
  // call.
  const Grasco& standard;
  int grade;
  Semester semester;
  Number score, retake_score;
};

constexpr std::string_view failed_credits_looked_for = "未達畢業學分標準的學分";

// Practice is tested first, so it gets its own word whether or not it lies in the range that gives
// "-".
const char* kind_word(int kind) {
  if (kind == course_kind::practice) return practice_word;
  return kind >= course_kind::general && kind <= course_kind::activity ? "-" : "??";
}

// The state of one run. It only refers to the office and the options, which must outlive it.
struct Comparison {
  Office& office;
  const FailedRunOptions& run;
  const ComparisonOptions& options;
  bool with_no_credit_courses;

  std::vector<Ntgsco> rows;
  std::map<RowId, Text> new_flags;  ///< by registry row, where they differ from the stored ones
  Warnings unregistered, without_personal_data;

  void compare(std::vector<Class> listed) {
    const std::vector<Class> classes = with_mark(std::move(listed), run.class_mark);
    const std::vector<Grasco> standards = office.store.where(&Grasco::cl_no, one_of(classes, &Class::cl_no))
                                              .order_by(Grasco::by_course())
                                              .all();
    const Keyed by_class(standards, &Grasco::cl_no);
    // These grades must cover the ones find_shortfalls reads, which run from 1 up to the same cap.
    const Order<Stusco> fields = credit_fields({1, std::min(grades_of(classes).last, graduating_grade)});
    walk_run(office, classes, run, fields, [&](const Class& home, const WalkedStudent& student) {
      // The registry row is dereferenced below without a further test, so this check has to come
      // first.
      if (!is_registered(student, unregistered)) return;
      std::vector<Shortfall> found;
      for (const Grasco& standard : by_class.all(home.cl_no)) find_shortfalls(student, standard, found);
      for (const Shortfall& each : found) list(home, student, each);
      // Judged from all shortfalls found, including those that list left out for want of personal
      // data.
      const bool held_back =
          std::ranges::any_of(found, [&](const Shortfall& each) { return holds_back(each); });
      const Text flag = held_back ? graduation_flag::must_retake : "";
      // Say the first class noted a change and the second yields the flag that is already stored:
      // the erase drops the note, nothing is added, and the registry row stays as it is.
      new_flags.erase(student.registry->id);  // of a student in two classes, the later one decides
      if (flag != student.registry->st_ntg) new_flags[student.registry->id] = flag;
    });
  }

  /// Once the run is over.
  void tell_warnings() const {
    tell_unregistered(office.clerk, unregistered);
    without_personal_data.tell(office.clerk, "下列學生沒有個人基本資料，沒有列入：", Icon::stop);
  }

  // For a class in grade 2, a run for the second semester and skip_this_semester set, both
  // semesters of grade 1 and the first of grade 2 are due, but not the second of grade 2.
  bool is_due(int grade, Semester semester, int present_grade) const {
    if (grade < present_grade || semester < run.semester) return true;
    return semester == run.semester && !options.skip_this_semester;
  }

  void find_shortfalls(const WalkedStudent& student, const Grasco& standard,
                       std::vector<Shortfall>& found) const {
    const Stusco* taken = student.course(standard.cr_no);
    // An elective that was never taken is not owed. Any other course without a record is measured
    // against a blank row.
    if (!taken && standard.cr_mlslt == course_type::elective) return;
    const Stusco& record = taken ? *taken : blank_row<Stusco>;
    const bool every_semester = with_no_credit_courses && standard.cr_mlslt == course_type::no_credit;
    const int present_grade = standard.cl_no.grade();
    for (int grade = 1; grade <= std::min(present_grade, graduating_grade); ++grade) {
      for (const Semester semester : both_semesters) {
        const int required = standard.credit_text(grade).credits(semester);
        // A semester without required credits is passed over, except for no-credit courses in the
        // detailed run, where the score test then decides.
        if ((required == 0 && !every_semester) || !is_due(grade, semester, present_grade)) continue;
        const int pass_mark = student.pass_mark(grade);
        const Number score = record.score(grade, semester).number();
        const Number retake_score = record.retake_score(grade, semester).number();
        // With a pass mark of 60, a score of 45 and a retake score of 62 count as failed only
        // under with_passed_retakes. Even without it, the semester is listed if the credits earned
        // are below those required.
        const bool failed = score < pass_mark && (retake_score < pass_mark || options.with_passed_retakes);
        if (failed || record.credits(grade, semester) < required)
          found.push_back({standard, grade, semester, score, retake_score});
      }
    }
  }

  // With a threshold of 40, a retake score of 35 holds back and 45 does not. A missed elective is
  // listed but never holds back.
  bool holds_back(const Shortfall& shortfall) const {
    return shortfall.standard.cr_mlslt != course_type::elective &&
           (options.retake_threshold == 0 || shortfall.retake_score < options.retake_threshold);
  }

  void list(const Class& home, const WalkedStudent& student, const Shortfall& shortfall) {
    // Leaves before a row is added, so no half-filled row remains; the address cells below also
    // need the personal data.
    if (!student.personal)
      return without_personal_data.add("找不到" + padded(student.member, &Scou::sc_stno));
    const Grasco& standard = shortfall.standard;
    Ntgsco& row = rows.emplace_back(row_for<Ntgsco>(home, student));
    row.cr_no = standard.cr_no;
    row.cr_na = standard.cr_name;
    row.cr_kind = kind_word(standard.cr_kind);
    row.cr_mlslt = type_word(standard.cr_mlslt, "??");
    row.d_wt = standard.credit_text(shortfall.grade).credits(shortfall.semester);
    row.grade = std::to_string(shortfall.grade);
    row.ul = std::to_string(number_of(shortfall.semester));
    row.sco = shortfall.score;
    row.rsco = shortfall.retake_score;
    const Text identity = student.identity ? student.identity->et_name.left(6).trimmed() : Text();
    if (!identity.blank()) row.spc = fmt::format("{}{:2}", identity, student.pass_mark(shortfall.grade));
    // The address cells must stay last, because this return skips whatever follows.
    if (!options.with_address) return;
    row.zip = student.personal->zip1;
    row.tel = student.personal->p_tel;
    row.address = student.personal->p_add;
  }
};

// Both runs take their path from the stem here, so equal stems mean the same file.
RunFile open_file(Office& office, const FailedRunOptions& run) {
  return {office, run, failed_credit_file(office, run.stem), "您確定要清除NTGSCO內所有資料嗎?"};
}

/// The flags and the file together: a rollback cannot undo a file, so it is staged before and renamed after.
void store_result(Office& office, const RunFile& file, std::vector<Ntgsco> rows,
                  const std::map<RowId, Text>& flags) {
  // Grouped by value, so that there is one update for each distinct flag, and none at all for an
  // empty map.
  std::map<Text, std::vector<RowId>> by_flag;
  for (const auto& [id, flag] : flags) by_flag[flag].push_back(id);
  StagedFile staged(file.path(), office.store);
  const std::string losses = file.write(std::move(rows), staged);
  Transaction transaction(office.store);
  for (const auto& [flag, ids] : by_flag)
    office.store.from<Studata>().with_ids(ids).set(&Studata::st_ntg, flag);
  staged.commit_with(transaction);
  // The operator is told after the commit, so no message holds the transaction open.
  tell_losses(office.clerk, losses);
  office.clerk.progress("處理完畢!");
}

}  // namespace

void ntg_compare(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                 const ComparisonOptions& options) {
  const RunFile file = open_file(office, run);
  Comparison comparison{office, run, options, true};
  comparison.compare(std::move(classes));
  // This moves the rows out of the comparison; the warnings told next do not depend on them.
  store_result(office, file, std::move(comparison.rows), comparison.new_flags);
  comparison.tell_warnings();
  if (!run.to_workbook) return;

  std::vector<Ntgsco> stored = read_dbf<Ntgsco>(file.path());
  if (!any_found(office.clerk, stored, failed_credits_looked_for)) return;
  const auto table = table_of(std::move(stored));
  const Workbook book = run_listing(office, table, titles, run.sheet_per_class, "不及格學分名單");
  if (run.sheet_per_class) return hand_over(office, book, "不及格學分名單");
  // The single-sheet book is saved beside the data file under the same name, with the extension
  // .xlsx.
  const auto workbook = std::filesystem::path(file.path()).replace_extension(".xlsx");
  write_xlsx(book, workbook);
  open_for_operator(office.clerk, workbook);
}

void ntg_summary(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                 const ComparisonOptions& options) {
  const RunFile file = open_file(office, run);
  Comparison comparison{office, run, options, false};
  comparison.compare(std::move(classes));
  // The comparison has gathered flags here too, but without regard to the no-credit semesters, so
  // an empty map goes in and the registry is left alone.
  store_result(office, file, std::move(comparison.rows), {});
  comparison.tell_warnings();
  if (!run.to_workbook) return;
  const std::vector<Ntgsco> stored = read_dbf<Ntgsco>(file.path());
  if (any_found(office.clerk, stored, failed_credits_looked_for)) show_fee_summary(office, stored);
}

}  // namespace ostrel::credits
