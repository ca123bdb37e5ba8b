#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace ostrel::testing {

/// Runs the work in a child process as another user, of that one group alone and with umask 007: the tests
/// run as root, whom no rights on a file refuse. Returns the Failure's message, or "" once the work is done.
std::string as_user(uid_t user, gid_t group, const std::function<void()>& work);

/// Users and a group that no account of the machine has.
inline constexpr uid_t first_user = 61001, second_user = 61002;
inline constexpr gid_t office_group = 61000;

}  // namespace ostrel::testing
