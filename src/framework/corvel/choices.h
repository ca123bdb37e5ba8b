#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "framework/corvel/binding.h"
#include "framework/corvel/layout.h"
#include "school/settings.h"

/// The controls that store at once what is chosen.
namespace ostrel {

template <class Self, class Widget>
class Chooser : public Handle<Self, Widget> {
 public:
  /// After the operator's choice has been stored.
  Self on_change(Action action) const {
    *changed_ = std::move(action);
    return this->self();
  }

 protected:
  Chooser(Widget* widget, std::string_view label, const Binding& binding)
      : Handle<Self, Widget>(widget, label) {
    widget->setObjectName(qt(binding.field.name));
    this->enable_when(binding.open);
  }

  std::function<void(const Value&)> storing(const Binding& binding) const {
    return [&widget = this->widget(), binding, changed = changed_](const Value& value) {
      act_from(widget, [&] {
        binding.set(binding.field.fitted(value));
        if (*changed) (*changed)();
      });
    };
  }

 private:
  std::shared_ptr<Action> changed_ = std::make_shared<Action>();
};

/// On a bool, or on a number that is 1 or 0.
class Check : public Chooser<Check, QCheckBox> {
 public:
  Check(std::string_view caption, Binding binding);
};

/// One thing to choose from. Without a value of its own it stands for its caption in a text, and for its
/// position, counted from 1, in a number or an enum.
struct Option {
  Option(const char* caption) : caption(caption) {}
  Option(std::string caption) : caption(std::move(caption)) {}
  template <class T>
  Option(std::string caption, const T& value) : caption(std::move(caption)), value(as_value(value)) {}

  std::string caption;
  std::optional<Value> value;
};

using Options = std::vector<Option>;

Value value_of(const Options& options, int position, const Field& field);
std::optional<int> option_for(const Value& value, const Field& field, const Options& options);

/// Option buttons, side by side. None is chosen while the value is none of theirs.
class Choice : public Chooser<Choice, QWidget> {
 public:
  Choice(std::string_view label, Binding binding, const Options& options);

  /// So many to a line; 1 stacks them.
  Choice columns(int count) const;
  /// A tooltip for each option, in their order.
  Choice tips(const std::vector<std::string>& tips) const;
};

/// A list that drops down. A value that is not in the list is shown as it is.
class DropDown : public Chooser<DropDown, QComboBox> {
 public:
  DropDown(std::string_view label, Binding binding, Options options)
      : DropDown(label, std::move(binding), [options] { return options; }) {}
  /// The options are read again after every action.
  DropDown(std::string_view label, Binding binding, std::function<Options()> source);

  /// In Big5 bytes, at least: it is as wide as its longest option.
  DropDown width(int bytes) const;
};

/// The rows of a code table as options that read "code name" and stand for the code.
template <class Rows, class Code, class Name>
Options coded_options(const Rows& rows, Code code, Name name) {
  Options options;
  for (const auto& row : rows)
    options.emplace_back(fmt::format("{} {}", std::invoke(code, row), std::invoke(name, row)),
                         std::invoke(code, row));
  return options;
}

class Spinner : public Chooser<Spinner, QSpinBox> {
 public:
  Spinner(std::string_view label, Binding binding, int least, int most);
  /// Over the range that the start lets the setting hold.
  Spinner(std::string_view label, Binding binding, const setting::Range& range)
      : Spinner(label, std::move(binding), range.least, range.most) {}
};

}  // namespace ostrel
