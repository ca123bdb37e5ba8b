#pragma once

#include "framework/utility/office.h"

namespace ostrel::fees {

/// The fee item dialog of one student: his items of the term's codes, one by one.
void feebasep(Office& office, const Text& student);

}  // namespace ostrel::fees
