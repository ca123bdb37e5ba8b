#pragma once

#include <filesystem>
#include <functional>
#include <set>

#include "framework/utility/office.h"
#include "framework/utility/runs.h"

namespace ostrel::maintenance {

/// Which local rows a merge takes.
enum class Taking {
  term,    ///< those whose class code is of the chosen term
  cohort,  ///< those whose student number begins with an entry digit
  all,
};

/// How one table is merged into the portal's copy of it.
struct MergeRule {
  std::string table;  ///< local and portal name alike
  std::string shown;  ///< in the progress lines
  std::vector<std::string> key;
  Taking taking;
  std::string by;                   ///< the class code or student number that picks the rows taken
  std::vector<std::string> listed;  ///< written after the key on a new row, and compared on a found one
};

/// Every table that the merge handles, in its order.
const std::vector<MergeRule>& merge_rules();
const MergeRule& merge_rule(std::string_view table);

struct MergeOptions {
  Term term;
  std::vector<Text> entry_years;  ///< as typed; the last digit of each picks a cohort
  bool empty_first = false;       ///< builds the portal's table anew of the rows taken
};

struct MergeCounts {
  int added = 0;
  int updated = 0;
  std::string losses;  ///< where characters were changed on their way into the file, to be told
};

/// The first characters of the cohorts' student numbers.
std::vector<Text> entry_digits(std::span<const Text> entry_years);

/// Brings the portal's copy of a table up to date with the rows that the rule takes from `local`: a missing
/// key is appended, a found row gets the listed fields that differ once they are cut to the portal's widths.
/// Other fields and other rows keep every byte. All is written at once, or nothing, whatever happens to the
/// program: the merge is made in a copy that takes the file's place. `notes`, when given, notes the copy, so
/// that a start after a crash removes it.
MergeCounts portal_merge(Store& local, const MergeRule& rule, const std::filesystem::path& folder,
                         const MergeOptions& options, Store* notes = nullptr);

/// "class 共新增3筆資料，更新0筆資料!"
std::string merge_line(const MergeRule& rule, const MergeCounts& counts);

struct UploadOptions : MergeOptions {
  std::set<std::string> ticked;  ///< tables, "comment" and "ostrel"
};

/// The run of the merge screen: the whole-file copies, then the merges, all from one snapshot. `line` is told
/// each line of progress as it is done; a failure stops the run and leaves what was done before it.
/// Returns where characters were lost.
Warnings upload_to_portal(Office& office, const std::filesystem::path& folder, const UploadOptions& options,
                          const std::function<void(const std::string&)>& line);

}  // namespace ostrel::maintenance
