#pragma once

#include "school/settings.h"
#include "school/tables.h"

/// Registry records as their screen keeps them.
namespace ostrel::registry {

/// Where in its list the registry screen was left, from 1.
inline const Setting<int> s_stucnt1{"s_stucnt1"};

/// Makes whichever of the registry record and the personal data the number lacks. False when it was
/// registered already.
bool register_student(Store& store, const Text& number, const Text& name, int entry_year);

/// With the personal data; memberships, scores and changes stay.
void delete_student(Store& store, const Studata& record);

/// Registry records and personal data without a number.
void delete_leftovers(Store& store);

/// The records, each with its student's name after the number. A row's id is its place, from 1.
MemoryTable studata_view(Store& store, const std::vector<Studata>& records);

/// Not judged, must retake, may graduate, and round again.
Text next_graduation_flag(const Text& flag);
Text graduation_status(const Text& flag);

}  // namespace ostrel::registry
