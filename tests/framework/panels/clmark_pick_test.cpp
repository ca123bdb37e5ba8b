/*
 * Puts a class list and the roster of its current class on one screen and checks that marks typed
 * or set by buttons reach the right rows of the store. The list shows classes of the current term,
 * while a button may also mark classes of another year, so the tests read such rows back with
 * fresh().
 */
#include "framework/panels/roster_list.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// The screen is opened by name and takes no options from the test, so they are shared here; the
// fixture resets them before each test, and a test sets its own before open().
ClmarkOptions options;

class PanelsScreen : public Screen {
 public:
  explicit PanelsScreen(Office& office) : Screen(office, "班級") { lay_out(Row{classes_, roster_}); }

 private:
  ClmarkPick classes_{office_, options};
  RosterList roster_{office_, classes_};
};

const Offer<PanelsScreen> panels{"panels"};

class PanelsTest : public ScreenTest {
 protected:
  PanelsTest() {
    options = {};
    for (const char* code : {"15301211", "15302111", "15301111", "153011A1"}) add(Class{.cl_no = code});
  }

  Class last_year = add(Class{.cl_no = "14301111"});
};

TEST_F(PanelsTest, KeysAndButtonsMarkTheClassesOfTheTerm) {
  const Driver screen = open("panels");
  const GridDriver classes = screen.grid("classes");
  EXPECT_EQ(classes.size(), 0);
  screen.click("1");
  EXPECT_EQ(fresh(last_year).cl_mark1, "1");
  // Button 1 marks the codes with 1 in sixth place, three of them in this term. Row 1 then becomes
  // B from a lower-case b, and the blank takes 15301111 off the list.
  classes.click(1).keys("b").click(0).keys(" ");
  EXPECT_THAT(classes.rows(), ElementsAre("B|153011A1|", "1|15302111|"));

  screen.click("消記");
  EXPECT_EQ(classes.size(), 0);
  screen.click("A");
  EXPECT_THAT(classes.column("班級代碼"), ElementsAre("15301111", "153011A1", "15302111", "15301211"));
  EXPECT_EQ(fresh(last_year).cl_mark1, "1");
}

TEST_F(PanelsTest, OptionsKeepToTheTermAndShowAllAfterClearing) {
  options = {.s_button = true, .grades_mark_this_term = true, .clearing_shows_all = true};
  const Driver screen = open("panels");
  screen.click("1").click("S");
  EXPECT_EQ(fresh(last_year).cl_mark1, "");
  EXPECT_THAT(screen.grid().rows(), ElementsAre("A|153011A1|"));
  EXPECT_EQ(screen.right_click("S").grid().size(), 3);
  EXPECT_EQ(screen.click("消記").grid().size(), 4);
}

TEST_F(PanelsTest, TheRosterFollowsTheClassAndMarksItsOwnSemestersRow) {
  office.term.semester = Semester::second;
  for (const char* code : {"15301112", "15301122"}) add(Class{.cl_no = code, .cl_mark1 = "A"});
  add(Perdata{.p_no = "515002", .p_name = "林美", .p_sex = 2});
  const Scou earlier = add(Scou{.sc_no = "15301121", .sc_stno = "515002"});
  const Scou member = add(Scou{.sc_no = "15301122", .sc_stno = "515002", .sc_clno = "02"});

  const Driver screen = open("panels");
  EXPECT_EQ(screen.grid("roster").size(), 0);
  // Down moves from 15301112, which has no members, to 15301122. The student also has a row under
  // 15301121, the same class in the other semester, and that one must stay unmarked.
  screen.key(Qt::Key_Down).grid("roster").keys("x");
  EXPECT_THAT(screen.grid("roster").rows(), ElementsAre("X|515002|02|*林美|"));
  EXPECT_EQ(fresh(member).sc_mark, "X");
  EXPECT_EQ(fresh(earlier).sc_mark, "");
}

}  // namespace
}  // namespace ostrel::testing
