#pragma once

#include <functional>

#include <QWidget>

namespace ostrel {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// Something in a screen that keeps itself in step with the data. Around each action the screen calls
/// these on all of its children, so handlers never copy values into controls or out of them.
class Live {
 public:
  virtual ~Live() = default;

  /// Before the action: stores what has been typed and not yet stored.
  virtual void commit() {}
  /// After it: reads rows again.
  virtual void reload() {}
  /// Last: shows the values as they now are.
  virtual void refresh() {}
};

void on_refresh(QWidget& widget, Action action);

/// Runs what a control's event sets off as an action of the control's screen: Screen::act and react.
void act_from(QWidget& control, const Action& action);
void react_from(QWidget& control, const Action& action);

}  // namespace ostrel
