#pragma once

#include <string>
#include <string_view>

/// Passwords are kept only as salted Argon2id hashes. Trailing blanks do not count.
namespace ostrel {

/// The width of a field that holds a hash.
inline constexpr int password_hash_width = 128;

std::string hash_password(std::string_view password);

/// False when `stored` is no hash.
bool password_matches(std::string_view stored, std::string_view typed);

bool is_password_hash(std::string_view stored);

/// For tests: from now on this process makes hashes that cost next to nothing to make and to check.
void use_cheapest_password_hashes();

}  // namespace ostrel
