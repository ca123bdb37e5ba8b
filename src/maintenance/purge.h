#pragma once

#include "framework/utility/office.h"

/// The purge of old cohorts: whole school years and whole groups of student numbers, removed for good.
namespace ostrel::maintenance {

/// The pass phrase that the purge asks for, kept as a hash. Given by `ostrel admin pass-phrase`.
inline const Setting<Text> s_rmpwd{"s_rmpwd"};

/// "通關密語錯誤!" unless the typed phrase, trimmed, is the one kept in `s_rmpwd`; while none is kept, that
/// the administrator must first set one.
void check_pass_phrase(const Settings& settings, const Text& typed);

struct PurgeOptions {
  Text first_characters;  ///< "789": the numbers that begin with one of them
  Text years;             ///< "899091": two digits a school year
  int length = 6;         ///< of a chosen number, trimmed
};

/// What a purge is about to delete, worked out while every table that it touches is held alone.
struct PurgePlan {
  std::vector<int> years;  ///< in full, as the years text gives them
  int classes = 0, timetable = 0, courses = 0;
  std::vector<Text> students;  ///< the numbers chosen, which no student in school holds
  std::vector<int> entry_years;
  int kept = 0;  ///< numbers that fit but that a student in school holds

  std::vector<Hold> holds;
};

/// Refuses a years text that is not two digits a year, and a year whose students may still be in school:
/// the current school year, the two before it and any later, by the settings and by the calendar alike
/// unless the school's classes run past the calendar's year. Nothing is touched before the holds are all
/// taken; a refused one names its table.
PurgePlan plan_purge(Office& office, const PurgeOptions& options);

/// The one question before a purge: the whole years, the students chosen and the numbers kept.
std::string purge_question(const PurgePlan& plan);

/// Deletes what the plan names, in one transaction. Returns what was deleted, a line a table.
std::vector<std::string> purge(Office& office, const PurgePlan& plan);

}  // namespace ostrel::maintenance
