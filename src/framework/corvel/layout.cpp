/*
 * Arranges controls and their labels in rows and grids, and switches controls on and off by
 * conditions. Form, Column, Group and fill_with() share place_lines(), which gives each item a
 * pair of grid columns, one for the label and one for the control; Row uses a plain horizontal
 * layout. Room is shared out by what growth() finds, so a container must be filled before it is
 * placed in another.
 */
#include "framework/corvel/layout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "framework/corvel/label.h"
#include "framework/corvel/screen.h"

namespace ostrel {
namespace {

// An empty widget known by its type; the layout that receives it decides in which direction it
// grows.
class Spacer : public QWidget {};

/// Enables or shows a control, and its label, while all of its conditions hold.
class Switch : public QObject, public Live {
 public:
  using Turn = void (QWidget::*)(bool);

  // Keeps one Switch per control and kind of turn. Two calls of enable_when() thus join their
  // conditions, where two separate switches would overwrite each other's result.
  static void add(const Item& item, Turn turn, Condition condition) {
    for (QObject* child : item.widget().children()) {
      auto* found = dynamic_cast<Switch*>(child);
      if (found && found->turn_ == turn) return found->conditions_.push_back(std::move(condition));
    }
    new Switch(item, turn, std::move(condition));
  }

  void refresh() override {
    const bool on = std::ranges::all_of(conditions_, [](const Condition& holds) { return holds(); });
    (item_.widget().*turn_)(on);
    // Only hiding affects the label; a disabled control keeps its label as it is.
    if (item_.label() && turn_ == &QWidget::setVisible) item_.label()->setVisible(on);
  }

 private:
  // The control is the parent, so Qt deletes the switch along with it.
  Switch(const Item& item, Turn turn, Condition condition)
      : QObject(&item.widget()), item_(item), turn_(turn), conditions_{std::move(condition)} {}

  Item item_;
  Turn turn_;
  std::vector<Condition> conditions_;
};

bool is_spacer(const Item& item) {
  return dynamic_cast<Spacer*>(&item.widget()) != nullptr;
}

// A plain container does not claim to grow by its own policy, so its layout is asked as well.
Qt::Orientations growth(const QWidget& widget) {
  const Qt::Orientations own = widget.sizePolicy().expandingDirections();
  return widget.layout() ? own | widget.layout()->expandingDirections() : own;
}

/// Lists, and what holds one, grow both ways and share the spare room by their natural sizes.
bool holds_list(const QWidget& widget) {
  return growth(widget) == (Qt::Horizontal | Qt::Vertical);
}

template <class Layout>
Layout& bare_layout(QWidget& widget) {
  auto& layout = *new Layout(&widget);
  layout.setContentsMargins({});
  return layout;
}

void place_line(QGridLayout& grid, int line, const Items& items, int columns, bool under_label) {
  // A check box is its own label, and lines up with the controls above it.
  int column = under_label && !items.empty() && qobject_cast<QCheckBox*>(&items.front().widget()) ? 1 : 0;
  for (const Item& item : items) {
    QWidget& widget = item.widget();
    // The last item runs to the edge and the others stop at the end of their pair. With 4 columns,
    // a labelled first item takes column 1 up to 2, but a lone one takes 1 up to 4.
    const int end = &item == &items.back() ? columns : column / 2 * 2 + 2;
    if (item.label()) {
      const bool tall = growth(widget) & Qt::Vertical;
      grid.addWidget(item.label(), line, column++, Qt::AlignRight | (tall ? Qt::AlignTop : Qt::AlignVCenter));
    }
    if (is_spacer(item)) widget.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Unless it is aligned, a control of fixed width keeps its whole column from taking the spare room.
    const bool fixed = !(static_cast<int>(widget.sizePolicy().horizontalPolicy()) & QSizePolicy::GrowFlag);
    grid.addWidget(&widget, line, column, 1, end - column, fixed ? Qt::AlignLeft : Qt::Alignment());
    // Lists of natural heights 300 and 150 share the spare height 2 to 1.
    if (holds_list(widget)) grid.setRowStretch(line, widget.sizeHint().height());
    column = end;
  }
}

void place_lines(QWidget& widget, const std::vector<Items>& lines) {
  auto& grid = bare_layout<QGridLayout>(widget);
  int columns = 2;
  // The longest line sets the width: three items need 6 columns.
  for (const Items& line : lines) columns = std::max(columns, 2 * static_cast<int>(line.size()));
  bool under_label = false;
  for (int line = 0; const Items& items : lines) {
    place_line(grid, line++, items, columns, under_label);
    // Once a line has begun with a label, check boxes that begin later lines are indented to the
    // controls.
    under_label |= !items.empty() && items.front().label();
  }
  grid.setColumnStretch(columns - 1, 1);
  // With nothing that grows in height, the lines stay together at the top instead of spreading
  // out.
  if (!(grid.expandingDirections() & Qt::Vertical)) grid.setAlignment(Qt::AlignTop);
}

}  // namespace

Item::Item(QWidget& widget, std::string_view label) : widget_(&widget) {
  if (label.empty()) return;
  label_ = &static_cast<QLabel&>(Label(label).widget());
  // Gives screen readers the name that the separate label shows.
  widget.setAccessibleName(qt(label));
}

Item::Item(const char* text) : widget_(&Label(text).widget()) {}

void Item::enable_when(Condition condition) const {
  Switch::add(*this, &QWidget::setEnabled, std::move(condition));
}

void Item::show_when(Condition condition) const {
  Switch::add(*this, &QWidget::setVisible, std::move(condition));
}

// Does nothing for a widget that is not in a Screen.
void focus_after_action(QWidget& widget) {
  if (Screen* screen = Screen::of(&widget)) screen->focus(widget);
}

Row::Row(const Items& items) : Handle(new QWidget) {
  auto& row = bare_layout<QHBoxLayout>(*widget_);
  for (const Item& item : items) {
    if (&item == &items.front()) {
      // The first label is not placed here but becomes the row's own, so a Form can line it up
      // with the labels of other lines.
      label_ = item.label();
    } else if (item.label()) {
      row.addWidget(item.label());
    }
    if (is_spacer(item)) item.widget().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row.addWidget(&item.widget(), holds_list(item.widget()) ? item.widget().sizeHint().width() : 0);
  }
  if (!(row.expandingDirections() & Qt::Horizontal)) row.setAlignment(Qt::AlignLeft);
}

Form::Form(const std::vector<Items>& lines) : Handle(new QWidget) {
  place_lines(*widget_, lines);
}

Column::Column(const Items& items) : Handle(new QWidget) {
  std::vector<Items> lines;
  for (const Item& item : items) lines.push_back({item});
  place_lines(*widget_, lines);
}

Group::Group(std::string_view heading, const Item& content) : Handle(new QGroupBox(qt(heading))) {
  place_lines(*widget_, {{content}});
  // Must follow place_lines(), which sets the margins to zero.
  widget_->layout()->setContentsMargins(-1, -1, -1, -1);  // the style's own
}

Stretch::Stretch() : Item(*new Spacer) {}

// The widget must not have a layout yet, since Qt does not replace an existing one.
void fill_with(QWidget& widget, const Item& content) {
  place_lines(widget, {{content}});
}

}  // namespace ostrel
