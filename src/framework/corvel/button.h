#pragma once

#include <QPushButton>
#include <QStyle>

#include "framework/corvel/layout.h"

namespace ostrel {

/// Its caption is red while it has the focus. "&" marks the hot key: "離開(&X)".
class Button : public Handle<Button, QPushButton> {
 public:
  explicit Button(std::string_view caption, Action action = {});
  /// A picture button; `name` is its object name, and `tip` also what a screen reader says.
  Button(QStyle::StandardPixmap picture, const char* name, std::string_view tip, Action action);

  /// Takes the place of the action that it had.
  Button does(Action action) const;
  Button on_right_click(Action action) const;
  Button caption(std::function<std::string()> source) const;
  /// A picture beside the caption, for buttons whose captions alone do not tell them apart.
  Button picture(QStyle::StandardPixmap picture, const char* name) const;
};

class CloseButton : public Button {
 public:
  explicit CloseButton(std::string_view caption = "離開(&X)");
};

}  // namespace ostrel
