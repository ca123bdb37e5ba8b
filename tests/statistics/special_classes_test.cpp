/*
 * Checks that the special class overview fills only the column of the chosen kind, and only from
 * classes with the chosen mark. Classes are counted by grade in rows 8 to 10 and students in rows
 * 14 to 19. A student without personal data is reported in a message instead of being counted.
 */
#include "statistics/special_classes.h"

#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;

class SpecialClassesTest : public OfficeTest {
 protected:
  SpecialClassesTest() {
    for (const char* code : {"15301111", "15301112", "15301212", "15301411"})
      add(Class{.cl_no = code, .cl_mark1 = code == std::string("15301411") ? "B" : "A"});
    // Unmarked, so neither this class nor its student 530001 adds to the block.
    add(Class{.cl_no = "15301311"});
    member("15301111", "510001", 1);
    member("15301111", "510002", 2, "Y");
    add(Scou{.sc_no = "15301111", .sc_stno = "510003"});
    member("15301211", "520001", 1);
    member("15301411", "540001", 1);
    member("15301311", "530001", 2);
  }

  void member(const char* code, const char* number, int sex, const char* quit = "") {
    add(Scou{.sc_no = code, .sc_stno = number, .sc_quit = quit});
    add(Perdata{.p_no = number, .p_sex = sex});
  }

  SpecialOptions options{.frame = {.year = 115, .report_date = "115/10/15"}, .kind = 2};
};

TEST_F(SpecialClassesTest, OnlyTheChosenKindsBlockTakesAClassOnceAndItsFirstSemesterMembers) {
  const Workbook book = special_class_overview(office, options);
  const Sheet& sheet = book.sheet();
  std::vector<std::string> block, others;
  // Kind 2 has its zeros written out in column 17, while the same nine rows of the four other
  // columns, 36 cells, stay blank.
  for (const int row : {8, 9, 10, 14, 15, 16, 17, 18, 19}) {
    block.push_back(sheet.text(row, 17).str());
    for (const int column : {12, 22, 27, 32}) others.push_back(sheet.text(row, column).str());
  }
  EXPECT_THAT(block, ElementsAre("1", "1", "0", "1", "1", "0", "0", "0", "0"));
  EXPECT_EQ(others, std::vector<std::string>(36));
  EXPECT_EQ(sheet.text(5, 17), "中華民國 115 學年");
  EXPECT_EQ(sheet.text(32, 36), "中華民國115年10月15日編製");
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有列入：\n不能判定學號510003  的性別"));
}

// Mark B picks only 15301411; its grade, 4, has no row in the block, which then holds zeros.
TEST_F(SpecialClassesTest, AClassOfAnotherGradeAddsNothing) {
  options.frame.class_mark = "B";
  const Workbook book = special_class_overview(office, options);
  for (const int row : {8, 9, 10, 14, 15}) EXPECT_EQ(book.sheet().text(row, 17), "0");
  EXPECT_TRUE(clerk.heard().empty());
}

}  // namespace
}  // namespace ostrel::testing
