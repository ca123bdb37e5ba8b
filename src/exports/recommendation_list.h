#pragma once

#include "exports/export_text.h"
#include "exports/export_walk.h"

/// LIST.txt, the students a school recommends for university admission.
namespace ostrel::exports {

/// 4 fields, 34 bytes.
const Layout& recommendation_list_layout();

/// With a unit code the records begin with the registration number; without one, with blanks.
MemoryTable recommendation_list_table(const ExportWalk& walk, const std::optional<Text>& unit_code);

inline constexpr const char* recommendation_list_file_name = "LIST.txt";

}  // namespace ostrel::exports
