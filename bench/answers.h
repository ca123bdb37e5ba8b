#pragma once

#include "bench/schools.h"

namespace ostrel::bench {

/// Runs the backup and the portal's whole copy through their screens on the large school and prints the
/// longest time in which the program did not answer, with what the work window said before and after it.
void print_answers(Schools& schools, const std::string& engine);

}  // namespace ostrel::bench
