/*
 * Checks the list of education levels for the students who entered in one year. Each student needs
 * a registry entry and a personal record; his class supplies the first digit of the level and his
 * certificate the second. The same data fill a fixed-width record line, the level, a running
 * number and a remark, and a last row adds up the totals. Students without a personal record are
 * left out and named to the clerk.
 */
#include "statistics/education_levels.h"

#include "platform/text/big5.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;

class EducationLevelsTest : public OfficeTest {
 protected:
  EducationLevelsTest() {
    add(Class{.cl_no = "15301111", .cl_kind = 3});
    add(Class{.cl_no = "15101111", .cl_kind = 1});
    // Kind 7 has no level digit, so its student gets a question mark.
    add(Class{.cl_no = "15302111", .cl_kind = 7});
    add(Class{.cl_no = "16303211", .cl_kind = 1});
    const CertificateNumber certificate = "115/06/10青禾畢證字第000001號";
    const ApprovalDocument document = "115/06/10教中字第1150001號";
    student({.st_no = "510001",
             .st_dept = "301",
             .st_grade = "1",
             .st_neano = "311",
             .st_gdoc1 = document,
             .st_gpap1 = certificate},
            "王小明", Date::roc(95, 3, 5), true);
    student({.st_no = "510002", .st_dept = "101", .st_grade = "1", .st_gdoc1 = document}, "歐陽一二三",
            Date::roc(100, 3, 5), true);
    student({.st_no = "510003", .st_dept = "302", .st_grade = "1", .st_gdoc1 = document}, "陳一",
            Date::roc(99, 1, 2), false);
    // Only the registry entry is stored, so this student takes no running number and is missing
    // from the total of 4.
    add(Studata{.st_no = "510004", .st_year = "15"});
    Studata moved{.st_no = "510005",
                  .st_dept = "303",
                  .st_grade = "2",
                  .st_gdoc1 = ApprovalDocument::preset,
                  .st_gpap1 = certificate};
    // A second year of 16 with grade 2 leads to class 16303211, not to a class of year 15.
    moved.st_yr2 = "16";
    student(moved, "林美", Date::roc(99, 12, 31), true);
  }

  // Memberships go to one class whatever the department; the tests need only their presence or
  // absence.
  void student(Studata registry, const Text& name, Date birth, bool enrolled) {
    registry.st_year = "15";
    registry.st_class = "1";
    add(Perdata{.p_no = registry.st_no, .p_name = name, .p_id = "A123456789", .p_birth = birth});
    if (enrolled) add(Scou{.sc_no = "15301111", .sc_stno = registry.st_no});
    add(registry);
  }
};

TEST_F(EducationLevelsTest, EachStudentOfTheYearGetsALevelARecordLineAndHowHeLeft) {
  const Workbook book = education_level_list(office, 115, " 999401 ");
  const Sheet& sheet = book.sheet();
  // Column 1 joins the name at 12 Big5 bytes, the ID number, the birth date as seven digits, the
  // level and the trimmed school code. Kind 3 gives 7, and the certificate gives 1.
  EXPECT_EQ(row_text(sheet, 1), big5::fit("王小明", 12) +
                                    "A1234567890950305"
                                    "71999401|71|1|退(休)(510001)");
  // Five characters take 10 bytes, so two blanks follow. Without a certificate the second digit is
  // 2.
  EXPECT_EQ(row_text(sheet, 2),
            "歐陽一二三  A1234567891000305"
            "62999401|62|2|畢(結)(510002)");
  // The missing membership decides the remark, although an approval document is present.
  EXPECT_EQ(row_text(sheet, 3), big5::fit("陳一", 12) +
                                    "A1234567890990102"
                                    "?2999401|?2|3|未編班(510003)");
  // The preset document does not count as having left, so the remark stays empty.
  EXPECT_EQ(row_text(sheet, 4), big5::fit("林美", 12) +
                                    "A1234567890991231"
                                    "61999401|61|4");
  EXPECT_EQ(sheet.text(5, 1), "合計：   4  畢業：   2  肆業：   2");
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有列入：\n找不到學號<510004  >的個人基本資料"));
}

}  // namespace
}  // namespace ostrel::testing
