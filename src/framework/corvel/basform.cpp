/*
 * Stacks the parts of a maintenance screen from the bottom up: each insertion goes to the front,
 * so the title, inserted last, ends on top.
 */
#include "framework/corvel/basform.h"

#include <QFrame>

namespace ostrel {
namespace {

QWidget& rule() {
  auto& line = *new QFrame;
  line.setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return line;
}

}  // namespace

void MaintenanceScreen::lay_out_frame(const Item& body, Items foot) {
  foot.insert(foot.begin(), {Column{body}, rule()});
  if (!title_.empty()) foot.insert(foot.begin(), {Label{title_}.title(), rule()});
  lay_out(Column{foot});
}

}  // namespace ostrel
