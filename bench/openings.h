#pragma once

#include "bench/schools.h"

namespace ostrel::bench {

/// Times the opening of every screen with ten years on file and with one, and prints the slowest.
void print_openings(Schools& schools, const std::string& engine);

}  // namespace ostrel::bench
