/*
 * Tests the class screens: choosing a teacher, seating students, merging marked members and the
 * buttons that act on a whole roster. Dialog scripts and answers are queued before the click that
 * needs them. Results are read back through seats(), which joins class, student number, seat and a
 * last column that turns to Y when a student leaves.
 */
#include "tests/registry/rows.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class RostersTest : public ScreenTest {
 protected:
  RostersTest() {
    add(Perdata{.p_no = "510001", .p_name = "林美"});
    add(Sir{.sr_no = "T002", .sr_name = "王老師"});
  }

  // Kept as a member so that fresh(first) can read the same row again after a screen has changed
  // it.
  Class first = add(Class{.cl_no = "15301111", .cl_sir = "陳老師", .cl_mark1 = "A"});
};

TEST_F(RostersTest, ThePickersChangeNothingUnlessSomethingIsPicked) {
  const Driver screen = open("merclass");
  // With no script the dialog closes without a choice, and the class must keep its teacher.
  in_dialog();
  screen.grid("classes").right_click(0);
  EXPECT_EQ(fresh(first).cl_sir, "陳老師");
  in_dialog([](const Driver& picker) { picker.choose("teachers", "T002").click("確定"); });
  screen.grid("classes").right_click(0);
  // Both number and name come from the teacher picked, replacing the name that had no number.
  EXPECT_EQ(fresh(first).cl_sirno + fresh(first).cl_sir, "T002王老師");

  in_dialog([](const Driver& adding) {
    EXPECT_TRUE(adding.keys("510001\n").shows("林美"));
    // An unknown number must clear the name found before and take the seat field away, so that no
    // seat can be given to the wrong student.
    adding.fill("[請輸入學號]", "510002");
    EXPECT_FALSE(adding.shows("林美") || adding.has("[請輸入座號]"));
  });
  screen.click("加入");
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到學號<510002>，請重新輸入"));
  in_dialog([](const Driver& adding) { adding.keys("510001\n123\n"); });
  screen.click("加入");
  EXPECT_THAT(seats(store, office.term), ElementsAre("15301111|510001|123|"));
  // A single digit is padded to two, while the three digits of 123 above were kept.
  in_dialog([](const Driver& seat) { seat.keys("7\n"); });
  screen.grid("roster").right_click(0);
  EXPECT_THAT(seats(store, office.term), ElementsAre("15301111|510001|07|"));
}

TEST_F(RostersTest, MarkedMembersAreMergedIntoTheClassOfTheirMark) {
  add(Class{.cl_no = "15301121", .cl_mark1 = "B"});
  for (const char* number : {"510001", "510002"})
    add(Scou{.sc_no = "15301111", .sc_stno = number, .sc_clno = "09"});
  const Driver screen = open("merclass");
  screen.grid("roster").click(1);
  clerk.will_say_yes();
  // The small "b" must match the class marked B. Only the student on row 1 is marked; that one
  // moves and gets seat 01 in the new class, while the other keeps seat 09.
  screen.type("記", "b").click("作記").click("開始併班");
  EXPECT_THAT(seats(store, office.term), ElementsAre("15301111|510001|09|", "15301121|510002|01|"));
}

TEST_F(RostersTest, TheRosterButtonsWorkOnTheClassOrOnTheSchool) {
  // Only one of the two members has a student row, which is why 2 are processed but 1 is sent
  // back.
  add(Studata{.st_no = "510001"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "5"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510002", .sc_clno = "6"});
  const Driver screen = open("class");
  screen.grid("roster").click(0);
  // Answers are handed out in the order the questions come, so adding or moving a click below can
  // shift them.
  clerk.will_answer({Answer::no, Answer::no, Answer::yes});
  screen.click("退學")
      .click("人數")
      .click("重計頁數")
      .click("[座號補碼]")
      .right_click("[座號補碼]")
      .click("送回")
      .click("作記");
  EXPECT_THAT(clerk.heard(), ::testing::IsSupersetOf(
                                 {"共處理    2筆資料", "共送回    1筆資料", "共有     1筆記錄作上記號"}));
  // The counts come to one student, not two, because 退學 has just marked row 0 as having left.
  EXPECT_THAT(screen.grid("classes").rows(), ElementsAre("A|15301111||陳老師|1|0|1"));
  EXPECT_THAT(listed(store.from<Studata>(), &Studata::st_dept, &Studata::st_clno, &Studata::st_mark),
              ElementsAre("301|005|A"));
  screen.grid("roster").click(1);
  screen.click("退出");
  EXPECT_EQ(clerk.heard().back(), "您確定要刪除嗎<510002  >");
  EXPECT_THAT(seats(store, office.term), ElementsAre("15301111|510001|005|Y"));
}

}  // namespace
}  // namespace ostrel::testing
