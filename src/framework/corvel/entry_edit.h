#pragma once

#include <QFocusEvent>
#include <QLineEdit>

#include "framework/utility/entry.h"

namespace ostrel {

/// Lets a line edit take only what the entry accepts, and switches the input method off for codes.
/// A stored text that breaks the entry's rules can still be shown and shortened.
void restrict_to(QLineEdit& edit, const Entry& entry);

/// A glance at another window or an input method's list does not end the typing.
inline bool leaves_for_good(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace ostrel
