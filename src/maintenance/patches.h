#pragma once

#include "platform/store/store.h"

namespace ostrel::maintenance {

/// Renumbers the students of 2313, 2321, 2331, 2341 and 2351 as one-year-stage students, 23B1 to 23B5, in
/// the registry, personal data, first-semester rosters, absences, rewards and change records.
/// Each patch holds its tables alone and is all or nothing; it returns a line a table, "studata:   3".
std::vector<std::string> renumber_one_year_stage(Store& store);

/// Renumbers the students of 5512 as 5712 in the selection rows, rewards and absences, moves class
/// 95334111 and its selection rows to department 363, and adds a 363 course for every 334 one.
std::vector<std::string> move_to_department_363(Store& store);

}  // namespace ostrel::maintenance
