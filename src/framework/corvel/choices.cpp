/*
 * Implements the controls that store a choice as soon as it is made. Each turns what was picked
 * into a Value, through value_of where there are options, and passes it to the function that
 * storing made; a refresh goes the other way and looks for the state that matches the bound value.
 * Check, Choice and DropDown listen to signals that setting their state from code does not raise.
 * The spinner's valueChanged is raised by code too, so its signals are blocked during refresh and
 * commit.
 */
#include "framework/corvel/choices.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ostrel {
namespace {

class DropDownWidget : public QComboBox, public Live {
 public:
  DropDownWidget(Binding binding, std::function<Options()> source)
      : binding_(std::move(binding)), source_(std::move(source)) {
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setMaxVisibleItems(20);
  }

  void reload() override {
    options = source_();
    QStringList captions;
    for (const Option& option : options) captions << qt(option.caption);
    // Equal captions spare the list a rebuild. `options` has been replaced by then, because the
    // values may differ under the same captions. A rebuild can change the current item, so refresh
    // must follow to select by value again.
    if (captions == captions_) return;
    clear();
    addItems(captions_ = captions);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 30);
  }

  void refresh() override {
    // The placeholder shows while the index is -1, and that is how a value missing from the list
    // stays readable.
    setPlaceholderText(binding_.get() == binding_.field.blank() ? "" : qt(to_text(binding_.get())));
    setCurrentIndex(option_for(binding_.get(), binding_.field, options).value_or(-1));
  }

  /// Never narrower than its longest option, which the operator must be able to read.
  QSize sizeHint() const override { return QComboBox::sizeHint().expandedTo({least_width, 0}); }
  QSize minimumSizeHint() const override { return sizeHint(); }

  Options options;
  int least_width = 0;

 private:
  Binding binding_;
  std::function<Options()> source_;
  QStringList captions_;
};

class SpinnerWidget : public QSpinBox, public Live {
 public:
  // Typed digits may still be waiting in the editor, and interpretText takes them over. It could
  // raise valueChanged and store by that way, so signals are blocked and the value is stored once
  // here, if it differs.
  void commit() override {
    const QSignalBlocker quiet(this);
    const int before = value();
    interpretText();
    if (value() != before) store(value());
  }

  std::function<void(const Value&)> store;
};

}  // namespace

// `position` counts from 0 and must be valid, or at() throws. The third option without a value of
// its own, position 2, gives 3 in a number field. Values are fitted here as they are in storing,
// so that option_for compares like with like.
Value value_of(const Options& options, int position, const Field& field) {
  const Option& option = options.at(position);
  if (option.value) return field.fitted(*option.value);
  return field.fitted(field.type == FieldType::text ? Value(Text(option.caption)) : Number(position + 1));
}

// If two options have the same value, the earlier one is found.
std::optional<int> option_for(const Value& value, const Field& field, const Options& options) {
  for (int position = 0; position < std::ssize(options); ++position)
    if (value_of(options, position, field) == value) return position;
  return std::nullopt;
}

Check::Check(std::string_view caption, Binding binding) : Chooser(new QCheckBox(qt(caption)), "", binding) {
  const bool logical = binding.field.type == FieldType::logical;
  const auto meaning = [logical](bool ticked) { return logical ? Value(ticked) : Number(ticked ? 1 : 0); };
  QObject::connect(&control(), &QCheckBox::clicked,
                   [meaning, store = storing(binding)](bool ticked) { store(meaning(ticked)); });
  // Only the fitted true or 1 shows as ticked; a number field that holds 2 shows unticked.
  on_refresh(control(),
             [=, &box = control()] { box.setChecked(binding.get() == binding.field.fitted(meaning(true))); });
}

Choice::Choice(std::string_view label, Binding binding, const Options& options)
    : Chooser(new QWidget, label, binding) {
  auto& group = *new QButtonGroup(widget_);
  // The ids count from 0 like the positions in `options`, so a clicked id can go straight to
  // value_of.
  for (int id = 0; const Option& option : options)
    group.addButton(new QRadioButton(qt(option.caption), widget_), id++);
  columns(static_cast<int>(options.size()));

  QObject::connect(&group, &QButtonGroup::idClicked,
                   [=, store = storing(binding)](int id) { store(value_of(options, id, binding.field)); });
  on_refresh(control(), [&group, binding, options] {
    const int id = option_for(binding.get(), binding.field, options).value_or(-1);
    group.setExclusive(false);  // or the last one could not be cleared
    for (QAbstractButton* button : group.buttons()) button->setChecked(group.id(button) == id);
    group.setExclusive(true);
  });
}

// `count` must be at least 1 when there are buttons, since it divides. With 2 columns the button
// at place 3 goes to row 1, column 1.
Choice Choice::columns(int count) const {
  // A widget takes no second layout while it has one. The buttons belong to the widget and not to
  // the layout, so they survive; on the constructor's call there is no layout yet, and deleting
  // null does nothing.
  delete widget_->layout();
  auto& grid = *new QGridLayout(widget_);
  grid.setContentsMargins({});
  grid.setAlignment(Qt::AlignLeft);
  for (int place = 0; auto* button : widget_->findChildren<QRadioButton*>()) {
    grid.addWidget(button, place / count, place % count);
    ++place;
  }
  return self();
}

Choice Choice::tips(const std::vector<std::string>& tips) const {
  // Buttons beyond the last tip get none, and surplus tips are ignored.
  for (std::size_t place = 0; auto* button : widget_->findChildren<QRadioButton*>())
    if (place < tips.size()) button->setToolTip(plain_tip(tips.at(place++)));
  return self();
}

DropDown::DropDown(std::string_view label, Binding binding, std::function<Options()> source)
    : Chooser(new DropDownWidget(binding, std::move(source)), label, binding) {
  auto& list = static_cast<DropDownWidget&>(control());
  // The options are read from the list at the time of the choice, because reload replaces them.
  // `activated` also comes when the current option is picked again, so that stores again too.
  QObject::connect(&list, &QComboBox::activated,
                   [&list, field = binding.field, store = storing(binding)](int index) {
                     store(value_of(list.options, index, field));
                   });
}

DropDown DropDown::width(int bytes) const {
  static_cast<DropDownWidget&>(control()).least_width = room_for(control(), bytes) + 32;
  // The layout must be told that sizeHint has changed.
  control().updateGeometry();
  return self();
}

Spinner::Spinner(std::string_view label, Binding binding, int least, int most)
    : Chooser(new SpinnerWidget, label, binding) {
  auto& spinner = static_cast<SpinnerWidget&>(control());
  spinner.store = storing(binding);
  // The range is set before valueChanged is connected: a range of 1 to 10 moves the initial 0 to
  // 1, which would otherwise be stored at once.
  spinner.setRange(least, most);
  // Without this, typing 12 would store 1 on the way.
  spinner.setKeyboardTracking(false);
  spinner.setAttribute(Qt::WA_InputMethodEnabled, false);
  spinner.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  QObject::connect(&spinner, &QSpinBox::valueChanged, [&spinner](int value) { spinner.store(value); });
  on_refresh(spinner, [&spinner, binding] {
    // Showing a value must not store it. With a range of 1 to 10 a bound 0 is shown as 1, and the
    // 0 stays stored until the operator changes it.
    const QSignalBlocker quiet(spinner);
    spinner.setValue(Number::leading(to_text(binding.get())).to_int());
  });
}

}  // namespace ostrel
