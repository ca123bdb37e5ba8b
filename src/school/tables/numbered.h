#pragma once

#include <array>

#include "platform/text/failure.h"
#include "school/term.h"

/// Picks among fields that differ only by a number in their names.
namespace ostrel {

/// Counts from 1. The number comes from stored codes, so a wrong one is the operator's to mend.
template <class Field, class... More>
Field numbered(const char* what, int number, Field first, More... more) {
  const std::array fields{first, more...};
  if (number < 1 || number > std::ssize(fields))
    throw Failure(fmt::format("{} {} 不正確，必須是 1 到 {}。", what, number, fields.size()));
  return fields[number - 1];
}

template <class... Fields>
auto of_grade(int grade, Fields... fields) {
  return numbered("年級", grade, fields...);
}

template <class Field>
Field of_semester(Semester semester, Field first, Field second) {
  return semester == Semester::first ? first : second;
}

}  // namespace ostrel

/// From `name_field(...)`, which picks a field, makes `row.name(...)`, which reaches it.
#define OSTREL_ACCESSOR(name)             \
  auto& name(auto... which) {             \
    return this->*name##_field(which...); \
  }                                       \
  const auto& name(auto... which) const { \
    return this->*name##_field(which...); \
  }
