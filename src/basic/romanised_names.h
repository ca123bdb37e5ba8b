#pragma once

#include "school/tables.h"

/// English names such as "CHEN,TA-WEN", spelt from the character table `cncvt`.
namespace ostrel::basic {

/// Stands for a character whose reading is not known yet.
inline constexpr const char* unknown_syllable = "??";

/// Every character counts, blanks too. A blank name gives a blank.
Text romanised_name(Store& store, const Text& name);

/// Spells the names that are missing or incomplete, passing over their blanks, and adds the characters that
/// `cncvt` lacks to it for the operator to complete.
void romanise_school(Store& store);

}  // namespace ostrel::basic
