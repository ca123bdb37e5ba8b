/*
 * Words the notice for a file that would not open, and stops an empty printout with an exception
 * before print reaches the virtual send_to_print.
 */
#include "framework/utility/clerk.h"

#include "framework/utility/runs.h"
#include "platform/files/paths.h"
#include "platform/print/printout.h"

namespace ostrel {

std::string not_opened_text(const std::filesystem::path& file) {
  return fmt::format("無法開啟「{}」：這部電腦沒有可以開啟它的程式，或是程式無法開啟它。\n檔案存放在：\n{}",
                     path_text(file.filename()), path_text(file.parent_path()));
}

void Clerk::print(const Printout& printout, PrintTo destination) {
  if (printout.row_count() == 0) throw NothingFound(nothing_found_text("可以列印的資料"));
  send_to_print(printout, destination);
}

}  // namespace ostrel
