#pragma once

#include <string>
#include <variant>

#include "platform/text/roc.h"
#include "platform/text/text.h"

namespace ostrel {

/// What a cell of any table holds.
using Value = std::variant<Text, Number, Date, bool>;

enum class FieldType { text, number, date, logical };

/// A column of a table, wherever the table lives.
struct Field {
  std::string name;
  FieldType type = FieldType::text;
  int width = 0;  ///< Big5 bytes; for a number, sign and point included
  int decimals = 0;
  bool secret = false;  ///< a password: never shown, and exported blank
  std::string heading;  ///< what a grid heads the column with, where the name would tell the operator nothing

  Value blank() const;
  /// The value as this field keeps it: converted to its type, a text cut to the width, a number rounded.
  Value fitted(Value value) const;
  /// As the operator reads it: a number with the field's decimals, an ROC date, "T" or "F".
  std::string shown(const Value& value) const;
};

/// A value of no particular field as text: a number with the decimals it needs, an ROC date, "T" or "F".
std::string to_text(const Value& value);

}  // namespace ostrel
