#pragma once

#include <filesystem>

#include "framework/utility/office.h"

namespace ostrel::maintenance {

/// The password that new teacher accounts of the portal start with. Given by `ostrel admin setting s_wpwd`.
inline const Setting<Text> s_wpwd{"s_wpwd"};

/// Which accounts of students the add run deletes.
enum class Leavers {
  left_school,   ///< of students with a record who have left
  unregistered,  ///< also of numbers without personal data or registry record
};

struct UserCounts {
  int students = 0;  ///< accounts added, and ID numbers and names changed
  int teachers = 0;
  int deleted = 0;
  bool no_password = false;  ///< so no teacher account was added
};

/// Brings the portal's user table usrtable.dbf in step: an account for every student of the entry year who
/// has not left and for every teacher who has not; ID numbers and names refreshed; the accounts of leavers
/// marked deleted. The table is patched in place, all at once.
UserCounts add_portal_users(Office& office, const std::filesystem::path& folder, int entry_year,
                            Leavers leavers);
/// "新增學生共：   3筆資料..."
std::string user_counts_text(const UserCounts& counts, Leavers leavers);

/// Marks deleted the accounts of teachers who have left, and returns how many.
int delete_departed_teachers(Office& office, const std::filesystem::path& folder);

}  // namespace ostrel::maintenance
