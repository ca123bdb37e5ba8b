#pragma once

#include "framework/utility/office.h"

namespace ostrel::app {

/// One attempt at logging in, after asking for a first account if there is none. True when the operator
/// may go on.
bool log_in(Office& office);

}  // namespace ostrel::app
