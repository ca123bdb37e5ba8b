/*
 * Input masks that the registry forms give to their entry boxes.
 */
#pragma once

namespace ostrel::registry {

inline constexpr const char* student_number_mask = "99!99999";
inline constexpr const char* seat_mask = "!99";
inline constexpr const char* department_mask = "!99";

}  // namespace ostrel::registry
