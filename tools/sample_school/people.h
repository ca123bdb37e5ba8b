#pragma once

#include "sample_school/dice.h"
#include "school/tables.h"

namespace ostrel::sample {

/// Somebody born in the twelve months from September of an ROC year, with a valid ID number.
Perdata invent_person(Dice& dice, int birth_year);

/// The characters that names are made of.
std::vector<Cncvt> name_readings();

}  // namespace ostrel::sample
