/*
 * Runs each batch job of a table again and again on one small school, making its first write
 * throw, then its second, and so on until a run gets through. After each failed run the test
 * compares every table and every file with copies taken beforehand, and checks that the clerk got
 * no document and heard nothing but questions. As a failed run must leave no change, the next one
 * starts from the same data and meets the same writes. The run that gets through must then change
 * just the tables that its job lists.
 */
#include "courses/offering.h"
#include "credits/graduation.h"
#include "credits/makeup_results.h"
#include "credits/ntg_compare.h"
#include "credits/retake_scores.h"
#include "platform/files/replace.h"
#include "registry/new_student_import.h"
#include "registry/placement.h"
#include "registry/promotion.h"
#include "registry/status_changes.h"
#include "scores/exam_scores.h"
#include "scores/semester_transfer.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

const ClassCode first_class = "15301311", second_class = "15301321";
const Text mathematics = "30101", workshop = "30102", drawing = "30103";

std::vector<Class> all_classes(Office& office) {
  return classes_of(office.store, office.term).all();
}

// Throws when the first class does not offer the course. The fixture offers it mathematics and
// workshop but not drawing, so only those two can be asked for.
Scotab offered(Office& office, const Text& course) {
  return offering_of(office.store, first_class).where(&Scotab::ta_clno, course).first().value();
}

void promote(Office& office) {
  registry::promote(office.store, office.term, false);
}

// Names the term itself instead of taking the office's, which leads to other writes: scou and
// studata in place of scol and scotab.
void promote_to_new_year(Office& office) {
  registry::promote(office.store, {114, Semester::second}, false);
}

void merge(Office& office) {
  registry::merge_classes(office.store, office.term, all_classes(office));
}

void apply_leaving(Office& office) {
  registry::apply_change(office, {.c_non = "311001",
                                  .c_namen = "改名",
                                  .c_deptn = "301",
                                  .c_graden = "3",
                                  .c_classn = "1",
                                  .c_eno = "311"});
}

// The student 311001 exists in the fixture and the number 311009 does not, so the new number is
// free.
void apply_new_number(Office& office) {
  registry::apply_change(office, {.c_no = "311001",
                                  .c_non = "311009",
                                  .c_deptn = "301",
                                  .c_graden = "3",
                                  .c_classn = "2",
                                  .c_eno = "211"});
}

// The fixture already holds a staged row for 511001 but none for 511002, so the job meets both a
// known and an unknown number.
void stage_new_students(Office& office) {
  registry::stage_new_students(office, {.rows = {{.tp_snum = "511001"}, {.tp_snum = "511002"}}});
}

void import_students(Office& office) {
  registry::transfer_staged_students(office, {.term = office.term});
}

void replace_course(Office& office) {
  courses::replace_course(office.store, offered(office, mathematics), drawing);
}

// The two courses need different scores, or the exchange would change nothing that a comparison of
// tables can see. Student 311001 has 40 in mathematics and 45 in workshop.
void swap_scores(Office& office) {
  scores::swap_scores(office.store, workshop, offered(office, mathematics), 5);
}

void transfer(Office& office) {
  scores::transfer_semester(office, all_classes(office), {.skip_course_ranks = false});
}

void compare(Office& office) {
  credits::ntg_compare(office, all_classes(office),
                       {.stem = credits::usual_stem(office), .student_mark = "1"}, {});
}

// Differs from compare only in .clear = false, so that both ways of treating earlier results are
// made to fail.
void compare_and_append(Office& office) {
  credits::ntg_compare(office, all_classes(office),
                       {.stem = credits::usual_stem(office), .clear = false, .student_mark = "1"}, {});
}

void send_back_makeups(Office& office) {
  credits::send_back_makeup_scores(office.store, office.term);
}

void send_back_retakes(Office& office) {
  credits::send_back_retake_scores(office);
}

void judge(Office& office) {
  credits::judge_graduation(office, all_classes(office), {.ignore_retakes = true});
}

// A plain function pointer is enough because the functions above fix all arguments but the office.
struct BatchJob {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits
  // only.
  const char* name;
  void (*run)(Office&);
  // Must be complete and hold nothing extra. A table that a job writes but leaves with its old
  // values does not belong here, as only the state before and after is compared.
  Texts writes;  ///< the tables that it changes in this school
};

const BatchJob batch_jobs[]{
    {"Promotion", promote, {"class", "scol", "scotab"}},
    {"PromotionToNewYear", promote_to_new_year, {"class", "scou", "studata"}},
    {"Merge", merge, {"scou"}},
    {"Leaving", apply_leaving, {"perdata", "scou", "studata"}},
    {"NewNumber", apply_new_number, {"perdata", "scou", "studata"}},
    {"Staging", stage_new_students, {"pertemp"}},
    {"Import", import_students, {"perdata", "scou", "studata"}},
    {"CourseReplacement", replace_course, {"scotab", "sltcor"}},
    {"ScoreSwap", swap_scores, {"sltcor"}},
    {"Transfer", transfer, {"sltcor", "studata", "stusco"}},
    {"Comparison", compare, {"studata"}},
    {"AppendingComparison", compare_and_append, {"studata"}},
    {"MakeupSendBack", send_back_makeups, {"sltcor"}},
    {"RetakeSendBack", send_back_retakes, {"stusco"}},
    {"Graduation", judge, {"studata"}},
};

/// Two graduating classes of two students, with something for every job to change.
class AllOrNothing : public OfficeTest, public ::testing::WithParamInterface<BatchJob> {
 protected:
  using Tables = std::map<std::string, std::map<RowId, std::vector<Value>>>;

  AllOrNothing() {
    for (const Text& course : {mathematics, workshop, drawing})
      add(Corse{.cr_no = course, .cr_name = "科目" + course, .cr_wt3 = "02/02"});
    add_class(first_class, "1");
    add_class(second_class, "");
    // Each class gets one student below 60 and one above, so jobs that look at failures find both
    // kinds in either class.
    add_student(first_class, "311001", 40);
    add_student(first_class, "311002", 70);
    add_student(second_class, "311003", 50);
    add_student(second_class, "311004", 90);
    add(Class{.cl_no = "14301112", .cl_name = "機械一甲"});
    add(Scou{.sc_no = "14301112", .sc_stno = "411001"});
    add(Studata{.st_no = "411001", .st_grade = "1"});
    // 311001 is already a student of the first class and 511001 is new, so the import meets both.
    for (const char* number : {"311001", "511001"})
      add(Pertemp{.tp_dept = "301",
                  .tp_grade = "3",
                  .tp_class = "1",
                  .tp_snum = number,
                  .tp_num = "09",
                  .tp_name = "新生"});
    add(Recrtab{.r_no = "15001", .d_wt = 2});
    add(Recrslt{.r_no = "15001", .sc_stno = "311002", .cr_no = drawing, .grade = "1", .ul = "1", .sco = 75});
    add(Stusco{.d_no = "311001"});
    EXPECT_EQ(write_dbf(std::vector<credits::Ntgsco>{{.st_no = "211001"}}, failed_credits), "");
  }

  void add_class(const ClassCode& code, const Text& mark) {
    add(Class{.cl_no = code, .cl_name = "機械三", .cl_mark1 = mark});
    add(Grasco{.cr_no = mathematics, .cr_wt1 = "02/", .cr_mlslt = course_type::required, .cl_no = code});
    for (const Text& course : {mathematics, workshop})
      add(Scotab{.ta_no = code, .ta_clno = course, .ta_wt = "02", .ta_memo = "11", .ta_mark = "V"});
  }

  /// The retake flag is the wrong one for the score.
  void add_student(const ClassCode& code, const Text& number, int score) {
    add(Studata{.st_no = number, .st_grade = "3", .st_ntg = score < 60 ? "" : "1"});
    add(Perdata{.p_no = number, .p_name = "學生"});
    add(Scou{.sc_no = code, .sc_stno = number, .sc_clno = number.from(5), .sc_mark = "1"});
    add(Stusco{.d_no = number, .d_clano = mathematics, .d_wt1 = "02/", .d_scou1 = Score::rounded(score)});
    add(Sltcor{.cl_no = code, .cr_no = mathematics, .sc_stno = number, .ocl_no = code, .sco5 = score});
    add(Sltcor{.cl_no = code, .cr_no = workshop, .sc_stno = number, .ocl_no = code, .sco5 = score + 5});
    // Only a failed score gets a makeup and a retake. For 40 they are 50 and 60, for 50 they are
    // 60 and 70, so each differs from the score it may replace.
    if (score >= 60) return;
    add(Beditsco{.cr_no = mathematics, .cl_no = code, .sc_stno = number, .osco = score, .sco = score + 10});
    add(Recrslt{.r_no = "15001",
                .sc_stno = number,
                .cr_no = mathematics,
                .grade = "1",
                .ul = "1",
                .sco = score + 20});
  }

  // Values are keyed by row id, so the order in which rows are read does not matter, while an
  // added or deleted row shows as a difference. A table without rows gets no entry.
  Tables tables() {
    Tables all;
    for (const Schema* schema : catalog().tables)
      for (const auto& row : store.records({.schema = schema}))
        for (const Member member : schema->members) all[schema->name][row->id].push_back(member.get(*row));
    return all;
  }

  // Takes a copy because operator[] adds an empty entry for a table that has no rows on one side.
  // Such a table then compares as empty instead of being missed.
  Texts changed_since(Tables before) {
    Texts names;
    Tables now = tables();
    for (const Schema* schema : catalog().tables)
      if (now[schema->name] != before[schema->name]) names.push_back(schema->name);
    return names;
  }

  std::map<std::filesystem::path, std::string> files() const {
    std::map<std::filesystem::path, std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(office.app_root))
      if (entry.is_regular_file()) all[entry.path()] = read_file(entry.path());
    return all;
  }

  /// Runs the job with yes to every question. Only that one write fails, so a job that went on would leave
  /// traces. False when the job has fewer writes, and has therefore been done.
  bool breaks_at(int broken_write) {
    int writes = 0;
    // The notes that go with a staged file are swept by killing the program (kill_sweep_test).
    store.before_write = [&](const std::string& table) {
      // The name is tested first, so a write of a file note does not raise the count. With
      // broken_write 3, two counted writes pass, the third throws and later ones would pass again.
      if (table != FileNote::table_name && ++writes == broken_write) throw Failure("磁碟已滿");
    };
    clerk.answers.assign(3, Answer::yes);
    bool reported = false;
    try {
      GetParam().run(office);
    } catch (const Failure& failure) {
      EXPECT_THAT(failure.what(), ::testing::HasSubstr("磁碟已滿"));
      reported = true;
    }
    // The hook refers to local variables of this call, so it must be gone before the function
    // returns.
    store.before_write = {};
    // A job with four writes, asked to break at the fifth, counts 4 and must report nothing. One
    // that reached the broken write but kept the failure to itself does not pass here.
    EXPECT_EQ(reported, writes >= broken_write);
    return reported && !HasFailure();
  }

  // Initialised after the OfficeTest base and before the constructor's body, which already writes
  // to this path.
  const std::filesystem::path failed_credits =
      credits::failed_credit_file(office, credits::usual_stem(office));
};

// Screens announce success after the rule has returned, so the Failure that reaches them prevents it.
TEST_P(AllOrNothing, WhicheverWriteFails) {
  const Tables tables_before = tables();
  const auto files_before = files();
  // The loop ends with the first run that is not broken, so the check after it sees the finished
  // job. A failed expectation inside breaks_at ends it too.
  for (int write = 1; breaks_at(write); ++write) {
    SCOPED_TRACE(fmt::format("write {}", write));
    ASSERT_FALSE(store.in_transaction());
    ASSERT_THAT(changed_since(tables_before), ::testing::IsEmpty());
    ASSERT_TRUE(files() == files_before);
    ASSERT_THAT(clerk.documents, ::testing::IsEmpty());
    ASSERT_THAT(clerk.heard(), ::testing::Each(::testing::AnyOf(::testing::HasSubstr("您確定"),
                                                                ::testing::StartsWith("要在"))));
  }
  // Also catches a job that found nothing to do: it would leave the loop at once, but no list of
  // tables is empty.
  EXPECT_THAT(changed_since(tables_before), ::testing::UnorderedElementsAreArray(GetParam().writes));
}

INSTANTIATE_TEST_SUITE_P(BatchJobs, AllOrNothing, ::testing::ValuesIn(batch_jobs),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace ostrel::testing
