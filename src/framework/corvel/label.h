#pragma once

#include "framework/corvel/layout.h"

namespace ostrel {

/// Plain text, fixed or following the data.
class Label : public Handle<Label, QLabel> {
 public:
  explicit Label(std::string_view text);

  template <std::invocable Source>
  explicit Label(Source source) : Label("") {
    on_refresh(control(), [&label = control(), source] { label.setText(qt(source())); });
  }

  Label bold() const;
  /// The title of a screen: large, bold and centred.
  Label title() const;
  Label colour(QColor colour) const;
  /// Keeps this much room, in Big5 bytes, so that its neighbours stand still.
  Label width(int bytes) const;
  /// A paragraph whose lines are about this many Big5 bytes long.
  Label wrapped(int bytes) const;
  /// Keeps room for this many lines from the top, so that a text that grows line by line as a run goes on
  /// moves nothing around it.
  Label lines(int count) const;
};

}  // namespace ostrel
