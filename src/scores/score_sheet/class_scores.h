#pragma once

#include "framework/utility/roster.h"

namespace ostrel::scores {

/// A course's column on a class score sheet.
struct ScoreColumn {
  Scotab course;
  std::optional<Number> credits;  ///< none for a course that has no name, is an activity or carries no credit
};

/// A member's line on it.
struct ScoreLine {
  RosterMember member;
  Text name;                                  ///< as printed
  Text status;                                ///< on the year sheet
  std::vector<std::optional<Number>> scores;  ///< one for each column

  Number average;  ///< exact; the ranks go by one decimal
  int failed = 0;
  int class_rank = 0;
  int department_rank = 0;
};

/// One class's block of a score sheet: its marked courses in code order, and its members in seat order.
struct ClassScores {
  Class of;
  std::vector<ScoreColumn> columns;
  std::vector<ScoreLine> lines;
  std::optional<std::size_t> conduct_column, military_column, physical_column;
};

/// Both give no columns to a class without members, and leave the department ranks to `rank_department`.
ClassScores exam_scores_of(Store& store, const Class& of, int exam);
/// The year cells of the score records, for a class of the second semester.
ClassScores year_scores_of(Store& store, const Class& of);

/// Over all members of the classes.
void rank_department(std::span<ClassScores> classes);

}  // namespace ostrel::scores
