/*
 * Implements a one-line entry box whose text travels to and from a Binding. Typing only raises a
 * flag; commit then turns the text into a value through the Entry, tests it and stores it, and
 * refresh writes the bound value back unless typing is pending. Enter, Tab and loss of focus lead
 * to actions run through act_from. The Box methods adjust the widget and return the handle, so
 * that calls can be chained.
 */
#include "framework/corvel/box.h"

#include <stdexcept>

#include <QKeyEvent>

#include "framework/corvel/entry_edit.h"
#include "framework/corvel/screen.h"
#include "school/password.h"

namespace ostrel {
namespace {

constexpr int widest_fixed = 20;

class BoxWidget : public QLineEdit, public Live {
 public:
  explicit BoxWidget(Binding bound) : binding(std::move(bound)), entry{binding.field} {
    // textEdited, unlike textChanged, is not raised by setText, so a refresh does not mark the box
    // as typed in.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_in = true; });
    if (entry.field.type == FieldType::number) setAlignment(Qt::AlignRight);
    follow_entry();
  }

  void follow_entry() {
    restrict_to(*this, entry);
    // An entry 500 wide is shown as 30, which is more than widest_fixed and so lets the box grow;
    // one of 3 stays fixed.
    show_bytes(std::min(entry.width(), 30));
  }

  void show_bytes(int bytes) {
    bytes_ = bytes;
    setSizePolicy(bytes > widest_fixed ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);
  }

  QSize sizeHint() const override { return {room_for(*this, bytes_) + 14, QLineEdit::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

  void commit() override {
    // The flag falls before the value is tried, so a refused value is not tried a second time, and
    // the next refresh puts the stored value back in the box.
    if (!std::exchange(typed_in, false)) return;
    const std::string typed = text().toStdString();
    try {
      // A failed test takes the same way out as a failed store: the focus is asked back, the
      // exception goes on to the caller, and `changed` does not run.
      if (test && !test(typed)) throw Cancelled();
      binding.set(entry.value_of(typed));
    } catch (...) {
      focus_after_action(*this);
      throw;
    }
    if (changed) changed();
  }

  void refresh() override {
    // An action elsewhere may refresh the screen while typing is pending here; the typed text must
    // survive that.
    if (typed_in) return;
    const QString shown = qt(entry.shown(binding.get()));
    if (shown == text()) return;
    setText(shown);
    // setText leaves the cursor at the end, which would show only the tail of a long text.
    setCursorPosition(0);
    if (hasFocus()) selectAll();
  }

  Binding binding;
  Entry entry;
  std::function<bool(const Text&)> test;
  Action changed, left, entered;
  std::optional<QColor> focus_colour;
  bool typed_in = false;

 private:
  /// The action may name the next control; else the focus moves on, unless the action fails.
  void leave(bool forward) {
    act_from(*this, [&] {
      if (left) left();
      Screen::of(this)->focus_beside(*this, forward);
    });
  }

  // Tab and Backtab are caught here because QWidget::event would use them to move the focus before
  // keyPressEvent saw them.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QLineEdit::event(event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && entered) {
      act_from(*this, entered);
    } else if (enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      leave(key != Qt::Key_Backtab);
    } else {
      // A hashed box looks empty, so erasing it changes no text.
      if (!isReadOnly() && !placeholderText().isEmpty() &&
          (key == Qt::Key_Delete || key == Qt::Key_Backspace))
        typed_in = true;
      return QLineEdit::event(event);
    }
    return true;
  }

  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // All is selected on the first focus, if it came with the window's activation, and whenever
    // setFocus is called without a reason. Coming back from another window later leaves the cursor
    // where it was.
    const bool opening = !std::exchange(was_focused_, true) && event->reason() == Qt::ActiveWindowFocusReason;
    if (opening || event->reason() == Qt::OtherFocusReason) selectAll();
    if (!focus_colour) return;
    QPalette coloured;
    coloured.setColor(QPalette::Base, *focus_colour);
    setPalette(coloured);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (focus_colour) setPalette({});
    if (typed_in && leaves_for_good(*event))
      act_from(
          *this, left ? left : [] {});
  }

  int bytes_ = 0;
  bool was_focused_ = false;
};

BoxWidget& widget_of(const Box& box) {
  return static_cast<BoxWidget&>(box.widget());
}

}  // namespace

Box::Box(std::string_view label, Binding binding) : Handle(new BoxWidget(binding), label) {
  widget_->setObjectName(qt(binding.field.name));
  enable_when(binding.open);
  // commit calls binding.set without looking whether there is one, so a box without a setter must
  // take no typing.
  if (!binding.set) read_only();
}

Box Box::mask(std::string mask) const {
  widget_of(*this).entry.mask = std::move(mask);
  widget_of(*this).follow_entry();
  return self();
}

Box Box::limit(int bytes) const {
  widget_of(*this).entry.field.width = bytes;
  widget_of(*this).follow_entry();
  return self();
}

// A limit of 4 digits becomes the mask "9999"; other limits count bytes.
Box Box::fits(const setting::TextLimit& limit) const {
  return limit.digits ? mask(std::string(limit.widest, '9')) : this->limit(limit.widest);
}

Box Box::fits(const setting::Range& range) const {
  if (range.least != 0)
    throw std::logic_error(range.setting.name + " can be negative, and a mask takes no sign");
  // A range of 0 to 120 gives "999", since 120 is written with three digits.
  return mask(std::string(std::to_string(range.most).size(), '9'));
}

// Call it after mask, limit or fits: each of them sets the shown width anew through follow_entry.
Box Box::width(int bytes) const {
  widget_of(*this).show_bytes(bytes);
  return self();
}

Box Box::read_only() const {
  control().setReadOnly(true);
  // Tab passes the box by, but a click still lets its text be selected and copied.
  control().setFocusPolicy(Qt::ClickFocus);
  QPalette plain;
  plain.setBrush(QPalette::Base, plain.window());
  control().setPalette(plain);
  return self();
}

Box Box::password() const {
  control().setEchoMode(QLineEdit::Password);
  control().setAttribute(Qt::WA_InputMethodEnabled, false);
  return self();
}

// Call it once only, since a second call would wrap the hashing setter in another. The placeholder
// is also what event() goes by to know that there is something to erase.
Box Box::hashed() const {
  Binding& binding = widget_of(*this).binding;
  // The old getter must be copied before it is replaced below, or the placeholder would never
  // learn that something is stored.
  on_refresh(control(), [&edit = control(), stored = binding.get] {
    edit.setPlaceholderText(stored() == Value(Text()) ? "" : "已設定");
  });
  binding.get = [] { return Text(); };
  binding.set = [store = binding.set](const Value& value) {
    const Text typed = std::get<Text>(value).trimmed();
    store(typed.blank() ? typed : Text(hash_password(typed)));
  };
  return password();
}

Box Box::focus_colour(QColor background) const {
  widget_of(*this).focus_colour = background;
  return self();
}

Box Box::accepts(std::function<bool(const Text&)> test) const {
  widget_of(*this).test = std::move(test);
  return self();
}

Box Box::on_change(Action action) const {
  widget_of(*this).changed = std::move(action);
  return self();
}

Box Box::on_leave(Action action) const {
  widget_of(*this).left = std::move(action);
  return self();
}

Box Box::on_enter(Action action) const {
  widget_of(*this).entered = std::move(action);
  return self();
}

}  // namespace ostrel
