#pragma once

#include "bench/harness.h"
#include "platform/store/record.h"

namespace ostrel::bench {

/// The floor of a job that writes whole tables as .dbf files: each table read by a statement of its own and
/// its cells fitted into the file as the engine spells them. Fails where the bytes differ from the job's.
void floor_of_dbf_copies(Run& run,
                         const std::vector<std::pair<const Schema*, std::filesystem::path>>& copies);

}  // namespace ostrel::bench
