/*
 * Offers the fixed code lists that sample rows draw from, and stores them.
 */
#pragma once

#include "school/tables.h"

namespace ostrel::sample {

const std::vector<Zip>& postal_areas();
const std::vector<Kbsch>& junior_highs();
const std::vector<Schno>& other_schools();
const std::vector<Ent2>& identities();

void fill_code_tables(Store& store);

}  // namespace ostrel::sample
