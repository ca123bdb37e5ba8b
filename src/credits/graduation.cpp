/*
 * Compares the credits students have earned with the standards, lists the outcome in a workbook,
 * and fills in physical education credits. The judgement and the audit share `student_rows`, which
 * walks the classes, leaves out unregistered students and has a callback complete each row. The
 * judgement also flags the approved students, and a staged file and a transaction tie those flags
 * to the workbook. `fill_physical_credits` takes its own path and edits the `Stusco` rows
 * directly.
 */
#include "credits/graduation.h"

#include "credits/earned_credits.h"
#include "credits/graduation_flag.h"
#include "credits/listing.h"
#include "framework/utility/documents.h"
#include "platform/files/replace.h"

namespace ostrel::credits {
namespace {

// clang-format off
struct Gralst : Record {
  // The order of the fields is binding: `student_rows` fills the first five by position, and the
  // titles in `judge_graduation` follow the whole order.
  OSTREL_TABLE(Gralst, "gralst",
    (cl_no,   Text, 8),
    (cl_name, Text, 8),
    (sc_stno, Text, 8),
    (sc_clno, Text, 3),
    (p_name,  Text, 10),
    (std1,    int,  3),   // standard of required credits
    (std2,    int,  3),   // of total credits
    (gra1,    int,  3),   // earned required credits
    (gra2,    int,  3),   // earned total credits
    (st_ntg,  Text, 1),   // before this verdict
    (memo,    Text, 20))  // the verdict
};

struct Calwt : Record {
  OSTREL_TABLE(Calwt, "calwt",
    (cl_no,   Text, 8),
    (cl_name, Text, 8),
    (sc_stno, Text, 8),
    (sc_clno, Text, 3),
    (p_name,  Text, 10),
    (std2,    int,  3),
    (gra2,    int,  3))
};
// clang-format on

constexpr const char* approval = "核准畢業";

// The first test that fails decides, so a row shows one reason even if several apply. With
// standards 130 and 160, a student who has earned 128 and 150 is reported as short of required
// credits. Reaching a standard exactly is enough.
const char* verdict(const Gralst& row, bool ignore_retakes) {
  if (!ignore_retakes && row.st_ntg == graduation_flag::must_retake) return "尚需重補修NTG";
  if (row.gra1 < row.std1) return "必修學分數未達標準";
  if (row.gra2 < row.std2) return "總學分數未達標準";
  return approval;
}

MemberChoice members_marked(const Text& mark) {
  return {.quit = MemberChoice::Quit::any_flag_left_out,
          .mark = mark.blank() ? std::nullopt : std::optional(mark)};
}

/// A row for each registered student, which `fill` completes.
template <class Row>
std::vector<Row> student_rows(Office& office, std::span<const Class> classes, const Text& mark, auto fill) {
  // The credit fields of all grades are loaded, because the sums run over the whole course of
  // study and not just the present grade.
  const ClassWalk walk(office.store, office.term.semester, classes, credit_fields({1, graduating_grade}),
                       members_marked(mark));
  std::vector<Row> rows;
  Warnings unregistered;
  for (const Class& home : classes) {
    for (const WalkedStudent& student : walk.members(home)) {
      // Students who fail this test are gathered and told together after the walk. It has to
      // precede `fill`, since the judgement reads `student.registry` without a test.
      if (!is_registered(student, unregistered)) continue;
      rows.push_back(
          {{}, home.cl_no, home.cl_name, student.number(), student.member.sc_clno, student.name()});
      fill(rows.back(), home, student);
    }
  }
  tell_unregistered(office.clerk, unregistered);
  found(rows, "這些班級中有學籍資料的學生");
  return rows;
}

std::filesystem::path file_of_year(const Office& office, std::string_view name) {
  return office.path(fmt::format("{}{}.xlsx", office.term.year, name));
}

// Returns how many entries were written. With 0 credits the text for the whole grade is cleared
// and counts as one. Otherwise each semester with a score or a retake score gets its half: a score
// in the first semester alone gives 1, scores in both give 2.
int fill_grade(Stusco& row, int grade, int credits) {
  if (credits == 0) {
    row.credit_text(grade) = {};
    return 1;
  }
  int written = 0;
  for (const Semester semester : both_semesters) {
    if (row.score(grade, semester).blank() && row.retake_score(grade, semester).blank()) continue;
    row.credit_text(grade).set_half(semester, credit_half(credits));
    ++written;
  }
  return written;
}

}  // namespace

void judge_graduation(Office& office, std::span<const Class> classes, const GraduationOptions& options) {
  const int required = office.settings.get(s_gsm(office.term)),
            total = office.settings.get(s_gst(office.term));
  const CreditScope scope{.physical_education = options.physical_education, .certified_without_score = true};
  std::vector<RowId> approved;
  const auto judge = [&](Gralst& row, const Class& home, const WalkedStudent& student) {
    const CreditSums sums = earned_credits(student, scope);
    row.std1 = options.class_standards ? home.cl_gra1 : required;
    row.std2 = options.class_standards ? home.cl_gra2 : total;
    row.gra1 = sums.earned_required;
    row.gra2 = sums.earned.total();
    row.st_ntg = student.registry->st_ntg;
    // `verdict` reads the standards, sums and former flag from the row, so they have to be set
    // before this.
    row.memo = verdict(row, options.ignore_retakes);
    if (row.memo == approval) approved.push_back(student.registry->id);
  };
  Workbook book = listing_of(table_of(student_rows<Gralst>(office, classes, options.student_mark, judge)),
                             {"班級代碼", "班級名稱", "學號", "座號", "姓名", "必修標準", "合計標準",
                              "實得必修", "實得合計", "NTG", "畢業判定"});
  head_pages(office, book.sheet(), "畢業判定");

  const auto file = file_of_year(office, "gralst");
  // The workbook is written to the staged file before the transaction begins, so a failure there
  // leaves the flags untouched. `commit_with` then completes the file and the flags together.
  StagedFile staged(file, office.store);
  write_xlsx(book, staged);
  Transaction transaction(office.store);
  // A student who is not approved keeps the flag they had.
  office.store.from<Studata>().with_ids(approved).set(&Studata::st_ntg, graduation_flag::approved);
  staged.commit_with(transaction);
  open_for_operator(office.clerk, file);
}

void list_short_of_credits(Office& office, std::span<const Class> classes) {
  const int standard = office.settings.get(s_gst(office.term));
  auto rows =
      student_rows<Calwt>(office, classes, {}, [&](Calwt& row, const Class&, const WalkedStudent& student) {
        row.std2 = standard;
        // The default scope applies here, while the judgement passes its own, so the two lists can
        // show different totals for one student.
        row.gra2 = earned_credits(student).earned.total();
      });
  // Meeting the standard is not short: with 160, a total of 160 is dropped and 159 stays.
  std::erase_if(rows, [](const Calwt& row) { return row.gra2 >= row.std2; });
  found(rows, "學分數未達標準的學生");
  Workbook book = listing_of(table_of(std::move(rows)),
                             {"班級代碼", "班級名稱", "學號", "座號", "姓名", "合計標準", "實得合計"});
  head_pages(office, book.sheet(), "未達畢業學分名單");
  const auto file = file_of_year(office, "cal_wt");
  write_xlsx(book, file);
  open_for_operator(office.clerk, file);
}

int fill_physical_credits(Office& office, std::span<const Class> classes, const Text& student_mark,
                          int credits) {
  Transaction transaction(office.store);
  const auto members =
      chosen_members(office.store, office.term.semester, classes, members_marked(student_mark));
  auto rows = office.store.where(&Stusco::d_no, one_of(members, &Scou::sc_stno))
                  .where(&Stusco::d_clano, aggregate::physical)
                  .edit();
  int written = 0;
  // Every grade up to graduation is visited, whatever the present grade of the class; `fill_grade`
  // passes over semesters without a score unless the credits are 0.
  for (Stusco& row : rows)
    for (int grade = 1; grade <= graduating_grade; ++grade) written += fill_grade(row, grade, credits);
  rows.save();
  transaction.commit();
  return written;
}

}  // namespace ostrel::credits
