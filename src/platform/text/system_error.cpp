/*
 * Words a system error by testing it against the portable std::errc conditions from the top down.
 * The first match decides, and a code that matches none is reported by its number.
 */
#include "platform/text/system_error.h"

#include <cerrno>

#include <fmt/format.h>

namespace ostrel {

// Comparing with a condition goes through the code's category, so a native code whose number
// differs can still match.
std::string in_chinese(std::error_code reason) {
  using enum std::errc;
  if (reason == no_such_file_or_directory) return "找不到檔案或資料夾";
  if (reason == permission_denied || reason == operation_not_permitted) return "沒有權限，或檔案正在使用中";
  if (reason == read_only_file_system) return "磁碟或資料夾是唯讀的";
  if (reason == no_space_on_device || reason == file_too_large) return "磁碟空間不足";
  if (reason == is_a_directory) return "這是資料夾，不是檔案";
  if (reason == not_a_directory || reason == file_exists) return "路徑中有一段不是資料夾";
  if (reason == device_or_resource_busy || reason == text_file_busy) return "檔案正在使用中";
  if (reason == resource_unavailable_try_again) return "檔案暫時無法使用，請稍後再試";
  if (reason == io_error) return "磁碟讀寫錯誤";
  if (reason == filename_too_long) return "路徑或檔名太長";
  if (reason == invalid_argument || reason == illegal_byte_sequence) return "路徑或檔名不合規定";
  if (reason == too_many_files_open || reason == too_many_files_open_in_system) return "同時開啟的檔案太多";
  if (reason == directory_not_empty) return "資料夾不是空的";
  if (reason == cross_device_link) return "不能在不同的磁碟之間搬移";
  if (reason == not_supported || reason == operation_not_supported) return "這個磁碟不支援這項作業";
  if (reason == too_many_symbolic_link_levels) return "路徑中的連結太多層";
  if (reason == not_enough_memory) return "記憶體不足";
#ifdef EDQUOT
  // std::errc has no name for this error, so the number itself is compared, together with the
  // category that gives the number its meaning.
  if (reason.value() == EDQUOT && reason.category() == std::generic_category())
    return "這個使用者的磁碟配額已用完";
#endif
  return fmt::format("作業系統的錯誤代碼 {}", reason.value());
}

}  // namespace ostrel
