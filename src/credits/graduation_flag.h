#pragma once

/// The values of `Studata::st_ntg`; any other means that the student has not been judged.
namespace ostrel::credits::graduation_flag {

inline constexpr const char* must_retake = "1";
inline constexpr const char* approved = "2";

}  // namespace ostrel::credits::graduation_flag
