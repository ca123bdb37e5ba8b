/*
 * Tries the single controls on one screen whose boxes are bound to the global values and to a
 * saved setting. Each test opens the screen, types, pastes or clicks, and then looks at the values
 * to see what was stored and when. The screen's buttons record what they saw in values.pressed,
 * which shows whether a box was stored before the action ran.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "framework/corvel/corvel.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const Setting<int> s_fee{"s_fee", 240};

// The controls write straight into this global, so its contents outlast a screen and can be
// checked after closing. The seat abcdef breaks its mask on purpose.
struct Values {
  Text seat = "abcdef";
  Date day;
  Semester semester = Semester::first;
  Text blood = "?";
  Text name;
  bool ticked = false;
  Texts pressed;
} values;

class ControlsScreen : public Screen {
 public:
  explicit ControlsScreen(Office& office) : Screen(office, "控制項") {
    lay_out(Column{Form{{Box{"座號", values.seat}.mask("!99"), Box{"生日", values.day}},
                        {Box{"學分費", saved(s_fee)}.enabled_when([] { return !values.ticked; }),
                         DropDown{"血型", values.blood, {"A", "B", "O"}}},
                        {Box{"姓名", values.name}.limit(6)}},
                   Choice{"學期", values.semester, {"上學期", "下學期"}}, Check{"免費", values.ticked},
                   Row{Button{"計算(&G)", [] { values.pressed.push_back(values.seat.str()); }}.on_right_click(
                           [] { values.pressed.push_back("right"); }),
                       Button{"寫入", [this] { write(); }}, CloseButton{}}});
  }

 private:
  // Both inserts stand in one transaction. If the second one throws, neither commit nor the
  // message is reached, and the first row goes as well.
  void write() {
    Transaction transaction(store_);
    store_.insert(County{.ct_no = "01"});
    store_.insert(Zip{.zip_no = "100"});
    transaction.commit();
    clerk_.tell("完畢");
  }
};

const Offer<ControlsScreen> controls{"controls"};

class ControlsTest : public ScreenTest {
 protected:
  // The values are shared by all tests, so what an earlier one typed is cleared before each.
  ControlsTest() { values = {}; }
};

TEST_F(ControlsTest, WhatIsBeingTypedIsStoredBeforeAHotKeyARightClickOrClosing) {
  const Driver screen = open("controls");
  // The mask turns b into a capital and drops the x, which fits no digit place, so b1x2 becomes
  // B12. The button records B12, so the box was stored before the hot key's action ran.
  screen.type("座號", "b1x2").key(Qt::Key_G, Qt::AltModifier);
  screen.type("座號", "7").right_click("計算");
  EXPECT_THAT(values.pressed, ElementsAre("B12", "right"));
  EXPECT_EQ(values.seat, "7");

  // Seven digits without separators are read as year 100, month 3, day 5 of the ROC calendar.
  screen.type("生日", "1000305").close();
  EXPECT_EQ(values.day, Date::roc(100, 3, 5));
}

TEST_F(ControlsTest, APasteIsCutAtTheLimitAsTypingIsAndLosesItsNulsAlone) {
  const Driver screen = open("controls");
  const auto paste = [&](const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    screen.key(Qt::Key_V, Qt::ControlModifier);
  };
  screen.type("姓名", "");
  // Only the NUL goes; the B after it must not be cut off with it.
  paste(QString("A") + QChar(0) + "B");
  EXPECT_EQ(screen.text("姓名"), "AB");
  screen.type("姓名", "李");
  paste("王小明");
  // The limit of 6 counts columns, two for each Chinese character, so three characters fill the
  // box and 明 is cut.
  EXPECT_EQ(screen.text("姓名"), "李王小");
  screen.key(Qt::Key_Home).key(Qt::Key_Right);
  paste("大");
  EXPECT_EQ(screen.text("姓名"), "李王小") << "a full box takes no more";
  // Taking 小 away leaves 李王, four columns, so of XYZ only two letters fit, at the start where the
  // cursor is.
  screen.key(Qt::Key_End).key(Qt::Key_Backspace).key(Qt::Key_Home);
  paste("XYZ");
  EXPECT_EQ(screen.text("姓名"), "XY李王");
  screen.keys("\n");
  EXPECT_EQ(values.name, "XY李王");

  screen.type("座號", "");
  paste("b12345");
  EXPECT_EQ(screen.text("座號"), "B12") << "a mask takes as much as fits";
}

TEST_F(ControlsTest, AScreenGivenLessRoomScrollsToTheControlThatTakesTheFocus) {
  const Driver screen = open("controls");
  QWidget& window = screen.widget();
  // Too small for all controls at once, so the later ones are in view only after scrolling.
  window.resize(window.sizeHint().width() / 2, window.sizeHint().height() / 3);
  // From 座號 to 生日, 學分費, 血型, 姓名 and 上學期, each a box's width or a row from the last.
  for (int tab = 0; tab < 5; ++tab) {
    screen.keys("\t");
    const QWidget& focused = *QApplication::focusWidget();
    // The visible part equals the whole control only if nothing of it is cut off by the scrolled
    // area.
    EXPECT_EQ(focused.visibleRegion().boundingRect(), focused.rect()) << focused.metaObject()->className();
  }
  EXPECT_TRUE(screen.focused("上學期"));
}

TEST_F(ControlsTest, AStoredValueThatBreaksTheMaskIsShownAndKept) {
  const Driver screen = open("controls");
  // Enter moves on without any typing, and passing through the box must neither refuse nor rewrite
  // the old value.
  screen.keys("\n");
  EXPECT_TRUE(screen.focused("生日"));
  EXPECT_EQ(screen.text("座號"), "abcdef");
  EXPECT_EQ(values.seat, "abcdef");
}

TEST_F(ControlsTest, ADateThatIsNoDayStopsTheButton) {
  const Driver screen = open("controls");
  // The hot key first has the box stored; that fails for 30 February, so the button's action does
  // not run and the focus stays on the date.
  screen.type("生日", "100/02/30").key(Qt::Key_G, Qt::AltModifier);
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("100/02/30")));
  EXPECT_TRUE(values.pressed.empty());
  EXPECT_TRUE(screen.focused("生日"));
}

TEST_F(ControlsTest, ChoicesAndSettingsAreStoredAtOnce) {
  const Driver screen = open("controls");
  // Reading the file afresh shows that opening the screen has already written the setting, before
  // anything is typed.
  EXPECT_TRUE(Settings(office.settings.file()).has(s_fee));
  screen.fill("學分費", "300").click("下學期").choose("血型", "O").click("免費");

  EXPECT_EQ(Settings(office.settings.file()).get(s_fee), 300);
  EXPECT_EQ(values.semester, Semester::second);
  EXPECT_EQ(values.blood, "O");
  // Ticking 免費 closes the fee box at once through its enabled_when condition.
  EXPECT_FALSE(screen.enabled("學分費"));
}

TEST_F(ControlsTest, AFailedActionEndsInAStopMessageAndLeavesNothing) {
  const Driver screen = open("controls");
  // zip is the second of the two inserts, so the county is already in when the failure comes, and
  // its absence afterwards proves the rollback.
  break_writes_to("zip");
  screen.click("寫入");
  EXPECT_THAT(clerk.heard(), ElementsAre("無法寫入 zip"));
  EXPECT_EQ(clerk.messages.back().icon, Icon::stop);
  EXPECT_EQ(store.from<County>().count(), 0);

  // With the hook removed the same screen works again, so the failure has left no transaction
  // open.
  store.before_write = {};
  screen.click("寫入");
  EXPECT_THAT(clerk.heard(), ElementsAre("完畢"));
}

}  // namespace
}  // namespace ostrel::testing
