#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The papers that the teacher of a retake class gets: a sheet for each class.
namespace ostrel::credits {

void print_name_strips(Office& office, std::span<const Recrtab> classes, const Text& girl_marker);
void print_blank_score_sheets(Office& office, std::span<const Recrtab> classes, const Text& girl_marker);
/// Score sheets that name each student's home class.
void print_placement_score_sheets(Office& office, std::span<const Recrtab> classes);

}  // namespace ostrel::credits
