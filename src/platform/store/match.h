#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "platform/store/record.h"

namespace ostrel {

/// What a field must hold for its row to be picked. Texts match literally, letter case included.
struct Match {
  enum class Test { equal, not_equal, at_least, at_most, one_of, starts_with, contains, shaped };

  Test test;
  std::vector<Value> values;

  bool accepts(const Value& value) const;
};

/// The value in the type of `model`, neither cut nor rounded: this is what a match compares.
Value converted_like(const Value& model, const Value& value);

inline Match is_not(Value value) {
  return {Match::Test::not_equal, {std::move(value)}};
}

inline Match not_blank() {
  return is_not(Text());
}

/// For numbers, dates and ASCII codes.
inline Match at_least(Value value) {
  return {Match::Test::at_least, {std::move(value)}};
}

inline Match at_most(Value value) {
  return {Match::Test::at_most, {std::move(value)}};
}

/// Any number of values: this is how a job reads the rows of all its students at once.
template <std::ranges::input_range Range, class Projection = std::identity>
Match one_of(Range&& range, Projection projection = {}) {
  Match match{Match::Test::one_of};
  for (const auto& each : range) match.values.emplace_back(std::invoke(projection, each));
  return match;
}

inline Match one_of(std::initializer_list<Value> values) {
  return {Match::Test::one_of, values};
}

inline Match starts_with(Text start) {
  return {Match::Test::starts_with, {std::move(start)}};
}

inline Match containing(Text piece) {
  return {Match::Test::contains, {std::move(piece)}};
}

/// A code that begins with this shape, in which "?" stands for any one character: "15?????1".
inline Match shaped(Text shape) {
  return {Match::Test::shaped, {std::move(shape)}};
}

/// Which rows of a table, in which order, and which of their fields.
struct Selection {
  struct Condition {
    KeyPart key;
    Match match;
  };

  const Schema* schema = nullptr;
  std::vector<Condition> conditions;  ///< all must hold
  std::optional<std::vector<RowId>> ids;
  std::vector<KeyPart> order;
  std::vector<Member> only;  ///< empty for every field
};

}  // namespace ostrel
