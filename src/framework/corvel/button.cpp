/*
 * Implements a push button with one action for the left click and another for the right. Clicks,
 * Enter, the Menu key and the release of the right button all end in run, which skips an empty
 * action and hands any other to act_from. The actions are looked up when they are needed, so does
 * and on_right_click can replace them at any time.
 */
#include "framework/corvel/button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "framework/corvel/screen.h"

namespace ostrel {
namespace {

class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(std::string_view caption) : QPushButton(qt(caption)) {
    // In a QDialog an auto-default button would take the Enter pressed in another control.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { run(left_action); });
  }

  /// The style's least width is wasted on "1" and "A".
  QSize sizeHint() const override {
    QSize size = QPushButton::sizeHint();
    // With a height of 26 and a text 7 wide, the width becomes max(30, 29) = 30.
    if (text().size() <= 2)
      size.setWidth(std::max(size.height() + 4, fontMetrics().horizontalAdvance(text()) + 22));
    return size;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

  Action left_action;
  Action right_action;

 private:
  void run(const Action& action) {
    if (action) act_from(*this, action);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The right press is kept from the base class, which would ignore it and so pass it on to the
    // parent widget.
    if (event->button() != Qt::RightButton) QPushButton::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::RightButton) return QPushButton::mouseReleaseEvent(event);
    // A release after the pointer has been dragged off the button does nothing, as with a left
    // click.
    if (rect().contains(event->position().toPoint())) run(right_action);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // With auto-default off, Enter has to be turned into a click here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return click();
    if (event->key() == Qt::Key_Menu) return run(right_action);
    QPushButton::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    QPalette red;
    red.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
    setPalette(red);
    QPushButton::focusInEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    // An empty palette makes the button inherit its colours again.
    setPalette({});
    QPushButton::focusOutEvent(event);
  }
};

ButtonWidget& widget_of(const Button& button) {
  return static_cast<ButtonWidget&>(button.widget());
}

}  // namespace

Button::Button(std::string_view caption, Action action) : Handle(new ButtonWidget(caption)) {
  does(std::move(action));
}

Button::Button(QStyle::StandardPixmap picture, const char* name, std::string_view tip, Action action)
    : Button("", std::move(action)) {
  control().setIcon(control().style()->standardIcon(picture));
  control().setAccessibleName(qt(tip));
  named(name).tip(tip);
}

Button Button::does(Action action) const {
  widget_of(*this).left_action = std::move(action);
  return self();
}

Button Button::on_right_click(Action action) const {
  widget_of(*this).right_action = std::move(action);
  return self();
}

Button Button::caption(std::function<std::string()> source) const {
  on_refresh(control(), [&button = control(), source] { button.setText(qt(source())); });
  return self();
}

Button Button::picture(QStyle::StandardPixmap picture, const char* name) const {
  control().setIcon(control().style()->standardIcon(picture));
  return named(name);
}

CloseButton::CloseButton(std::string_view caption) : Button(caption) {
  // The screen is looked up on the click, because the button is in no screen yet while it is being
  // constructed.
  does([&button = widget()] { Screen::of(&button)->close(); });
}

}  // namespace ostrel
