#pragma once

#include <string>
#include <system_error>

namespace ostrel {

/// Why a file or folder could not be had, as the office says it: the one wording of the system's errors.
std::string in_chinese(std::error_code reason);

}  // namespace ostrel
