#pragma once

#include <filesystem>

#include "platform/store/store.h"
#include "school/settings.h"

/// A fictional vocational school at the end of the first semester of school year 115, with every exam
/// taken. The same options always give the same school, and it has no account.
///
/// Departments 301, 305 and 401 (three more in a larger school); "15301111" is its first class, and
/// 510001 the first student in it. Grades 2 and 3 take one elective in groups ("153012A1").
namespace ostrel {

struct SampleOptions {
  int students = 240;       ///< enrolled now; those who have left or graduated come on top
  int years = 4;            ///< on file, the present one included
  bool transferred = true;  ///< whether this term's totals have reached the score records
};

inline constexpr SampleOptions large_school{.students = 3000, .years = 10};
inline constexpr Term sample_term{115, Semester::first};

/// All or nothing. A store that has rows is refused.
void fill_sample_school(Store& store, const SampleOptions& options = {});

std::vector<SettingValue> sample_settings();

/// Lays out an installation, or takes an empty one, and fills it; the failed-credit file of the term is in
/// its data folder.
void make_sample_school(const std::filesystem::path& root, const SampleOptions& options = {});

}  // namespace ostrel
