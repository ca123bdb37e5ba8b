#pragma once

#include <stdexcept>

namespace ostrel {

/// Something the operator can act on went wrong. The text is Chinese, names the file or table, and is
/// shown as it stands by the one handler around each action.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The operator backed out of an action; it ends without a message.
class Cancelled : public std::exception {};

}  // namespace ostrel
