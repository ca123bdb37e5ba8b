#pragma once

#include "framework/corvel/live.h"
#include "platform/store/record.h"

namespace ostrel {

/// The types that a control or a column can show. An enum counts as its number.
template <class T>
concept Cell = std::derived_from<T, Text> || std::same_as<T, int> || std::same_as<T, Number> ||
    std::same_as<T, Date> || std::same_as<T, bool> || std::is_enum_v<T>;

template <class T>
Value as_value(const T& cell) {
  if constexpr (std::is_enum_v<T>) {
    return Number(static_cast<int>(cell));
  } else {
    return Value(cell);
  }
}

template <Cell T>
T from_value(const Value& value) {
  if constexpr (std::derived_from<T, Text>) {
    T text;
    text.assign(std::get<Text>(value));
    return text;
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    return static_cast<T>(std::get<Number>(value).to_int());
  } else {
    return std::get<T>(value);
  }
}

/// Stands in for the field of a value that belongs to no table.
template <class T>
Field loose_field() {
  if constexpr (std::same_as<T, bool>) return {.type = FieldType::logical, .width = 1};
  if constexpr (std::same_as<T, Date>) return {.type = FieldType::date, .width = 8};
  if constexpr (std::same_as<T, Number>) return {.type = FieldType::number, .width = 10, .decimals = 2};
  if constexpr (std::integral<T> || std::is_enum_v<T>) return {.type = FieldType::number, .width = 7};
  return {.width = 500};
}

/// The value that a control shows and changes: a variable (just name it), a field of the current row
/// (Cursor::field), a setting (Screen::saved), or a pair of functions (`bound`).
struct Binding {
  Binding() = default;

  template <Cell T>
  Binding(T& variable)
      : field(loose_field<T>()),
        get([&variable] { return as_value(variable); }),
        set([&variable](const Value& value) { variable = from_value<T>(value); }) {}

  Field field;
  std::function<Value()> get;
  std::function<void(const Value&)> set;  ///< empty for a value that is only shown
  Condition open = [] { return true; };   ///< whether it may be changed just now
};

/// A value that is only shown.
template <std::invocable Get>
Binding bound(Get get) {
  Binding binding;
  binding.field = loose_field<std::decay_t<std::invoke_result_t<Get>>>();
  binding.get = [get] { return as_value(get()); };
  return binding;
}

template <std::invocable Get, class Set>
Binding bound(Get get, Set set) {
  using T = std::decay_t<std::invoke_result_t<Get>>;
  Binding binding = bound(get);
  binding.set = [set](const Value& value) { set(from_value<T>(value)); };
  return binding;
}

}  // namespace ostrel
