/*
 * Drives an editable score grid inside an open screen with keys and clicks, then checks what the
 * cells show and what the store holds. The fixture inserts three rows before a test opens the
 * screen, which reads them in order of sc_clno, so seat 01 is row 0 although it goes in second.
 * stored() queries the store and not the grid, which tells a written value from one that is merely
 * displayed.
 */
#include "framework/corvel/corvel.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class ScoresScreen : public Screen {
 public:
  explicit ScoresScreen(Office& office) : Screen(office, "成績") {
    grid_.on_past_end = [this] { grid_.add({.sc_clno = "99"}); };
    lay_out(Column{grid_, CloseButton{}});
  }

 private:
  Grid<Sltcor> grid_{office_,
                     [this] { return store_.from<Sltcor>().order_by({&Sltcor::sc_clno}).all(); },
                     {column("座號", &Sltcor::sc_clno), column("成績", &Sltcor::sco1).editable(),
                      column("學號", &Sltcor::sc_stno),
                      column("課程", &Sltcor::cr_no)
                          .editable()
                          .options({{"國文", Text("ZZZ01")}, {"英文", Text("ZZZ02")}})}};
};

const Offer<ScoresScreen> scores{"scores"};

class GridTest : public ScreenTest {
 protected:
  GridTest() {
    for (const char* seat : {"02", "01", "03"}) add(Sltcor{.sc_clno = seat});
  }

  std::vector<Number> stored() {
    std::vector<Number> all;
    for (const Sltcor& row : store.from<Sltcor>().order_by({&Sltcor::sc_clno}).all()) all.push_back(row.sco1);
    return all;
  }
};

TEST_F(GridTest, DigitsAndEnterRunDownTheColumnWithoutATurnOfTheEventLoop) {
  const Driver screen = open("scores");
  screen.keys("85\n-1\n");
  EXPECT_FALSE(QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));
  // No Enter follows 100, so Alt+X itself has to store the open cell before it closes the screen.
  screen.keys("100").key(Qt::Key_X, Qt::AltModifier);
  EXPECT_THAT(stored(), ElementsAre(85, -1, 100));
  EXPECT_FALSE(screen.is_open());
}

TEST_F(GridTest, AClickStoresTheCellThatWasTypedInAndEscapeDropsIt) {
  const Driver screen = open("scores");
  // 70 goes into row 0 and is stored by the click on row 2; 80 goes into row 2 and is stored by
  // the click on row 1; 90 reaches no row, so seat 02 stays 0.
  screen.grid().keys("70").click(2, "座號").keys("80").click(1, "學號").keys("90");
  screen.key(Qt::Key_Escape);
  EXPECT_THAT(stored(), ElementsAre(70, 0, 80));
  EXPECT_TRUE(screen.is_open());
}

TEST_F(GridTest, TabSkipsReadOnlyColumnsAndDownAddsARow) {
  const Driver screen = open("scores");
  screen.keys("60\tZZZ01\n");
  screen.grid().choose(1, "課程", "英文");
  // The first Down reaches row 2, the last one; the second runs past the end, where on_past_end
  // adds seat 99 as row 3.
  screen.key(Qt::Key_Down).key(Qt::Key_Down);
  EXPECT_THAT(screen.grid().rows(), ElementsAre("01|60.0||國文", "02|0.0||英文", "03|0.0||", "99|0.0||"));
  EXPECT_EQ(screen.grid().position(), 3);
}

TEST_F(GridTest, AFailedWriteKeepsTheCursorOnItsCell) {
  const Driver screen = open("scores");
  break_writes_to("sltcor");
  screen.keys("85\n");
  EXPECT_THAT(clerk.heard(), ElementsAre("無法寫入 sltcor"));
  EXPECT_EQ(screen.grid().position(), 0);
  EXPECT_EQ(screen.grid().column("成績").front(), "0.0");
}

}  // namespace
}  // namespace ostrel::testing
