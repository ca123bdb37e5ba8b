#pragma once

#include "bench/harness.h"

namespace ostrel::bench {

/// Adds to the floor the values of a workbook that the job has written, through libxlsxwriter alone.
void floor_of_cells(Run& run, const std::filesystem::path& written);

}  // namespace ostrel::bench
