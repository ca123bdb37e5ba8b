#pragma once

#include <functional>
#include <stdexcept>

namespace ostrel {

/// Something the operator can act on went wrong. The text is Chinese, names the file or table, and is
/// shown as it stands by the one handler around each action.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A run found nothing to work on. The text says what it looked for; nothing was written or printed, and
/// the clerk is told so as a notice, not as an error.
class NothingFound : public Failure {
 public:
  using Failure::Failure;
};

/// The operator backed out of an action; it ends without a message.
class Cancelled : public std::exception {};

/// Told how far a long job has come, as the share done from 0 to 1, at short steps of its work; false asks
/// the job to stop, and it ends with Cancelled. An empty one is never asked.
using GoingOn = std::function<bool(double done)>;

}  // namespace ostrel
