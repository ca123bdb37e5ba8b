#pragma once

#include "framework/utility/office.h"

namespace ostrel::credits {

/// The dialog that opens a retake class by hand.
void addnretab(Office& office);

}  // namespace ostrel::credits
