#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/value.h"

namespace ostrel {

/// What may be typed into a box or a cell, and what it then means.
///
/// In a mask "9" takes a digit, "!" any character in upper case and "X" any character as it is; each takes
/// a blank too, and a Chinese character fills two places. Anything else is a literal, which types itself.
/// A mask may be filled in part.
struct Entry {
  Field field;  ///< without a name for a variable, whose numbers keep the decimals that are typed
  std::string mask;

  /// What the box holds after the operator made it `typed`; nothing when the key is refused.
  std::optional<std::string> accept(std::string_view typed) const;

  /// A date that is no day is a Failure.
  Value value_of(std::string_view typed) const;
  std::string shown(const Value& value) const;

  /// In Big5 bytes.
  int width() const;
  /// Codes, numbers and dates do without the input method.
  bool takes_chinese() const { return field.type == FieldType::text && mask.empty(); }
};

}  // namespace ostrel
