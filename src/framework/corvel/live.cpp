/*
 * Ties plain functions to the refresh step of a screen, and hands a control's events to the screen
 * around it; where a control stands in no screen, the action is dropped.
 */
#include "framework/corvel/live.h"

#include "framework/corvel/screen.h"

namespace ostrel {
namespace {

class Refresher : public QObject, public Live {
 public:
  Refresher(QObject& parent, Action action) : QObject(&parent), action_(std::move(action)) {}
  void refresh() override { action_(); }

 private:
  Action action_;
};

}  // namespace

void on_refresh(QWidget& widget, Action action) {
  // The widget owns it as its QObject child, which is also how Screen::for_each_live finds it.
  new Refresher(widget, std::move(action));
}

void act_from(QWidget& control, const Action& action) {
  if (Screen* screen = Screen::of(&control)) screen->act(action);
}

void react_from(QWidget& control, const Action& action) {
  if (Screen* screen = Screen::of(&control)) screen->react(action);
}

}  // namespace ostrel
