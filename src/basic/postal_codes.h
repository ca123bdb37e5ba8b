#pragma once

#include "school/tables.h"

namespace ostrel::basic {

/// Gives both addresses of these students the postal code of their district, or a blank where none is found.
void fill_postal_codes(const Query<Perdata>& students);

}  // namespace ostrel::basic
