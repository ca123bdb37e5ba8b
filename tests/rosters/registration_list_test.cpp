/*
 * Builds classes in the test store, has them laid out as a registration workbook and compares the
 * cells read back. A sheet carries the same list twice, from column 1 and again from column 8,
 * with members from row 5 on and the totals below. The fixture supplies the two classes and the
 * Ent2 row B; a test adds its members before it asks for the workbook.
 */
#include "rosters/registration_list.h"

#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

class RegistrationListTest : public RostersTest {
 protected:
  RegistrationListTest() { add(Ent2{.et_num = "B", .et_name = "原住民 生"}); }

  void member(const Class& home, const Text& number, const Text& seat, int sex, const Text& quit = "") {
    add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = seat, .sc_quit = quit});
    add(Perdata{.p_no = number, .p_name = " 學生" + seat, .p_sex = sex});
  }

  Texts rows(const Sheet& sheet, int first, int last) const {
    Texts texts;
    for (int row = first; row <= last; ++row) texts.push_back(row_text(sheet, row));
    return texts;
  }

  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
  const Class elec = add(Class{.cl_no = "15302111", .cl_name = "電子1"});
};

TEST_F(RegistrationListTest, EachMemberStandsInBothHalvesAndOnlyThoseStillThereAreCounted) {
  member(mech, "510001", "01", sex_code::male);
  add(Studata{.st_no = "510001", .st_entno2 = "B"});
  member(mech, "510002", "02", sex_code::female);
  // No Ent2 row has the number Z, so the remark of 510002 stays blank in both halves.
  add(Studata{.st_no = "510002", .st_entno2 = "Z"});
  member(mech, "510003", "03", sex_code::female, "Y");
  add(Studata{.st_no = "510003", .st_entno2 = "B"});
  // Without personal data 510004 keeps its line under a placeholder name, but like 510005 with sex
  // 0 it enters no count. 510003 has quit, which leaves 510001 and 510002, a total of 2.
  add(Scou{.sc_no = mech.cl_no, .sc_stno = "510004", .sc_clno = "04"});
  member(mech, "510005", "05", 0);

  const Workbook book = registration_list(office, {&mech, 1}, "*");
  const Sheet& sheet = book.sheet("機械一甲");
  EXPECT_EQ(row_text(sheet, 1), "一佰十五學年度第一學期班級註冊表|||||||一佰十五學年度第一學期班級註冊表");
  EXPECT_EQ(row_text(sheet, 2), "班級：<機械一甲>||||||||班級：<機械一甲>");
  EXPECT_THAT(
      rows(sheet, 5, 9),
      ElementsAre("510001|01| 學生01|||原住民生||510001|01| 學生01||原住民生",
                  "510002|02|*學生02|||||510002|02|*學生02",
                  "510003|03|*學生03|退學||原住民生||510003|03|*學生03|退學|原住民生",
                  "510004|04|?\?--?\?|||||510004|04|?\?--?\?", "510005|05| 學生05|||||510005|05| 學生05"));
  EXPECT_EQ(row_text(sheet, 60), "合計人數： 2 男： 1 女： 1|||||||合計人數： 2 男： 1 女： 1");
  keep(book, "reglst");
}

TEST_F(RegistrationListTest, TheTotalsFollowALongClassAndCountsOf100StandInFull) {
  struct Case {
    int members, totals_row;
    std::string line;
  };
  // Members fill the rows from 5 on: 55 end on row 59 and leave the totals on row 60, while 58 end
  // on row 62 and push them to 63, and 100 push them to 105.
  for (const auto& [members, totals_row, line] : {Case{55, 60, "合計人數：55 男：55 女： 0"},
                                                  {58, 63, "合計人數：58 男：58 女： 0"},
                                                  {100, 105, "合計人數：100 男：100 女： 0"}}) {
    // The size is part of the class and student numbers, so the three classes in one store share
    // no members.
    const Class big = add(Class{.cl_no = fmt::format("15{:03}111", members), .cl_name = "大班"});
    for (int seat = 1; seat <= members; ++seat)
      member(big, fmt::format("{}{:03}", members, seat), fmt::format("{:02}", seat), sex_code::male);
    const Workbook book = registration_list(office, {&big, 1}, "*");
    const Sheet& sheet = book.sheet(1);
    EXPECT_FALSE(sheet.text(totals_row - 1, 1).blank()) << members;
    EXPECT_FALSE(sheet.text(totals_row - 1, 8).blank()) << members;
    EXPECT_EQ(sheet.text(totals_row, 1), line) << members;
    EXPECT_EQ(sheet.text(totals_row, 8), line) << members;
  }
}

TEST_F(RegistrationListTest, EveryClassHasASheetOfItsOwnAndTheMarkerIsTheOperators) {
  member(mech, "510001", "01", sex_code::female);
  member(elec, "520001", "01", sex_code::female);
  const Class classes[] = {mech, elec};
  const Workbook book = registration_list(office, classes, "");
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械一甲", "電子1"));
  // 電子1 is five columns wide and gets three blanks to make eight, the width of 機械一甲.
  EXPECT_EQ(book.sheet(2).text(2, 1), "班級：<電子1   >") << "the class name at its width";
  EXPECT_EQ(book.sheet(2).text(5, 3), " 學生01");
  EXPECT_EQ(book.sheet(2).text(5, 1), "520001");
  EXPECT_EQ(book.sheet(2).text(60, 1), "合計人數： 1 男： 0 女： 1");
}

}  // namespace
}  // namespace ostrel::testing
