#pragma once

#include "platform/store/record.h"

namespace ostrel {

// clang-format off

/// A line of the command console, which runs the lines in the order of entry.
struct Command : Record {
  OSTREL_TABLE(Command, "command",
    (fld, Text, 254))
};

// clang-format on

}  // namespace ostrel
