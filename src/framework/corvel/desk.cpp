#include "framework/corvel/desk.h"

#include <cmath>

#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>

#include "framework/corvel/passing_window.h"

namespace ostrel {
namespace {

Desk* current_desk = nullptr;

/// What a window's title bar and borders take, before the window system has framed it.
constexpr QSize frame_allowance{16, 40};

/// The room of a display in whole logical pixels. At 150 % the 1366 pixels of a display make 910⅔, which
/// the display reports as 911: a window that wide would stand a pixel outside it.
QSize room_of(const QScreen& display) {
  const qreal ratio = display.devicePixelRatio();
  // The fewest pixels that the reported side can stand for, in whole logical ones.
  const auto whole = [ratio](int side) { return static_cast<int>(std::ceil((side - 0.5) * ratio) / ratio); };
  const QSize reported = display.availableGeometry().size();
  return {whole(reported.width()), whole(reported.height())};
}

void show_inside(QMdiArea& workspace, Screen& screen) {
  QMdiSubWindow* window = workspace.addSubWindow(&screen);
  QObject::connect(&screen, &QDialog::finished, window, &QWidget::close, Qt::QueuedConnection);
  const QSize frame = window->sizeHint() - screen.sizeHint();
  window->resize(screen.size_within(workspace.size() - frame) + frame);
  window->move(workspace.rect().center() - window->rect().center());
  screen.show();
  window->show();
}

}  // namespace

Desk::Desk() : previous_(std::exchange(current_desk, this)) {}

Desk::~Desk() {
  discard_screens();
  current_desk = previous_;
}

void Desk::prepare_dialog(Screen& screen, QWidget* over) {
  screen.setParent(over, screen.windowFlags());
  screen.setModal(true);
  // Left alone, Qt opens a window at two thirds of the display at most.
  const QScreen* display = over ? over->screen() : QGuiApplication::primaryScreen();
  const QSize room = dialog_room(*display);
  QSize size = screen.size_within(room);
  // At a fractional scale a window lies on a fraction of a display pixel, and the window system gives it
  // back a logical pixel short of what it asked for, so that its content would scroll: one more keeps it
  // whole.
  const qreal ratio = display->devicePixelRatio();
  if (ratio != std::floor(ratio)) size = (size + QSize(1, 1)).boundedTo(room);
  screen.resize(size);
}

QSize Desk::dialog_room(const QScreen& display) {
  return room_of(display) - frame_allowance;
}

Desk& Desk::current() {
  return *current_desk;
}

void Desk::run(Screen& screen) {
  prepare_dialog(screen, owner_window());
  screen.exec();
}

Screen& Desk::present(std::unique_ptr<Screen> owned) {
  Screen& screen = *owned.release();
  std::erase(presented_, nullptr);
  presented_.emplace_back(&screen);
  QWidget* const dialog = blocking_dialog();
  if (screen.mode() == Screen::modeless && workspace_ && !dialog) {
    show_inside(*workspace_, screen);
  } else {
    screen.setAttribute(Qt::WA_DeleteOnClose);
    prepare_dialog(screen, workspace_ ? workspace_->window() : nullptr);
    if (screen.mode() == Screen::modeless && dialog) {
      // A dialog blocks every window but its own children.
      screen.setParent(dialog, screen.windowFlags());
      screen.setModal(false);
    }
    screen.show();
  }
  return screen;
}

std::vector<Screen*> Desk::screens() const {
  std::vector<Screen*> open;
  for (Screen* screen : presented_)
    if (screen && screen->isVisible()) open.push_back(screen);
  return open;
}

void Desk::discard_screens() {
  for (; !presented_.empty(); presented_.pop_back()) delete presented_.back();
}

}  // namespace ostrel
