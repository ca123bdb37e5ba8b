#include "framework/corvel/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/corvel/desk.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"

namespace ostrel {

namespace {

/// Holds a screen's controls at their natural size, and scrolls them where the screen is given less room, so
/// that no control is squeezed below its text and none is out of reach.
class Room : public QScrollArea {
 public:
  explicit Room(QWidget& content) {
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(&content);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && widget()->isAncestorOf(now)) bring_into_sight(*now);
    });
  }

  /// Unlike QScrollArea's own, not bounded to a fixed number of lines.
  QSize sizeHint() const override { return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()); }

 private:
  /// Whole, where QScrollArea would show only a box's text cursor, and with what is around it, such as its
  /// label, as far as the room allows.
  void bring_into_sight(const QWidget& control) {
    constexpr int around = 50;
    const QPoint centre = control.mapTo(widget(), control.rect().center());
    const QSize half = viewport()->size() / 2, wanted = control.size() / 2 + QSize(around, around);
    ensureVisible(centre.x(), centre.y(), std::min(wanted.width(), half.width()),
                  std::min(wanted.height(), half.height()));
  }
};

}  // namespace

bool guarded(Clerk& clerk, const Action& action) {
  try {
    action();
    return true;
  } catch (const Cancelled&) {
  } catch (const NothingFound& nothing) {
    clerk.tell(nothing.what());
  } catch (const Failure& failure) {
    clerk.stop(failure.what());
  } catch (const std::filesystem::filesystem_error& error) {
    clerk.stop(fmt::format("作業無法完成：{}：{}", path_text(error.path1()), in_chinese(error.code())));
  } catch (const std::bad_alloc&) {
    clerk.stop("作業無法完成：記憶體不足");
  } catch (const std::exception& error) {
    clerk.stop(fmt::format("作業無法完成：{}", error.what()));
  }
  return false;
}

Screen::Screen(Office& office, std::string_view caption, Mode mode)
    : office_(office), store_(office.store), clerk_(office.clerk), mode_(mode) {
  setWindowTitle(qt(caption));
  status_.widget().setParent(this);
  office.settings.reload();
}

Screen* Screen::of(QObject* control) {
  for (; control; control = control->parent())
    if (auto* screen = dynamic_cast<Screen*>(control)) return screen;
  return nullptr;
}

void Screen::lay_out(const Item& content) {
  auto& layout = *new QVBoxLayout(this);
  layout.addWidget(new Room(Column{content}.widget()), 1);
  if (status_.widget().parent() == this) {
    layout.addWidget(&status_.widget());
    status_.widget().hide();
  }
  reload();
  // Texts that follow the data came after the layouts measured their parts, which Qt would mend only once
  // the screen is shown: too late for the size it opens at.
  for (QWidget* part : findChildren<QWidget*>()) part->updateGeometry();
}

void Screen::perform(const Action& action, bool reread) {
  // One handler for each action, so that a failed step cannot be followed by "done".
  if (acting_) return action();
  const QScopedValueRollback acting(acting_, true);
  const QScopedValueRollback<decltype(Clerk::status_line)> progress(
      clerk_.status_line, [this](std::string_view text) { show_progress(text); });

  const bool succeeded = guarded(clerk_, [&] {
    for_each_live(&Live::commit);
    action();
  });
  if (closed_) return;
  const auto show_result = [&] { reread ? reload() : for_each_live(&Live::refresh); };
  if (succeeded) {
    guarded(clerk_, show_result);
  } else {
    try {
      show_result();
    } catch (const std::exception&) {  // the same trouble, which has just been reported
    }
  }
  move_focus();
}

void Screen::reload() {
  for_each_live(&Live::reload);
  for_each_live(&Live::refresh);
}

void Screen::for_each_live(void (Live::*step)()) {
  std::vector<std::pair<QPointer<QObject>, Live*>> found;
  for (QObject* child : findChildren<QObject*>())
    if (auto* live = dynamic_cast<Live*>(child); live && of(child) == this) found.emplace_back(child, live);
  for (const auto& [alive, live] : found)
    if (alive) (live->*step)();
}

void Screen::focus(QWidget& control) {
  next_focus_ = &control;
  beside_.reset();
  if (!acting_) move_focus();
}

void Screen::focus_beside(QWidget& control, bool forward) {
  if (next_focus_) return;
  next_focus_ = &control;
  beside_ = forward;
  if (!acting_) move_focus();
}

void Screen::move_focus() {
  QWidget* const from = std::exchange(next_focus_, nullptr);
  if (!from) return;
  if (!beside_) return from->setFocus();
  // Not focusNextChild, which would leave a child window for the next one.
  const auto step = *beside_ ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
  for (QWidget* next = (from->*step)(); next != from; next = (next->*step)()) {
    const bool takes_focus = (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy();
    if (takes_focus && next->isEnabled() && isAncestorOf(next) && next->isVisibleTo(this))
      return next->setFocus(*beside_ ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
}

void Screen::show_progress(std::string_view text) {
  auto& line = static_cast<QLabel&>(status_.widget());
  line.setText(qt(text));
  line.show();
  if (painted_.isValid() && !painted_.hasExpired(100)) return;
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  painted_.start();
}

QSize Screen::size_within(QSize room) const {
  QSize wanted = sizeHint();
  // A scroll bar takes room of its own from the other direction.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  if (wanted.height() > room.height()) wanted.rwidth() += bar;
  if (wanted.width() > room.width()) wanted.rheight() += bar;
  return wanted.boundedTo(room);
}

void Screen::run() {
  Desk::current().run(*this);
}

void Screen::one_at_a_time(const std::string& name) {
  Hold hold = store_.try_hold(name, Access::exclusive);
  if (!hold)
    throw Failure(fmt::format("另一部電腦正在使用「{}」，一次只能由一部電腦使用，請等它離開後再開啟。",
                              windowTitle().toStdString()));
  holds_.push_back(std::move(hold));
}

void Screen::done(int result) {
  if (closed_) return QDialog::done(result);
  bool stored = false;
  react([&] {
    stored = true;
    closed_ = true;
    guarded(clerk_, [this] { on_close(); });
  });
  if (!stored) return;
  holds_.clear();
  QDialog::done(result);
}

void Screen::without_close_box() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Screen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!isWindow()) {
    being_placed_.invalidate();
    return;
  }
  being_placed_.start();
  // The manager may give the frame's size without a move, so the frame is looked at again as well.
  for (const int after_ms : {250, 1000, 2500, 5000})
    QTimer::singleShot(after_ms, this, [this] { keep_inside_while_placed(); });
}

void Screen::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  keep_inside_while_placed();
}

/// A window manager that frames a dialog after Qt has placed it by a guess of the frame may leave the title
/// bar above the display, and under load it may frame the dialog inside first and move it out after: the
/// frames that it gives in the first moments are brought inside. Later moves are the clerk's own.
void Screen::keep_inside_while_placed() {
  constexpr qint64 placing_ms = 6000;
  const QRect frame = frameGeometry();
  if (!being_placed_.isValid() || being_placed_.elapsed() > placing_ms || frame == geometry()) return;
  const QRect room = screen()->availableGeometry();
  if (room.contains(frame) || frame.width() > room.width() || frame.height() > room.height()) return;
  const QPoint inside(std::clamp(frame.left(), room.left(), room.right() + 1 - frame.width()),
                      std::clamp(frame.top(), room.top(), room.bottom() + 1 - frame.height()));
  move(inside);
}

void Screen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (QWidget* control = focusWidget()) focus_beside(*control, true);
  } else if (event->key() == Qt::Key_Escape && isWindow() && !(windowFlags() & Qt::CustomizeWindowHint)) {
    close();
  } else {
    event->ignore();
  }
}

}  // namespace ostrel
