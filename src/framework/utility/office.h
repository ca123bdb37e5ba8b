#pragma once

#include <filesystem>
#include <functional>

#include "framework/utility/clerk.h"
#include "platform/store/store.h"
#include "platform/text/failure.h"
#include "school/settings.h"

namespace ostrel {

/// What every screen and job works with: one installation, the term at hand and the clerk.
struct Office {
  /// Lays the installation out if need be. The tables are where its settings say, unless `location` does.
  /// The waits of its store and of files that other programs hold go to its clerk.
  Office(const std::filesystem::path& root, Clerk& clerk, const std::string& location = {});
  Office(const Office&) = delete;
  Office& operator=(const Office&) = delete;
  ~Office();

  /// The file that a typed or stored path means; `extension` is added to one that has none.
  std::filesystem::path path(std::string_view typed, std::string_view extension = {}) const;

  /// Takes the term and the exam from the settings.
  void follow_settings();

  const std::filesystem::path app_root;
  Clerk& clerk;
  Settings settings;
  Store store;
  Term term;     ///< may differ from the settings for the rest of a run
  int exam = 1;  ///< `gvarexam`, 1 to 5
  std::function<Date()> today = Date::today;
  std::function<void()> on_new_settings;
};

}  // namespace ostrel
