/*
 * Sets up a QLabel through calls that each return the handle, so that they can be chained. They
 * change the control and not the handle, which is why they are const.
 */
#include "framework/corvel/label.h"

namespace ostrel {

Label::Label(std::string_view text) : Handle(new QLabel(qt(text))) {
  // Otherwise Qt would guess, and text that looks like markup would not be shown as written.
  control().setTextFormat(Qt::PlainText);
}

Label Label::bold() const {
  QFont font = control().font();
  font.setBold(true);
  control().setFont(font);
  return self();
}

Label Label::title() const {
  QFont font = control().font();
  // A 10 point font becomes 15.
  font.setPointSizeF(font.pointSizeF() * 1.5);
  control().setFont(font);
  control().setAlignment(Qt::AlignCenter);
  return bold().colour({40, 70, 110});
}

Label Label::colour(QColor colour) const {
  QPalette palette = control().palette();
  palette.setColor(QPalette::WindowText, colour);
  control().setPalette(palette);
  return self();
}

Label Label::width(int bytes) const {
  control().setMinimumWidth(room_for(control(), bytes));
  return self();
}

Label Label::lines(int count) const {
  control().setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QMargins margins = control().contentsMargins();
  // Three lines at 16 pixels need 48, plus the margins.
  control().setMinimumHeight(control().fontMetrics().lineSpacing() * count + margins.top() +
                             margins.bottom());
  return self();
}

Label Label::wrapped(int bytes) const {
  control().setWordWrap(true);
  return width(bytes);
}

}  // namespace ostrel
