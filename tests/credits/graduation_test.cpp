/*
 * Tests the graduation judgement, the audit of missing credits, the filling of physical education
 * credits and the copying of standards. Course rows go into the store through take; verdict runs
 * the judgement and returns row 2 of the workbook given to the clerk. The judgement also writes
 * st_ntg, so a later verdict in the same test starts from the flag an earlier one left.
 */
#include "credits/graduation.h"

#include "credits/standards.h"
#include "tests/credits/credits_test.h"

namespace ostrel::credits {
namespace {

/// The class asks for 4 required credits and 6 in all.
class GraduationTest : public CreditsTest {
 protected:
  void take(Text code, Text type, Stusco cells) {
    cells.d_no = student.st_no;
    cells.d_clano = code;
    cells.d_mslt = type;
    add(cells);
  }

  /// From the standards on.
  std::string verdict(const GraduationOptions& options = {}) {
    judge_graduation(office, {&home, 1}, options);
    // After the cut come both standards, the required credits gained, all credits gained, the flag
    // as found before the run, and the verdict.
    return row_text(clerk.workbook().sheet(), 2)
        .substr(std::string("15301311|機械三1|310001|01|王小明|").size());
  }

  Studata student = add_student(1, "王小明", "5");
};

TEST_F(GraduationTest, ExactlyThePassMarkAndExactlyTheStandardsAreEnough) {
  // Year 1 gives 3 credits at 60 and loses 1 at 59; type 2 adds 1 to the total only, hence 3 and
  // 4. The 9 credits of d_wt4 enter neither sum.
  take("301A1", "1",
       {.d_wt1 = "03/01",
        .d_wt4 = "09/",
        .d_scou1 = " 60",
        .d_scou4 = " 90",
        .d_scol1 = " 59",
        .d_scolb1 = " 59"});
  take("301A2", "2", {.d_wt3 = "01/01", .d_scou3 = "100", .d_scol3 = " 59"});
  EXPECT_EQ(verdict(), "4|6|3|4||必修學分數未達標準");
  // The set reaches both rows, but 301A2 has no credits in year 1, so only 301A1 gains.
  store.from<Stusco>().set(&Stusco::d_scolb1, " 60");
  EXPECT_EQ(verdict(), "4|6|4|5||總學分數未達標準");
  EXPECT_EQ(fresh(student).st_ntg, "");
  store.from<Stusco>().set(&Stusco::d_scol3, " 60");
  EXPECT_EQ(verdict(), "4|6|4|6||核准畢業");
  EXPECT_EQ(fresh(student).st_ntg, "2");
  // The standards now come from the office settings. Failing them does not take back the 2 written
  // by the run before.
  EXPECT_EQ(verdict({.class_standards = false}), "130|160|4|6|2|必修學分數未達標準");
  EXPECT_EQ(fresh(student).st_ntg, "2");
}

TEST_F(GraduationTest, IdentitiesCertifiedCreditsAndPhysicalEducation) {
  // The mark of 50 holds in year 2 only: 02 counts, 01 in year 1 does not. Type 4 needs no score,
  // so the total is 2 + 16 = 18.
  add(Ent2{.et_num = "5", .et_sco2 = 50});
  take("301A1", "1",
       {.d_wt1 = "01/", .d_wt2 = "02/04", .d_scou1 = " 50", .d_scou2 = " 50", .d_scol2 = " 49"});
  take("301C1", "4", {.d_wt3 = "08/08"});
  take("A3", "1", {.d_wt1 = "32/", .d_scou1 = " 80"});
  take("A6", "1", {.d_wt1 = "64/", .d_scou1 = " 80"});
  EXPECT_EQ(verdict(), "4|6|2|18||必修學分數未達標準");
  // A3 adds its 32 credits to both sums, while the 64 of A6 stay out.
  EXPECT_EQ(verdict({.physical_education = true}), "4|6|34|50||核准畢業");

  // The audit counts neither; with nobody short of the standard it writes no list.
  office.settings.set(s_gst(office.term), 3);
  list_short_of_credits(office, {&home, 1});
  EXPECT_THAT(rows_from(clerk.workbook().sheet(), 2), ElementsAre("15301311|機械三1|310001|01|王小明|3|2"));
  office.settings.set(s_gst(office.term), 2);
  const std::size_t handed_over = clerk.documents.size();
  EXPECT_THROW(list_short_of_credits(office, {&home, 1}), NothingFound);
  EXPECT_EQ(clerk.documents.size(), handed_over);
}

TEST_F(GraduationTest, AStandardOfZeroLeavesOnlyTheRetakeFlag) {
  office.settings.set_all({s_gsm(office.term).as(0), s_gst(office.term).as(0)});
  store.set(student, &Studata::st_ntg, "1");
  add(Scou{.sc_no = home.cl_no, .sc_stno = "310002"});
  add(Scou{.sc_no = home.cl_no, .sc_stno = "310003", .sc_quit = "N"});
  EXPECT_EQ(verdict({.class_standards = false}), "0|0|0|0|1|尚需重補修NTG");
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有學籍資料，沒有列入：\n在[STUDATA]中找不到310002  "));
  EXPECT_EQ(verdict({.class_standards = false, .ignore_retakes = true}), "0|0|0|0|1|核准畢業");
}

TEST_F(GraduationTest, WithoutItsFileARunFlagsNobodyAndOpensNothing) {
  take("301A1", "1", {.d_wt1 = "06/", .d_scou1 = " 60"});
  // A file cannot replace a folder that is not empty, so the write fails. The credits would pass,
  // so the empty flag proves that no flag is set before the file stands.
  for (const char* name : {"115gralst.xlsx", "115cal_wt.xlsx"})
    std::filesystem::create_directories(office.app_root / name / "busy");
  EXPECT_THAT([&] { verdict(); }, testing::FailsSaying("115gralst.xlsx"));
  EXPECT_THAT([&] { list_short_of_credits(office, {&home, 1}); }, testing::FailsSaying("115cal_wt.xlsx"));
  EXPECT_EQ(fresh(student).st_ntg, "");
  EXPECT_THAT(clerk.documents, IsEmpty());
}

TEST_F(GraduationTest, PhysicalEducationGetsCreditsWhereItHasScores) {
  take("A3", "1", {.d_wt1 = "01/05", .d_wt3 = "07/", .d_scou1 = " 10", .d_scolb2 = " 70"});
  const auto credit_texts = [&] {
    const Stusco row = store.from<Stusco>().first().value();
    return fmt::format("{}|{}|{}", row.d_wt1, row.d_wt2, row.d_wt3);
  };
  EXPECT_EQ(fill_physical_credits(office, {&home, 1}, "B", 2), 0);
  // Only halves with a score get 02; 05 and 07 have none and stay.
  EXPECT_EQ(fill_physical_credits(office, {&home, 1}, "", 2), 2);
  EXPECT_EQ(credit_texts(), "02/05|  /02|07/");
  // Zero clears credits even where no score stands. Four halves held credits, but the count is of
  // the three fields changed.
  EXPECT_EQ(fill_physical_credits(office, {&home, 1}, "", 0), 3);
  EXPECT_EQ(credit_texts(), "||");
}

TEST_F(GraduationTest, CopiedStandardsOverwriteTheirOwnCoursesAndCountTheNewOnes) {
  add(Grasco{.yr = "14", .cr_no = "301A1", .cr_wt1 = "03/", .cl_no = "14301312"});
  add(Grasco{.yr = "14", .cr_no = "301A2", .cr_wt1 = "04/", .cl_no = "14301312"});
  add(Grasco{.yr = "14", .cr_no = "301A3", .cr_wt1 = "05/", .cl_no = "14301311"});
  add(Grasco{.yr = "15", .cr_no = "301A1", .cr_wt1 = "01/", .cl_no = "15301311"});
  add(Grasco{.yr = "15", .cr_no = "301A9", .cr_wt1 = "09/", .cl_no = "15301311"});
  // 301A1 is overwritten without being counted; 301A2 is the one new row.
  EXPECT_EQ(copy_standards(store, office.term.previous(), office.term), 1);
  EXPECT_EQ(copy_standards(store, office.term, office.term), 0);
  EXPECT_THAT(
      each_as(store.where(&Grasco::cl_no, home.cl_no).all(),
              [](const Grasco& row) { return fmt::format("{} {} {}", row.yr, row.cr_no, row.cr_wt1); }),
      ElementsAre("15 301A1 03/", "15 301A9 09/", "15 301A2 04/"));
}

}  // namespace
}  // namespace ostrel::credits
