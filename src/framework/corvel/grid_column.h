#pragma once

#include "framework/corvel/choices.h"
#include "framework/utility/entry.h"

namespace ostrel {

/// How a column of a grid looks and what it takes.
struct ColumnLook {
  std::string heading;
  Entry entry;
  int shown_width = 0;  ///< Big5 bytes
  bool typable = false;
  bool takes_marks = false;
  Options options;
  bool stops_cursor = false;  ///< although it is not typable
  bool walks_down = false;    ///< Tab goes down it as Enter does, for typing a column of amounts
  std::string tip;

  bool takes_cursor() const { return typable || stops_cursor; }
};

template <class Row>
struct GridColumn {
  GridColumn(ColumnLook look, std::function<Value(const Row&)> get,
             std::function<void(Row&, const Value&)> assign)
      : look(std::move(look)), get(std::move(get)), assign(std::move(assign)) {}

  /// A row struct that adds to a table's row has that table's columns too.
  template <class Base>
  requires std::derived_from<Row, Base> GridColumn(const GridColumn<Base>& base)
      : look(base.look), get(base.get), assign(base.assign), edited(base.edited) {}

  GridColumn editable(bool typable = true) && {
    look.typable = typable;
    return std::move(*this);
  }

  GridColumn mask(std::string mask) && {
    look.entry.mask = std::move(mask);
    return std::move(*this);
  }

  GridColumn width(int bytes) && {
    look.shown_width = bytes;
    return std::move(*this);
  }

  GridColumn walks_down() && {
    look.walks_down = true;
    return std::move(*this);
  }

  GridColumn tip(std::string text) && {
    look.tip = std::move(text);
    return std::move(*this);
  }

  /// A drop-down column: it shows the caption of its value's option. The value can be typed too; the
  /// space bar, F4 or a double click opens the list.
  GridColumn options(Options options) && {
    look.options = std::move(options);
    return std::move(*this);
  }

  /// Makes it editable through `change`, which puts the typed value into the row, or throws a Failure.
  GridColumn writes(std::function<void(Row&, const Value&)> change) && {
    assign = std::move(change);
    return std::move(*this).editable();
  }

  /// After an edit has been stored.
  GridColumn on_edit(std::function<void(const Row&)> action) && {
    edited = std::move(action);
    return std::move(*this);
  }

  ColumnLook look;
  std::function<Value(const Row&)> get;
  std::function<void(Row&, const Value&)> assign;
  std::function<void(const Row&)> edited;
};

/// A field. That of a row which is no table's needs a `width`.
template <class Row, Cell T>
GridColumn<Row> column(std::string heading, T Row::*member) {
  Field field = loose_field<T>();
  if constexpr (Declared<Row> && !std::is_enum_v<T>) {
    const auto& members = schema_of<Row>().members;
    if (std::ranges::count(members, Member::of(member))) field = field_of(member);
  }
  const int width = std::min(Entry{field}.width(), 24);
  return {{std::move(heading), {field}, width},
          [member](const Row& row) { return as_value(row.*member); },
          [member](Row& row, const Value& value) { row.*member = from_value<T>(value); }};
}

/// What a function makes of the row; it is called whenever the cell is painted, so it must not read the
/// store.
template <class Row, std::invocable<const Row&> Get>
GridColumn<Row> column(std::string heading, int width, Get get) {
  Field field = loose_field<std::decay_t<std::invoke_result_t<Get, const Row&>>>();
  field.width = width;
  return {{std::move(heading), {field}, width},
          [get](const Row& row) { return as_value(std::invoke(get, row)); },
          {}};
}

/// Makes the grid a mark list: 0-9 and A-Z mark the current row in this field, and the space bar clears it.
template <class Row>
GridColumn<Row> mark_column(std::string heading, Text Row::*member) {
  GridColumn<Row> marks = column(std::move(heading), member).width(2);
  marks.look.takes_marks = true;
  return marks;
}

}  // namespace ostrel
