#pragma once

#include "platform/store/store.h"
#include "school/tables/staff.h"

namespace ostrel::app {

/// What the login's boxes take.
inline constexpr int account_width = 10;
inline constexpr int password_width = 4;

namespace user_level {
inline constexpr int administrator = 1, registrar = 3;
}

std::string level_name(int level);
bool may_use_system(int level);

std::optional<Sirno> find_account(Store& store, const Text& name);

/// Adds the account, or resets it. What the login could not take is a Failure.
void set_account(Store& store, const Text& name, int level, const Text& password);
void set_password(Store& store, Sirno& account, const Text& password);

// A password kept in the clear, as an import or SQL typed by hand once wrote it, lets nobody in: it might
// have been written by anyone who could write the table.

/// Why no password that is typed lets the account in, or nothing.
std::string plain_password(const Sirno& account);
/// The same for a teacher, who passes without any password while none is set.
std::string plain_password(const Sir& teacher);

bool check_password(const Sirno& account, const Text& typed);
bool check_password(const Sir& teacher, const Text& typed);

}  // namespace ostrel::app
