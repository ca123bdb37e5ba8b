#pragma once

#include "framework/utility/office.h"
#include "platform/store/table.h"

namespace ostrel {

/// The export dialog. `table` is what it exports unless the operator names a file.
void output(Office& office, Table& table);

}  // namespace ostrel
