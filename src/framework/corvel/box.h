#pragma once

#include <QLineEdit>

#include "framework/corvel/binding.h"
#include "framework/corvel/layout.h"
#include "school/settings.h"

namespace ostrel {

/// A box for a text, a number or an ROC date, as its binding is. What is typed is stored when the box is
/// left, by Enter too, and before any button acts. A box that was not typed in stores nothing.
class Box : public Handle<Box, QLineEdit> {
 public:
  explicit Box(Binding binding) : Box("", std::move(binding)) {}
  Box(std::string_view label, Binding binding);

  /// See Entry. A mask also sets the width and switches the input method off.
  Box mask(std::string mask) const;
  /// Takes at most so many Big5 bytes.
  Box limit(int bytes) const;
  /// Takes what the start lets the setting hold: so many bytes, or so many digits.
  Box fits(const setting::TextLimit& limit) const;
  /// Takes the whole numbers of the setting's range, which begins at 0: as many digits as its largest has.
  Box fits(const setting::Range& range) const;
  /// Shows so many Big5 bytes, and grows with the screen if that is more than 20.
  Box width(int bytes) const;
  Box read_only() const;
  /// Shows "*" for each character.
  Box password() const;
  /// For a Secret field: never shows what is stored, and stores the hash of what is typed, or nothing
  /// for an emptied box.
  Box hashed() const;
  Box focus_colour(QColor background) const;

  /// A value that fails the test is not stored, and the box keeps the focus.
  Box accepts(std::function<bool(const Text& typed)> test) const;
  /// After a typed value has been stored.
  Box on_change(Action action) const;
  /// On Enter and Tab, typed in or not, and on any other leaving after typing.
  Box on_leave(Action action) const;
  /// On Enter only, in place of moving on.
  Box on_enter(Action action) const;
};

/// A school year, in full.
inline Box year_box(std::string_view label, Binding year) {
  return Box(label, std::move(year)).mask("999");
}

}  // namespace ostrel
