#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/text/number.h"

namespace ostrel {

/// A value as an engine takes it: NULL, a whole number (flags too), a decimal or a text (dates too).
using Parameter = std::variant<std::monostate, std::int64_t, Number, std::string>;

/// SQL whose parameters are $1, $2 and so on, in that order. It is run `times` times, each time with the
/// next share of the parameters.
struct Statement {
  std::string sql;
  std::vector<Parameter> parameters;
  std::size_t times = 1;

  std::size_t parameters_each() const { return parameters.size() / times; }
};

/// Spells parameters as C strings, for an engine that takes them so. They last until the next call.
class TextArguments {
 public:
  const char* const* of(std::span<const Parameter> parameters);

 private:
  std::vector<std::string> digits_;
  std::vector<const char*> pointers_;
};

}  // namespace ostrel
