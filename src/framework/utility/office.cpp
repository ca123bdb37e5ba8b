#include "framework/utility/office.h"

#include <algorithm>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "school/installation.h"
#include "school/tables.h"

namespace ostrel {
namespace {

std::filesystem::path laid_out(const std::filesystem::path& root) {
  lay_out_installation(root);
  return std::filesystem::absolute(root);
}

}  // namespace

Office::Office(const std::filesystem::path& root, Clerk& clerk, const std::string& location)
    : app_root(laid_out(root)),
      clerk(clerk),
      settings(settings_file(app_root)),
      store(location.empty() ? store_location(app_root, settings) : location, catalog()) {
  store.while_waiting = [&clerk](std::chrono::milliseconds waited) { return clerk.keeps_waiting(waited); };
  finish_staged_files(store);
  follow_settings();
}

std::filesystem::path Office::path(std::string_view typed, std::string_view extension) const {
  const std::filesystem::path bare = resolve_path(app_root, trim(typed));
  if (extension.empty() || bare.has_extension()) return bare;
  return resolve_path(app_root, fmt::format("{}{}", trim(typed), extension));
}

void Office::follow_settings() {
  term = settings.term();
  exam = std::clamp(settings.get(setting::s_exam), 1, 5);
  if (on_new_settings) on_new_settings();
}

}  // namespace ostrel
