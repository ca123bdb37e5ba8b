/*
 * Runs the registry's bulk tools on a small store filled by each test, and checks both what was
 * written and how many rows a tool says it changed. The tools cover entry years, record repairs,
 * imported representative lists, certificate numbers and class percentiles. Expected lists follow
 * the order in which the students were added. Students that a tool must leave alone stand beside
 * those it changes.
 */
#include "registry/approvals.h"
#include "registry/certificate_sheet.h"
#include "registry/parent_representatives.h"
#include "registry/rank_percentile.h"
#include "registry/record_repairs.h"
#include "tests/registry/rows.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace registry;
using ::testing::ElementsAre;

class RecordToolsTest : public OfficeTest {
 protected:
  // A query, not a snapshot, so each listing sees what the tool under test has just written.
  const Query<Studata> all = store.from<Studata>();
};

TEST_F(RecordToolsTest, EntryYearsMoveToTheNearestThatFitsTheNumber) {
  for (const auto& [number, year] : {std::pair{"9", "90"},
                                     {"0", "89"},
                                     {"5", "94"},
                                     {"0", "99"},
                                     {"8", "03"},
                                     {"7", "15"},
                                     {"X", "90"},
                                     {"5", ""}})
    add(Studata{.st_no = number, .st_year = year});
  // A year moves to the nearest one whose last digit equals the number's first: 90 with 9 becomes
  // 89, and 99 with 0 wraps to 00. For 03 with 8, both 98 and 08 lie five away and the later wins.
  // For 15 with 7, the nearer 17 is past the limit of 115, so 07 is taken. X and the blank year
  // change nothing, hence 6 of 8.
  EXPECT_EQ(realign_entry_years(store, 115), 6);
  EXPECT_THAT(listed(all, &Studata::st_year), ElementsAre("89", "90", "95", "00", "08", "07", "90", ""));
}

TEST_F(RecordToolsTest, RepairsChangeAndCountOnlyWhatTheyCan) {
  add(Studata{.st_no = "910001",
              .st_year = "99",
              .st_grade = "2",
              .st_indoc = "99/09/01教中字第12",
              .st_kbsch = "臺中縣立大里國中"});
  add(Studata{.st_no = "910002",
              .st_grade = "3",
              .st_indoc = "99/09/01教中字第1234567890123",
              .st_kbsch = "私立明道中學"});
  add(Studata{.st_no = "810001",
              .st_year = "98",
              .st_grade = "3",
              .st_indoc = "字第1號",
              .st_kbsch = "臺中縣立大里國中"});
  // The second-grader who entered in 99 gets two years, 99 and, wrapped, 00. 910002 has no entry
  // year to count from. 810001 names the same school as 910001 but lies outside the cohort, so its
  // text stays as it was.
  EXPECT_EQ(fill_grade_years(cohort_of(store, "910001")), 2);
  EXPECT_EQ(double_county_character(cohort_of(store, "910001")), 1);
  EXPECT_EQ(complete_documents(all, &Studata::st_indoc), 1);
  EXPECT_THAT(listed(all, &Studata::st_yr1, &Studata::st_yr2, &Studata::st_yr3, &Studata::st_kbsch,
                     &Studata::st_indoc),
              ElementsAre("99|00||臺中縣縣立大里國中|99/09/01教中字第12號",
                          "|||私立明道中學|99/09/01教中字第1234567890123", "|||臺中縣立大里國中|字第1號"));
}

TEST_F(RecordToolsTest, RepresentativesReplaceTheLastAndKeepTheirLeadingZero) {
  add(Studata{.st_no = "012345"});
  add(Studata{.st_no = "012346", .st_entno2 = "Z"});
  Sheet sheet;
  // A numeric cell has lost its leading zero, so 12345 must still find 012345. 999999 matches no
  // student and is not counted, and 012346 loses the Z it had before the load.
  sheet.set_row(2, 1, {7, "", 12345});
  sheet.set_row(3, 1, {8, "", "999999"});
  Warnings refused;
  EXPECT_EQ(load_representatives(store, sheet, refused), 1);
  EXPECT_THAT(listed(all, &Studata::st_entno2, &Studata::st_name), ElementsAre("Z| 7", "|"));
}

TEST_F(RecordToolsTest, ARepresentativeRowWithoutCodesOrWithAStudentGivenTwiceIsNamedAndLeftOut) {
  for (const char* number : {"012345", "012346", "012347", "012348", "012349"}) add(Studata{.st_no = number});
  Workbook book;
  Sheet& sheet = book.sheet();
  sheet.set_row(2, 1, {7, "", 12345});
  sheet.set_row(3, 1, {true, "", "012346"});
  sheet.set_row(4, 1, {8, "", Date::roc(115, 3, 5)});
  sheet.set_row(5, 1, {9});
  sheet.set_formula(5, 3, "=C2+1", {});
  sheet.set_row(6, 1, {10, "", 12347});
  sheet.set_row(7, 1, {11, "", "012347"});
  sheet.set_row(8, 1, {Number(25) / 2, "", 12348});
  sheet.set_row(9, 1, {"13", "", "012349"});
  Warnings refused;
  // Rows 6 and 7 name one student, once as a number and once as text, and neither is loaded. Their
  // shared warning comes after the one for row 8.
  EXPECT_EQ(load_representatives(store, saved_elsewhere(book, folder / "parent.xlsx").sheet(), refused), 2);
  EXPECT_THAT(listed(all, &Studata::st_entno2, &Studata::st_name),
              ElementsAre("Z| 7", "|", "|", "|", "Z|13"));
  EXPECT_THAT(refused.lines(),
              ElementsAre("第3列 序號<TRUE>不是代碼", "第4列 學號<115/03/05>不是代碼",
                          "第5列 學號<=C2+1>是沒有計算結果的公式，請以試算表程式開啟、存檔後再轉入",
                          "第8列 序號<12.5>不是整數", "第6、7列 學號<012347>重複"));
}

TEST_F(RecordToolsTest, CertificatesAreNumberedInOrderOrNotAtAll) {
  add(Studata{.st_no = "310003", .st_year = "13", .st_dept = "301", .st_grade = "3", .st_class = "1"});
  add(Studata{.st_no = "310002", .st_year = "13", .st_grade = "3", .st_neano = "341", .st_gpap1 = "舊"});
  add(Studata{.st_no = "310001", .st_year = "13", .st_grade = "3"});
  add(Studata{.st_no = "31B001", .st_year = "13", .st_grade = "3"});
  const auto run = [&](Approval kind, int year, const char* text) {
    return record_approval(office, {kind, year, text, Date::roc(116, 6, 10)});
  };
  // A refused text must fail before the first write: 舊 survives here, although the successful run
  // below blanks it.
  for (const char* bad : {"畢證字000001號", "第號", "第1", "號第1", "第1A號", "澄垣高級中學畢證字第000001號"})
    EXPECT_THROW(run(Approval::graduation_certificates, 115, bad), Failure) << bad;
  EXPECT_THAT(listed(all, &Studata::st_gpap1), ElementsAre("", "舊", "", ""));

  // Numbers follow the student number, not the order added: 310001 gets 99 and 310003 gets 100.
  // 31B001 is passed over here and served by the one-year stage, which finds the same entry year
  // 13 under 113 instead of 115.
  EXPECT_EQ(run(Approval::graduation_certificates, 115, "畢字第99號止"), 2);
  EXPECT_EQ(run(Approval::one_year_stage_certificates, 113, "修字第0120號"), 1);
  EXPECT_EQ(run(Approval::qualification, 115, "文"), 2);
  EXPECT_THAT(
      listed(all, &Studata::st_gpap1, &Studata::st_gdoc2),
      ElementsAre("116/06/10畢字第100號|文", "|", "116/06/10畢字第99號|文", "116/06/10修字第0120號|"));

  add(Perdata{.p_no = "310003",
              .p_name = "林美",
              .p_id = "B2",
              .p_birth = Date::roc(98, 1, 5),
              .p_ename = "LIN,MEI"});
  add(Deptno{.dp_no = "301", .dp_name = "機械", .dp_ename = "Machinery"});
  add(Class{.cl_no = "15301312", .cl_exp = "建教"});
  const Workbook book = certificate_sheet(office, 113, CertificateKind::graduation);
  EXPECT_EQ(row_text(book.sheet(), 2), "310001");
  EXPECT_EQ(row_text(book.sheet(), 3),
            "310003|機械|林美|98/01/05|畢字第100號|100|1|建教|98|1|5|Machinery|LIN,MEI|fifth day of "
            "January,2009||B2");
}

TEST_F(RecordToolsTest, PercentilesRankWithinTheClassOverTheChosenSemesters) {
  const auto student = [&](const char* number, const char* in_class, const char* size, const char* second,
                           const char* change = "") {
    add(Studata{.st_no = number,
                .st_year = "13",
                .st_class = in_class,
                .st_neano = change,
                .st_numl1 = size,
                .st_ord = "77"});
    add(Stusco{.d_no = number,
               .d_clano = "A1",
               .d_scou1 = " 70",
               .d_scou2 = *number == '1' ? "100" : "",
               .d_scol1 = second});
  };
  student("1", "1", "40", "");
  student("2", "1", "40", " 80");
  student("3", "1", "40", " 80");
  student("4", "1", "40", " 99", "341");
  student("5", "2", "", " 99");
  // Two semesters are summed, so the 100 in d_scou2 is ignored. Over the stated size of 40, rank 1
  // is 2.5, shown as 3, rank 2 is 5 and rank 3 is 7.5, shown as 8; the tie at 150 is split into
  // two ranks. The student with code 341 keeps 77 and takes up no rank.
  compute_percentiles(office, 113, 2);
  EXPECT_THAT(listed(all, &Studata::st_ord), ElementsAre(" 8", " 3", " 5", "77", "99"));
}

}  // namespace
}  // namespace ostrel::testing
