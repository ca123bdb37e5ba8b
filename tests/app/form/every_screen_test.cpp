#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOption>

#include "credits/failed_files.h"
#include "framework/corvel/directory.h"
#include "platform/files/dbf_rows.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

/// What a display of 1366×768 leaves inside the frames, the menu bar and the task bar.
constexpr QSize room{1350, 680};

class EveryScreenTest : public ScreenTest, public ::testing::WithParamInterface<Data> {
 protected:
  EveryScreenTest() : ScreenTest(GetParam()) {}
};

std::string where(const QWidget& widget) {
  const QString text = widget.property("text").toString();
  return fmt::format("{} {}", widget.metaObject()->className(),
                     (text.isEmpty() ? widget.objectName() : text).toStdString());
}

/// Whole inside each of its parents up to the window, or up to the content of a scroll area, within whose
/// bounds the operator scrolls to it.
bool in_reach(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  for (QRect rect = widget.geometry(); parent;
       rect.translate(parent->pos()), parent = parent->parentWidget()) {
    if (!parent->rect().contains(rect)) return false;
    if (parent->isWindow() || qobject_cast<const QScrollArea*>(parent->parentWidget()->parentWidget()))
      return true;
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

/// Every button, box and list in sight or in reach by scrolling, every box as wide as its text and every
/// drop-down as wide as its longest entry.
void expect_usable(const QWidget& screen) {
  const QRect display = screen.screen()->availableGeometry(), frame = screen.frameGeometry();
  EXPECT_TRUE(display.contains(frame)) << fmt::format("{}x{} at {},{}", frame.width(), frame.height(),
                                                      frame.x(), frame.y());
  const auto seen = [&](const QWidget* widget) { return widget->isVisibleTo(&screen); };
  for (const QWidget* control : screen.findChildren<QWidget*>()) {
    const bool checked = qobject_cast<const QAbstractButton*>(control) ||
                         qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control);
    if (!checked || !seen(control)) continue;
    EXPECT_TRUE(in_reach(*control)) << where(*control) << " is out of reach";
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

TEST_P(EveryScreenTest, OpensFitsAndCloses) {
  classes_of(store, office.term).set(&Class::cl_mark1, "A");
  // The retake screens report a missing failed-credit file.
  ASSERT_EQ(write_dbf(std::vector<credits::Ntgsco>(),
                      credits::failed_credit_file(office, credits::usual_stem(office))),
            "");
  for (const std::string& name : offered_screens()) {
    SCOPED_TRACE(name);
    guarded(clerk, [&] {
      const Driver screen = open(name);
      const QSize size = screen.widget().size();
      EXPECT_EQ(size.boundedTo(room), size) << size.width() << "x" << size.height();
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
