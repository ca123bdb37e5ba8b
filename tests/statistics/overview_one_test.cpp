/*
 * Checks the first overview, built straight from rows added to the store, by comparing whole
 * printed rows. One printed row joins class counts, students by grade and sex, and repeaters taken
 * from last year's classes, so the fixture holds both years. The day and continuing formats read
 * the same data but treat some change codes differently, and a change to the fixture can therefore
 * alter both expected rows.
 */
#include "statistics/overview_one.h"

#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;

// In the class code 15301211 the digits are year 15, department 301, grade 2, class 1 and semester
// 1. 15301111 and 15301112 are thus one class in two semesters and count once.
class OverviewOneTest : public OfficeTest {
 protected:
  OverviewOneTest() {
    add(Deptno{.dp_no = "301", .dp_name = " 機械科 ", .dp_cno = "301000"});
    for (const char* code : {"15301111", "15301112", "15301211", "15303111"})
      add(Class{.cl_no = code, .cl_mark1 = "A"});
    add(Class{.cl_no = "15301311"});
    add(Class{.cl_no = "15302111"});

    member("15301111", "510001", 1);
    // 510002 has changes on both sides of 1 October and 510003 one on that day; exactly one of
    // these two women, both marked as having left, is in the expected grade 1 count.
    member("15301111", "510002", 2, "Y");
    change("510002", Date::roc(115, 9, 30));
    change("510002", Date::roc(115, 10, 5));
    member("15301111", "510003", 2, "Y");
    change("510003", Date::roc(115, 10, 1));
    // The class is unmarked, yet 510004 still counts as a grade 3 student of department 301.
    // Department 302, with no marked class at all, gets no row.
    member("15301311", "510004", 1);
    // Code 235 keeps this man out of grade 2 on the day sheet, where column 17 is 0, but not on
    // the continuing sheet, where it is 1.
    member("15301211", "510005", 1, "", "235");
    add(Scou{.sc_no = "15301211", .sc_stno = "510006"});
    member("15302111", "520001", 1);
    member("15303111", "530001", 2);

    member("14301312", "410001", 1);
    member("14301312", "410002", 2, "", "311");
    member("14301312", "410003", 2);
    // The day sheet counts 233 as repeating, in column 36; the continuing sheet counts 151
    // instead, in column 30.
    change("410003", Date::roc(115, 6, 1), "233");
    member("14301212", "410004", 1, "Y");
    member("14301112", "410005", 2);
    change("410005", Date::roc(115, 6, 1), "151");
  }

  void member(const char* code, const char* number, int sex, const char* quit = "", const char* latest = "") {
    add(Scou{.sc_no = code, .sc_stno = number, .sc_quit = quit});
    add(Perdata{.p_no = number, .p_sex = sex});
    add(Studata{.st_no = number, .st_neano = latest});
  }

  void change(const char* number, Date day, const char* code = "341") {
    add(Stue{.c_non = number, .c_eno = code, .c_edate = day});
  }

  OverviewOptions options{.frame = {.year = 115, .report_date = "116/3/10", .school_code = "999401"}};
};

TEST_F(OverviewOneTest, TheDaySheetCountsEachDepartmentOnceAClassAndPutsExtendedStudyApart) {
  const Workbook book = overview_one(office, SchoolFormat::day, options);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(row_text(sheet, 10),
            "301000機械科|||||||1|1|0|2||||1|1|0|0|1|0|2|1|1|0|1|1|0|1|||0|0|0|0|0|1|0|1");
  // Department 303 has no Deptno row, so blanks stand in for its code and name.
  EXPECT_EQ(row_text(sheet, 11), "      科|||||||1|0|0|1||||0|1|0|0|0|0|0|1|0|0|0|0|0|0|||0|0|0|0|0|0|0|0");
  EXPECT_EQ(row_text(sheet, 12), "合計|||||||2|1|0|3||||1|2|0|0|1|0|2|2|1|0|1|1|0|1|||0|0|0|0|0|1|0|1");
  EXPECT_EQ(sheet.text(5, 2), "999401");
  EXPECT_EQ(sheet.text(5, 7), "B");
  EXPECT_EQ(sheet.text(5, 16), "中華民國 115 學年");
  EXPECT_EQ(sheet.text(23, 38), "中華民國116年03月10日編製");
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有列入：\n15301211 510006   沒有基本資料"));
}

TEST_F(OverviewOneTest, TheContinuingSheetHasItsOwnRepeatCodesAndNoExtendedStudy) {
  const Workbook book = overview_one(office, SchoolFormat::continuing, options);
  EXPECT_EQ(row_text(book.sheet(), 10),
            "301000機械科||||||核定||1|1|0|2|||1|1|1|0|1|0|3|1||1|1|2|||0|1|0|0|0|0");
  EXPECT_EQ(book.sheet().text(5, 8), "B");
  EXPECT_EQ(book.sheet().text(23, 34), "中華民國116年03月10日編製");
}

TEST_F(OverviewOneTest, ADepartmentWithoutEnrolledStudentsHasNoRowAndNoMarkedClassIsNothingFound) {
  store.where(&Scou::sc_no, starts_with("153")).remove();
  for (const char* number : {"530001", "510001", "510003", "510004"})
    store.where(&Scou::sc_stno, number).remove();
  const Workbook book = overview_one(office, SchoolFormat::day, options);
  EXPECT_EQ(row_text(book.sheet(), 10), "");
  EXPECT_EQ(book.sheet().text(22, 38), "中華民國116年03月10日編製");
  options.frame.class_mark = "B";
  EXPECT_THAT([&] { overview_one(office, SchoolFormat::day, options); },
              FailsSaying("班級記號為「B」的班級"));
}

}  // namespace
}  // namespace ostrel::testing
