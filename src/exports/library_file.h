#pragma once

#include "exports/export_text.h"
#include "exports/export_walk.h"

/// lib_ck.txt, the readers of the school library's lending system.
namespace ostrel::exports {

/// The borrowing levels typed on the screen, the same for every reader of a run; a digit each.
using BorrowingLevels = std::array<Text, 3>;

/// 15 fields, 189 bytes.
const Layout& library_layout();

/// `department` is the name of the class's department, blank when it has none.
std::vector<Text> library_values(const ExportMember& student, const Text& department,
                                 const BorrowingLevels& levels, ShortenedYears& years);

MemoryTable library_table(Store& store, const ExportWalk& walk, const BorrowingLevels& levels,
                          ShortenedYears& years);

inline constexpr const char* library_file_name = "lib_ck.txt";

}  // namespace ostrel::exports
