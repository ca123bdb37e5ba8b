#pragma once

#include <initializer_list>

#include <QLabel>

#include "framework/corvel/live.h"
#include "framework/corvel/qt_text.h"

/// A screen is laid out as nested values:
///
///     lay_out(Row{classes_, Column{Box{"學年度", year_}.mask("999"),
///                                  Check{"已退學除外", skip_leavers_},
///                                  Row{Button{"計算", [this] { transfer(); }}, CloseButton{"離開"}}}});
///
/// Each value is a handle to a widget, which the screen owns once it is laid out. Keep a copy as a member
/// to reach the control later. A widget that is a member, such as a Grid, is an item as it stands.
namespace ostrel {

class Item {
 public:
  Item(QWidget& widget, std::string_view label = {});
  /// A fixed text.
  Item(const char* text);

  QWidget& widget() const { return *widget_; }
  QLabel* label() const { return label_; }

 protected:
  /// Several conditions must all hold.
  void enable_when(Condition condition) const;
  void show_when(Condition condition) const;

  QWidget* widget_;
  QLabel* label_ = nullptr;
};

/// What all controls and containers can be told, in a chain.
template <class Self, class Widget = QWidget>
class Handle : public Item {
 public:
  Self tip(std::string_view text) const {
    widget_->setToolTip(plain_tip(text));
    return self();
  }

  /// Tests find a control that has no caption by this name.
  Self named(const char* name) const {
    widget_->setObjectName(name);
    return self();
  }

  Self enabled_when(Condition condition) const {
    enable_when(std::move(condition));
    return self();
  }

  Self visible_when(Condition condition) const {
    show_when(std::move(condition));
    return self();
  }

  /// Once the current action has ended, when the control may only just have been enabled or shown.
  void focus() const;

 protected:
  explicit Handle(Widget* widget, std::string_view label = {}) : Item(*widget, label) {}

  Widget& control() const { return static_cast<Widget&>(*widget_); }
  Self self() const { return static_cast<const Self&>(*this); }
};

void focus_after_action(QWidget& widget);

template <class Self, class Widget>
void Handle<Self, Widget>::focus() const {
  focus_after_action(*widget_);
}

using Items = std::vector<Item>;

/// Side by side. The label of the first item lines up with those above and below.
class Row : public Handle<Row> {
 public:
  Row(std::initializer_list<Item> items) : Row(Items(items)) {}
  explicit Row(const Items& items);
};

/// Lines of labelled items whose labels and controls line up; the last of a line takes the room that is left.
class Form : public Handle<Form> {
 public:
  Form(std::initializer_list<std::initializer_list<Item>> lines)
      : Form(std::vector<Items>(lines.begin(), lines.end())) {}
  explicit Form(const std::vector<Items>& lines);
};

/// One above the other, with their labels lined up. Buttons become equally wide.
class Column : public Handle<Column> {
 public:
  Column(std::initializer_list<Item> items) : Column(Items(items)) {}
  explicit Column(const Items& items);
};

/// A frame with a heading.
class Group : public Handle<Group> {
 public:
  Group(std::string_view heading, const Item& content);
};

/// Takes up the spare room of a Row or a Column.
class Stretch : public Item {
 public:
  Stretch();
};

/// Makes `content` fill a widget of one's own, such as a panel.
void fill_with(QWidget& widget, const Item& content);

}  // namespace ostrel
