/*
 * Decides in memory whether one field's value satisfies a Match. The equality and range tests
 * first bring the wanted value into the type of the field's own value; the prefix, substring and
 * shape tests compare both sides as text.
 */
#include "platform/store/match.h"

#include <algorithm>

namespace ostrel {
namespace {

bool has_shape(std::string_view text, std::string_view shape) {
  const auto wanted = big5::characters(shape);
  const auto fits = [](std::string_view want, std::string_view have) { return want == "?" || want == have; };
  // The shape must run out before the first misfit: "15?" accepts "1524", but "15" ends too soon
  // and leaves the "?" unmatched.
  return std::ranges::mismatch(wanted, big5::characters(text), fits).in1 == wanted.end();
}

}  // namespace

Value converted_like(const Value& model, const Value& value) {
  if (value.index() == model.index()) return value;
  if (std::holds_alternative<Text>(model)) return Text(to_text(value));
  if (std::holds_alternative<Number>(model)) return Number::leading(to_text(value));
  return Field{.type = std::holds_alternative<Date>(model) ? FieldType::date : FieldType::logical}.fitted(
      value);
}

bool Match::accepts(const Value& value) const {
  const auto equals = [&](const Value& wanted) { return value == converted_like(value, wanted); };
  switch (test) {
    case Test::equal:
    // An empty list accepts nothing. The other tests read front(), so they need at least one
    // value.
    case Test::one_of: return std::ranges::any_of(values, equals);
    case Test::not_equal: return !equals(values.front());
    case Test::at_least: return value >= converted_like(value, values.front());
    case Test::at_most: return value <= converted_like(value, values.front());
    case Test::starts_with: return to_text(value).starts_with(to_text(values.front()));
    case Test::contains: return to_text(value).find(to_text(values.front())) != std::string::npos;
    case Test::shaped: break;
  }
  return has_shape(to_text(value), to_text(values.front()));
}

}  // namespace ostrel
