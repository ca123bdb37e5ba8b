#pragma once

#include "credits/retake_enrolment.h"

namespace ostrel::credits {

/// The dialog that enrols members of any class, starting from these values.
void addrecrslt(Office& office, const EnrolmentTarget& target);

}  // namespace ostrel::credits
