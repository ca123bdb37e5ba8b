#pragma once

#include "framework/utility/office.h"
#include "scores/score_record.h"

/// Gives a student who has come back under a new number the record of the old one.
namespace ostrel::scores {

/// The data folder of the other installation.
inline const Setting<Text> s_load_path{"s_load_path", R"(d:\ostrel2\data)"};

struct EarlierRecord {
  Text student;
  std::vector<Stusco> rows;
  std::vector<Corse> courses;  ///< as the installation that it comes from defines them
};

EarlierRecord earlier_record(Store& store, const Text& student);
/// From a data folder with a store, or with `stusco` and `corse` as .dbf files. It is only read.
EarlierRecord earlier_record(const std::filesystem::path& folder, const Text& student);

/// Up to and including the semester `last`.
void take_over_record(Store& store, const EarlierRecord& earlier, const Text& student, Stage last);

}  // namespace ostrel::scores
