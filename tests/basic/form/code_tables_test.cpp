/*
 * Covers the small code screens: how each opens, the teachers' labels, the postal codes edited in
 * a grid and the teacher's password. Tests that need many rows run on the sample school, the
 * others on rows they add themselves. Edits go through the driver, and the store is then read
 * afresh to see what was really saved.
 */
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using CodeTablesTest = ScreenTest;
using BasicSampleTest = SampleScreenTest;

TEST_F(BasicSampleTest, EveryScreenOpensWithItsFirstBoxOpenOrClosed) {
  // The flag says whether the code box can be typed in as soon as the screen opens; in the other
  // screens it is closed at first.
  for (const auto& [name, open_at_once] : {std::pair{"county", false},
                                           {"schno", false},
                                           {"kbsch", true},
                                           {"corp", false},
                                           {"deptno", false},
                                           {"ent2", true},
                                           {"sir", false}}) {
    const Driver screen = open(name);
    EXPECT_NE(screen.text("代碼"), "") << name;
    EXPECT_EQ(screen.enabled("代碼"), open_at_once) << name;
  }
  for (const char* name : {"ecode", "classbase", "stutaskw", "zip", "corse"})
    EXPECT_GT(open(name).grid().size(), 0) << name;
}

TEST_F(BasicSampleTest, LabelsAreForTheMarkedTeachers) {
  const Driver screen = open("sir");
  // Two rounds of marking and printing, with the mark box emptied between them, must give one
  // printout of all the teachers and one message that none is marked.
  screen.click("記號").click("標籤").fill("mark_for_all", "").click("記號").click("標籤");
  ASSERT_EQ(clerk.printouts.size(), 1);
  EXPECT_EQ(clerk.printouts[0].first.row_count(), store.from<Sir>().count());
  EXPECT_THAT(clerk.printouts[0].first.page(1).unknown_names, IsEmpty());
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到作上記號的教師。"));
}

TEST_F(CodeTablesTest, PostalCodesLeftWithoutACodeGoWhenTheScreenCloses) {
  add(Zip{.zip_no = "100"});
  const Driver screen = open("zip");
  EXPECT_FALSE(screen.enabled("修改") || screen.enabled("查詢"));
  screen.grid().keys("");
  // Moving down from the last row starts a new one, which takes the code and the name. 新增 then
  // adds a third, left blank, which is gone after closing: 3 rows in the grid, 2 in the store.
  screen.key(Qt::Key_Down).keys("220\t板橋\n").click("新增");
  EXPECT_EQ(screen.grid().size(), 3);
  screen.click("離開");
  EXPECT_EQ(store.from<Zip>().count(), 2);
  EXPECT_EQ(store.where(&Zip::zip_no, "220").first()->zip_name, "板橋");
}

TEST_F(CodeTablesTest, ATeachersPasswordIsHashedAndReplacedOnlyWhenTyped) {
  const Sir teacher = add(Sir{.sr_no = "T1", .pwd = "old"});
  const Driver screen = open("sir");
  // The code is stored in capitals. The password box stays empty although a password is stored,
  // and leaving it untouched keeps "old".
  screen.click("修改").fill("代碼", "ab1");
  EXPECT_EQ(screen.text("密碼"), "");
  EXPECT_EQ(fresh(teacher).sr_no + fresh(teacher).pwd, "AB1old");
  screen.fill("密碼", "1234567890X");
  // The first ten characters count: the X typed as the eleventh is dropped before hashing.
  EXPECT_TRUE(password_matches(fresh(teacher).pwd, "1234567890"));
  // A backspace in the empty box counts as typing, so Enter stores an empty password.
  screen.type("密碼", "").keys("\b\n");
  EXPECT_EQ(fresh(teacher).pwd, "");
  // The new row was given no code and does not outlive the screen.
  screen.click("流覽").click("新增").close();
  EXPECT_EQ(store.from<Sir>().count(), 1);
}

}  // namespace
}  // namespace ostrel::testing
