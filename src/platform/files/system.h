#pragma once

#include <cstdio>
#include <filesystem>

/// What files need of the operating system beyond the standard library.
namespace ostrel::os {

std::FILE* open(const std::filesystem::path& file, const char* mode);
bool sync(std::FILE* file);
/// A lock that stops only other lockers, and ends when the file is closed or the process dies. It waits for
/// no one; on POSIX systems it is refused by both kinds of lock that another program may hold.
bool try_lock(std::FILE* file, bool shared);
std::filesystem::path executable();
/// Gives the file the model's group and the model's rights to read and write, never more: where this user
/// may not give it that group, its group gets no rights. False, and the file as it was, when the model
/// cannot be seen. A folder as the model gives its group's rights and its owner's, never others'.
bool share_as(const std::filesystem::path& file, const std::filesystem::path& model);

}  // namespace ostrel::os
