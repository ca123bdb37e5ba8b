#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTableView>

#include "app/accounts.h"
#include "credits/failed_files.h"
#include "framework/corvel/desk.h"
#include "framework/corvel/directory.h"
#include "platform/files/dbf_rows.h"
#include "tests/app/form/program_test.h"

namespace ostrel::testing {
namespace {

/// What a desktop's title bar and borders add to a window, where the test's display adds none.
constexpr QMargins assumed_frame{8, 32, 8, 8};

bool under_window_manager() {
  return qEnvironmentVariableIsSet("OSTREL_WINDOW_MANAGER");
}

/// While the manager frames a window, Qt may measure the frame from a parent that is not yet in place.
bool framed(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  return frame != window.geometry() && frame.contains(window.geometry());
}

/// A window, framed by the window manager once it has placed it.
void wait_for_frame(QWidget& window) {
  if (!under_window_manager() || !window.isWindow()) return;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A window that the manager leaves unframed is measured as if it were framed. Under load the manager may
  // frame it before it moves it into the room, so one that stays outside is still measured where it ends.
  const QRect room = window.screen()->availableGeometry();
  (void)QTest::qWaitFor([&] { return framed(window) && room.contains(window.frameGeometry()); }, 7000);
}

/// The frame of a window that Qt has not yet seen framed: that of the main window where the manager has
/// framed it, since it frames every window alike, or else a guess.
QMargins frame_of_others(const QWidget& window) {
  const QWidget* main = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  if (!under_window_manager() || !main || !framed(*main)) return assumed_frame;
  const QRect frame = main->frameGeometry(), inner = main->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

/// The window, frame and all, and the room that it may take.
std::pair<QRect, QRect> window_and_room(const QWidget& screen) {
  const QWidget& window = screen.isWindow() ? screen : *screen.parentWidget();
  if (!window.isWindow()) return {window.geometry(), window.parentWidget()->rect()};
  const QRect room = screen.screen()->availableGeometry();
  const bool measured = under_window_manager() && framed(window);
  return {measured ? window.frameGeometry() : window.geometry().marginsAdded(frame_of_others(window)), room};
}

/// In the program's main window, whose workspace holds the child windows.
class EveryScreenTest : public app::ProgramTest, public ::testing::WithParamInterface<Data> {
 protected:
  EveryScreenTest() : ProgramTest(GetParam()) {}
};

std::string where(const QWidget& widget) {
  const QString text = widget.property("text").toString();
  return fmt::format("{} {}", widget.metaObject()->className(),
                     (text.isEmpty() ? widget.objectName() : text).toStdString());
}

/// The part of a scroll area's content that the operator brings into sight by scrolling.
QRect reach_of(const QScrollArea& area) {
  return {0, 0, area.viewport()->width() + area.horizontalScrollBar()->maximum(),
          area.viewport()->height() + area.verticalScrollBar()->maximum()};
}

/// Whole inside each of its parents up to the window, where the content of a scroll area counts as far as
/// it scrolls.
bool in_reach(const QWidget& widget) {
  QRect rect = widget.geometry();
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
    const QWidget* viewport = parent->parentWidget();
    const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (area && area->widget() == parent) return reach_of(*area).contains(rect) && in_reach(*area);
    if (!parent->rect().contains(rect)) return false;
    if (parent->isWindow()) return true;
    rect.translate(parent->pos());
  }
  return true;
}

int text_room(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int margin = 2;  // QLineEdit's own, on either side
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * margin;
}

int text_room(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  option.frame = list.hasFrame();
  return list.style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
      .width();
}

/// A window fits, frame and all, inside the display; a child window inside the workspace.
void expect_in_room(const QWidget& screen) {
  const auto [window, room] = window_and_room(screen);
  const bool placed = !under_window_manager() || room.contains(window);
  EXPECT_TRUE(placed && window.size().boundedTo(room.size()) == window.size())
      << fmt::format("{}x{} at {},{} in {}x{}", window.width(), window.height(), window.x(), window.y(),
                     room.width(), room.height());
}

/// A screen scrolls only where the room could not hold what it asks for, and shows every button whole on
/// the display.
void expect_whole(const QWidget& screen) {
  const auto* area = screen.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  if (!area) return;
  const QSize wanted = screen.sizeHint();
  const bool child = !screen.isWindow();
  const QSize room =
      child ? screen.parentWidget()->parentWidget()->size() - (screen.parentWidget()->size() - screen.size())
            : Desk::dialog_room(*screen.screen());
  const bool across = area->horizontalScrollBar()->isVisible(), down = area->verticalScrollBar()->isVisible();
  EXPECT_FALSE(across && wanted.width() <= room.width())
      << fmt::format("scrolls across, though {} of {} would fit", wanted.width(), room.width());
  EXPECT_FALSE(down && wanted.height() <= room.height())
      << fmt::format("scrolls down, though {} of {} would fit", wanted.height(), room.height());
  if (across || down) return;
  const QRect display = screen.screen()->availableGeometry();
  for (const QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&screen)) continue;
    const QRect place(button->mapToGlobal(QPoint()), button->size());
    EXPECT_TRUE(display.contains(place) && button->visibleRegion().boundingRect() == button->rect())
        << where(*button) << " is not whole on the display";
  }
}

/// Every control and list in sight or in reach by scrolling, none smaller than it asks to be, every box as
/// wide as its text, every drop-down as wide as its longest entry and every list as wide as its columns.
void expect_usable(const QWidget& screen) {
  expect_in_room(screen);
  expect_whole(screen);
  const auto seen = [&](const QWidget* widget) { return widget->isVisibleTo(&screen); };
  for (const QWidget* control : screen.findChildren<QWidget*>()) {
    const bool checked = qobject_cast<const QAbstractButton*>(control) ||
                         qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
                         qobject_cast<const QLabel*>(control) || qobject_cast<const QTableView*>(control);
    // The box inside a spinner or a drop-down is its own.
    const QWidget* owner = control->parentWidget();
    if (!checked || !seen(control) || qobject_cast<const QAbstractSpinBox*>(owner) ||
        qobject_cast<const QComboBox*>(owner))
      continue;
    EXPECT_TRUE(in_reach(*control)) << where(*control) << " is out of reach";
    const QSize least = control->minimumSizeHint();
    EXPECT_TRUE(control->width() >= least.width() && control->height() >= least.height())
        << where(*control) << " is squeezed to " << control->width() << "x" << control->height();
  }
  // A list as wide as 50 Chinese characters fits any display; a wider one scrolls its columns.
  for (const QTableView* list : screen.findChildren<QTableView*>()) {
    const int columns = list->horizontalHeader()->length();
    if (!seen(list) || columns > 50 * list->fontMetrics().horizontalAdvance(u'國')) continue;
    EXPECT_LE(columns, list->viewport()->width()) << where(*list) << " hides columns";
  }
  for (const QLineEdit* box : screen.findChildren<QLineEdit*>()) {
    const QString text = box->displayText().isEmpty() ? box->placeholderText() : box->displayText();
    if (!seen(box) || qobject_cast<const QComboBox*>(box->parentWidget())) continue;
    EXPECT_LE(box->fontMetrics().horizontalAdvance(text), text_room(*box))
        << where(*box) << ": " << text.toStdString();
  }
  for (const QComboBox* list : screen.findChildren<QComboBox*>()) {
    if (!seen(list)) continue;
    for (int entry = 0; entry < list->count(); ++entry)
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(entry)), text_room(*list))
          << where(*list) << ": " << list->itemText(entry).toStdString();
  }
}

/// The whole display, frames and all, while a window manager draws them.
void picture_desktop(const Driver& screen) {
  if (!under_window_manager()) return;
  if (const auto file = picture_path(screen.caption() + "_desktop", ".png"))
    screen.widget().screen()->grabWindow(0).save(qt(file->string()));
}

TEST_P(EveryScreenTest, OpensFitsAndCloses) {
  app::set_account(store, "mei", 1, "");
  ASSERT_TRUE(start("mei\n\n\n"));
  clerk.heard();                      // the welcome
  QCoreApplication::processEvents();  // which lays the menu bar out above the workspace
  classes_of(store, office.term).set(&Class::cl_mark1, "A");
  // The retake screens report a missing failed-credit file, which the sample school has.
  const auto failed_credits = credits::failed_credit_file(office, credits::usual_stem(office));
  if (GetParam() == Data::empty) {
    ASSERT_EQ(write_dbf(std::vector<credits::Ntgsco>(), failed_credits), "");
  }
  ASSERT_TRUE(std::filesystem::exists(failed_credits));
  for (const std::string& name : offered_screens()) {
    SCOPED_TRACE(name);
    guarded(clerk, [&] {
      const Driver screen(open_screen(office, name));
      activate(screen.widget());
      QCoreApplication::processEvents();  // which lays out a child window of the active main window
      wait_for_frame(screen.widget());
      screen.picture();
      picture_desktop(screen);
      expect_usable(screen.widget());
      screen.close();
      EXPECT_FALSE(screen.is_open());
    });
    EXPECT_THAT(clerk.heard(), ::testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenTest, ::testing::Values(Data::empty, Data::sample),
                         [](const auto& test) { return test.param == Data::empty ? "Empty" : "Sample"; });

}  // namespace
}  // namespace ostrel::testing
