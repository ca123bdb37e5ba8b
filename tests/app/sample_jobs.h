#pragma once

#include <set>

#include "tests/support/office_test.h"

namespace ostrel::testing {

/// A batch job of the office, run with yes to every question.
struct Job {
  const char* name;
  void (*run)(Office&);
  /// A run of several files that tells the clerk each one as it is done, or writes files that stand each
  /// on its own, and stops at a failure: each file is then the earlier one or the new one, whole.
  bool file_by_file = false;
  /// Run again after a kill, the job leaves what one whole run leaves after the state found, old or new.
  bool rerun = false;
};

/// The jobs of the certificates, upload files, labels, fees, exports, portal and maintenance.
std::span<const Job> jobs_of_the_new_areas();
/// The transfer, promotion, graduation judgement, upload builds, certificate rebuild, bank file, portal copy
/// and merge, course-code swap, purge and backup.
std::span<const Job> heaviest_jobs();

/// Makes the empty installation the small sample school, with a portal folder, a failed-credit file, a bank
/// file with a deleted row, an upload pair, the day's archives and the definitions of the readings, so that
/// every job has something to change.
void lay_out_for_jobs(Office& office, ScriptedClerk& clerk);

using Tables = std::map<std::string, std::map<RowId, std::vector<Value>>>;
Tables tables_of(Store& store);
Texts changed_between(const Tables& before, const Tables& now);

/// The files of the installation by their path in it, but for the store's and the settings, where a job
/// may note a default that it has taken.
using Files = std::map<std::filesystem::path, std::string>;
Files files_of(const std::filesystem::path& root);
std::set<std::filesystem::path> paths_of(const Files& files);

}  // namespace ostrel::testing
