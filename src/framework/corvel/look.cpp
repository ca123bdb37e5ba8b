/*
 * Gives the application one look and lets Alt with a letter work the buttons of a screen. The
 * style passes on to Fusion the hints that it does not answer itself. The hot keys come from one
 * event filter on the application, which looks up the screen and its buttons afresh at each key,
 * so buttons need no registration.
 */
#include "framework/corvel/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

#include "framework/corvel/screen.h"

namespace ostrel {
namespace {

class HouseStyle : public QProxyStyle {
 public:
  HouseStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) return false;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

/// The hot keys of the screen at work come before the menu bar's, which uses the same letters.
class HotKeys : public QObject {
 public:
  using QObject::QObject;

 private:
  // Qt asks with ShortcutOverride before it looks for a shortcut. Accepting that event keeps the
  // key from the menu bar and makes it come again as a KeyPress, and only then is a button worked.
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const Screen* screen = key.modifiers() == Qt::AltModifier ? Screen::of(target) : nullptr;
    // Screen::of climbs through parents across window borders, so without the comparison a key
    // typed in a child window would work the buttons of the screen beneath it.
    if (!screen || static_cast<QWidget*>(target)->window() != screen->window()) return false;

    QList<QAbstractButton*> buttons = screen->findChildren<QAbstractButton*>();
    buttons.removeIf([&](const QAbstractButton* button) {
      return button->shortcut() != QKeySequence(key.keyCombination()) || !button->isVisible() ||
             !button->isEnabled();
    });
    if (buttons.isEmpty()) return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) press(buttons, screen->focusWidget());
    return true;
  }

  /// A letter that several buttons share moves the focus among them, and presses none.
  static void press(const QList<QAbstractButton*>& buttons, const QWidget* focused) {
    if (buttons.size() == 1) return buttons.front()->click();
    // indexOf gives -1 when none of them has the focus, so the first is taken: (-1 + 1) % 3 = 0.
    // From the last of three it wraps round: (2 + 1) % 3 = 0.
    buttons[(buttons.indexOf(focused) + 1) % buttons.size()]->setFocus(Qt::ShortcutFocusReason);
  }
};

}  // namespace

void dress_application() {
  QApplication::setStyle(new HouseStyle);
  QFont font({"Microsoft JhengHei UI", "Noto Sans CJK TC"}, 10);
  QApplication::setFont(font);

  // Read from the style that was set above, so the style has to come first.
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, {110, 110, 110});
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, {140, 140, 140});
  QApplication::setPalette(palette);
  // Record screens are read with their boxes disabled.
  palette.setColor(QPalette::Disabled, QPalette::Text, {50, 50, 50});
  for (const char* box : {"QLineEdit", "QComboBox", "QAbstractSpinBox"})
    QApplication::setPalette(palette, box);

  const QLocale taiwan(QLocale::Chinese, QLocale::Taiwan);
  auto* chinese = new QTranslator(qApp);
  // If the texts cannot be loaded, nothing is installed and Qt's standard texts stay as they were.
  if (chinese->load(taiwan, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(chinese);

  qApp->installEventFilter(new HotKeys(qApp));
}

}  // namespace ostrel
