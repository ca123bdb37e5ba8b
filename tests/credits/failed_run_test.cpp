/*
 * Runs the comparison of study records with the class standards, and the make-up lists, against a
 * real store and a real NTGSCO file. The helpers store a standard, start a run and turn the rows
 * of the written file into short texts. A comparison has two results that the tests follow
 * together: the rows in the file and the flag st_ntg of the student. Options are kept in `run` and
 * `comparison`, which a test changes between runs.
 */
#include "credits/makeup_list.h"
#include "credits/ntg_compare.h"
#include "platform/files/replace.h"
#include "tests/credits/credits_test.h"

namespace ostrel::credits {
namespace {

class FailedRunTest : public CreditsTest {
 protected:
  void standard(Text code, int type, CreditText first_grade, int kind = course_kind::general) {
    add(Grasco{.cr_no = code,
               .cr_name = "課" + code,
               .cr_wt1 = first_grade,
               .cr_mlslt = type,
               .cr_kind = kind,
               .cl_no = home.cl_no});
  }

  // Says yes in advance to the question about clearing NTGSCO, then reads the rows from disk.
  // "301A1 11 59/0 3" means grade 1, semester 1, score 59, no retake score and 3 credits.
  Texts compare() {
    clerk.will_say_yes();
    ntg_compare(office, {home}, run, comparison);
    return each_as(read_dbf<Ntgsco>(failed_file()), [](const Ntgsco& row) {
      return fmt::format("{} {}{} {}/{} {}", row.cr_no, row.grade, row.ul, row.sco, row.rsco, row.d_wt);
    });
  }

  Texts candidates(const MakeupOptions& options) {
    clerk.will_say_yes();
    makeup_summary(office, {home}, run, options);
    return each_as(read_dbf<NtgscoB>(makeup_file(office, run.stem)),
                   [](const NtgscoB& row) { return fmt::format("{}:{}", row.cr_no, row.sco); });
  }

  Studata student = add_student(1, "王小明");
  FailedRunOptions run{.stem = usual_stem(office)};
  ComparisonOptions comparison;
};

TEST_F(FailedRunTest, WhatIsListedAndWhatHoldsAStudentBack) {
  struct Case {
    int type;
    std::optional<Stusco> taken;
    ComparisonOptions options;
    Texts listed;
    const char* flag;
  };
  const auto scored = [](const char* credits, const char* score, const char* retake = "") {
    return Stusco{
        .d_no = "310001", .d_clano = "301A1", .d_wt1 = credits, .d_scou1 = score, .d_scoub1 = retake};
  };
  // A required course holds the student back when it is failed, not taken, or taken for fewer
  // credits than the standard, as 2 of 3 even with a score of 80. An elective is listed only when
  // it was taken and failed, and never sets the flag. A retake of 60 clears the row unless passed
  // retakes are asked for; then it is listed and flagged. With a threshold of 40, a retake of 40
  // is listed without the flag, and 39 sets it.
  const Case cases[]{
      {1, scored("03", " 60"), {}, {}, ""},
      {1, scored("03", " 59"), {}, {"301A1 11 59/0 3"}, "1"},
      {1, std::nullopt, {}, {"301A1 11 0/0 3"}, "1"},
      {2, std::nullopt, {}, {}, ""},
      {2, scored("03", " 59"), {}, {"301A1 11 59/0 3"}, ""},
      {1, scored("02", " 80"), {}, {"301A1 11 80/0 3"}, "1"},
      {1, scored("03", " 55", " 60"), {}, {}, ""},
      {1, scored("03", " 55", " 62"), {.with_passed_retakes = true}, {"301A1 11 55/62 3"}, "1"},
      {1, scored("03", " 55", " 40"), {.retake_threshold = 40}, {"301A1 11 55/40 3"}, ""},
      {1, scored("03", " 55", " 39"), {.retake_threshold = 40}, {"301A1 11 55/39 3"}, "1"}};
  for (int place = 0; const Case& each : cases) {
    SCOPED_TRACE(place++);
    store.from<Grasco>().remove();
    store.from<Stusco>().remove();
    // Starting from 2 shows that a run without a finding really clears the flag instead of leaving
    // it alone.
    store.set(student, &Studata::st_ntg, "2");
    standard("301A1", each.type, "03/");
    if (each.taken) add(*each.taken);
    comparison = each.options;
    EXPECT_EQ(compare(), each.listed);
    EXPECT_EQ(fresh(student).st_ntg, each.flag);
  }
}

TEST_F(FailedRunTest, ACourseWithoutCreditsIsComparedInEverySemesterButNeverBilled) {
  standard("301Z1", course_type::no_credit, "");
  // The current term is the first semester of the third grade, so 31 is missing until
  // skip_this_semester is turned off. The summary writes no row for such a course, yet the flag is
  // still set.
  EXPECT_THAT(compare(), ElementsAre("301Z1 11 0/0 0", "301Z1 12 0/0 0", "301Z1 21 0/0 0", "301Z1 22 0/0 0"));
  comparison.skip_this_semester = false;
  EXPECT_EQ(compare().back(), "301Z1 31 0/0 0");

  clerk.will_say_yes();
  ntg_summary(office, {home}, run, comparison);
  EXPECT_THAT(read_dbf<Ntgsco>(failed_file()), IsEmpty());
  EXPECT_EQ(fresh(student).st_ntg, "1");
}

TEST_F(FailedRunTest, OfAStudentsTwoClassesTheLastDecidesTheFlagInEveryRun) {
  standard("301A1", course_type::required, "03/");
  const Class later = add(Class{.cl_no = "15302311"});
  add(Scou{.sc_no = later.cl_no, .sc_stno = student.st_no});
  // Only `home` requires 301A1. With `later` compared last nothing is lacking and the flag is
  // cleared; with `home` last it is set, whatever it was before.
  for (const char* before : {"", "1"}) {
    store.set(student, &Studata::st_ntg, before);
    clerk.will_answer({Answer::yes, Answer::yes});
    ntg_compare(office, {home, later}, run, comparison);
    EXPECT_EQ(fresh(student).st_ntg, "");
    store.set(student, &Studata::st_ntg, before);
    ntg_compare(office, {later, home}, run, comparison);
    EXPECT_EQ(fresh(student).st_ntg, "1");
  }
}

TEST_F(FailedRunTest, TheSheetsShowEveryFieldAndTheFees) {
  add(Ent2{.et_num = "5", .et_name = "原住民學生", .et_sco1 = 50});
  store.set(student, &Studata::st_entno3, "5");
  standard("301A1", 1, "03/02");
  standard("301P1", 9, "04/", course_kind::practice);
  // The identity lowers the first-grade pass mark to 50, so 50 passes and 49 fails. Only the 2
  // credits of the second semester are listed.
  add(Stusco{.d_no = "310001", .d_clano = "301A1", .d_wt1 = "03/02", .d_scou1 = " 50", .d_scol1 = " 49"});
  comparison.with_address = true;
  run.sheet_per_class = true;
  compare();
  EXPECT_THAT(rows_from(clerk.workbook().sheet("機械三1"), 2),
              ElementsAre("15301311|機械三1|301A1|課301A1|-|2||310001|01|王小明|49|0|0|0|必|1|2|原住民50||"
                          "100|02-2345678|中山路1號",
                          "15301311|機械三1|301P1|課301P1|實|4||310001|01|王小明|0|0|0|0|??|1|1|原住民50||"
                          "100|02-2345678|中山路1號"));

  office.settings.set(s_scofee1, 500);
  // Without clearing, the summary adds its rows to those of the comparison, so both courses appear
  // twice and no question is asked. The fee is 4 x 500 + 8 x 800 = 8400.
  run.clear = false;
  ntg_summary(office, {home}, run, comparison);
  EXPECT_EQ(clerk.workbook().sheet().text("A1"), "高級職業學校重補修繳費總表");
  EXPECT_THAT(rows_from(clerk.workbook().sheet(), 4),
              ElementsAre("機械三1|王小明|310001|01|課301A11下( 2)、課301A11下( 2)|課301P11上( "
                          "4)、課301P11上( 4)|4|500|8|800|8400|100|"
                          "02-2345678|中山路1號"));
}

TEST_F(FailedRunTest, ARefusalOrAFailureLeavesTheOldFileAndTheOldFlags) {
  // With no standard stored yet, this run leaves a file without rows, which the later failing runs
  // must not replace.
  compare();
  const std::string before = read_file(failed_file());
  standard("301A1", 1, "03/");

  clerk.will_say_no();
  EXPECT_THROW(ntg_compare(office, {home}, run, comparison), Cancelled);
  {
    const testing::SmallDisk full(100);
    EXPECT_THAT([&] { compare(); }, testing::FailsSaying("NTGSCO.dbf"));
  }
  EXPECT_EQ(fresh(student).st_ntg, "");
  // File and flags belong together: when the flag cannot be saved, the file has to keep its old
  // content as well.
  break_writes_to("studata");
  EXPECT_THROW(compare(), Failure);
  EXPECT_EQ(read_file(failed_file()), before);
}

TEST_F(FailedRunTest, MarksPickTheStudentsAndMissingRowsAreReported) {
  standard("301A1", 1, "03/");
  add(Scou{.sc_no = home.cl_no, .sc_stno = "310002", .sc_mark = "B"});
  add(Scou{.sc_no = home.cl_no, .sc_stno = "310003", .sc_mark = "B", .sc_quit = "Y"});
  const Studata nameless = add(Studata{.st_no = "310003"});
  run.student_mark = "B";
  EXPECT_THAT(compare(), IsEmpty());
  EXPECT_THAT(clerk.heard(), ElementsAre("您確定要清除NTGSCO內所有資料嗎?",
                                         "下列學生沒有學籍資料，沒有列入：\n在[STUDATA]中找不到310002  ",
                                         "下列學生沒有個人基本資料，沒有列入：\n找不到310003  ",
                                         "找不到未達畢業學分標準的學分。"));
  // A student without Perdata is left off the list but is still judged. The other student has no
  // mark B, so the flag stays empty.
  EXPECT_EQ(fresh(nameless).st_ntg, "1");
  EXPECT_EQ(fresh(student).st_ntg, "");
}

TEST_F(FailedRunTest, TheMakeupListTakesTheFailedScoresOfThisSemester) {
  // Only 301A2 to 301A5 qualify: 301A1 has passed, 301A6 has credits in the second semester only,
  // and A1 and A3 count only when named in `aggregates`. A missing score is taken as 0. With a
  // lower limit of 40, the scores 39 and 0 drop out and 40 stays.
  const std::tuple<const char*, const char*, const char*> record[]{
      {"301A1", "02/", " 60"}, {"301A2", "02/", " 59"}, {"301A3", "02/", " 40"},   {"301A4", "02/", " 39"},
      {"301A5", "02/", ""},    {"A1", "02/", " 10"},    {"301A6", "  /02", " 10"}, {"A3", "", " 50"}};
  for (const auto& [code, credits, score] : record) {
    add(Corse{.cr_no = code, .cr_name = "國文"});
    add(Stusco{.d_no = "310001", .d_clano = code, .d_mslt = "1", .d_wt3 = credits, .d_scou3 = score});
  }
  EXPECT_THAT(candidates({}), ElementsAre("301A2:59", "301A3:40", "301A4:39", "301A5:0"));
  EXPECT_THAT(candidates({.lower_limit = 40, .aggregates = {"A3"}}),
              ElementsAre("301A2:59", "301A3:40", "A3:50"));
  EXPECT_EQ(clerk.workbook().sheet().text("A1"), "高級職業學校補考繳費總表");
  EXPECT_EQ(clerk.workbook().sheet().text("E4"), "國文3上( 2)、國文3上( 2)、國文3上( 0)");

  add(Ent2{.et_num = "5", .et_name = "僑生", .et_sco3 = 59});
  // The third-grade pass mark is now 59, so 301A2 passes with exactly 59 and leaves the list.
  store.set(student, &Studata::st_entno3, "5");
  add(Scotab{.ta_no = home.cl_no, .ta_clno = "301A3", .ta_sr_no = "T1", .ta_sr_na = "林老師"});
  clerk.heard();
  clerk.will_say_yes();
  makeup_list(office, {home}, run, {.lower_limit = 39});
  EXPECT_EQ(clerk.heard().back(), "下列班級課程不在班級開課表中，沒有教師：\n15301311301A4");
  EXPECT_THAT(rows_from(clerk.workbook().sheet(), 1),
              ElementsAre(::testing::EndsWith("成績|必/選|rsco|mark1|特殊|退"),
                          "15301311|機械三1|301A3|國文|T1|林老師|-|2||310001|01|王小明|40|必|0|0|僑生  59",
                          "15301311|機械三1|301A4|國文|||-|2||310001|01|王小明|39|必|0|0|僑生  59"));
}

}  // namespace
}  // namespace ostrel::credits
