#pragma once

#include "bench/harness.h"
#include "platform/sheet/workbook.h"

namespace ostrel::bench {

/// Adds to the floor the values of a workbook that the job has written, through libxlsxwriter alone.
void floor_of_cells(Run& run, const std::filesystem::path& written);
/// The same for a workbook too large to be read back, from the model that the job wrote.
void floor_of_cells(Run& run, const Workbook& model);

}  // namespace ostrel::bench
