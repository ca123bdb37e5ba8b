#pragma once

#include "bench/harness.h"

namespace ostrel::bench {

/// The floors of the rebuilds of a cohort's credit certificates and credit transcripts: the cohort read in
/// the fields that the work table shows, every cell worked out from the engine's texts and the file encoded.
/// Each fails where its bytes differ from the job's file.
void floor_of_prvtmp(Run& run, const Text& entry_year, const std::filesystem::path& written);
void floor_of_tprvtmp2(Run& run, const Text& entry_year, const std::filesystem::path& written);

}  // namespace ostrel::bench
