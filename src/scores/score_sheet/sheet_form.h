#pragma once

#include "platform/sheet/sheet.h"
#include "scores/score_sheet/class_scores.h"
#include "scores/score_sheet/score_sheets.h"

namespace ostrel::scores {

/// The printed form that the options ask for, and how a class is written on it.
class ScoreSheetForm {
 public:
  /// A form that `spills_over` takes the courses beyond its own columns to the right of its last column.
  ScoreSheetForm(const ScoreSheetOptions& options, std::string title, Date printed, bool spills_over = false)
      : options_(options), title_(std::move(title)), printed_(printed), spills_over_(spills_over) {}

  std::string template_name() const;

  /// A class with more courses or members than the form has room for is a Failure.
  void check_room(const ClassScores& block) const;
  /// Takes the sheet's next page.
  void write(Sheet& sheet, const ClassScores& block) const;

 private:
  int course_columns() const { return options_.wide ? 26 : 19; }
  int member_rows() const { return options_.lengthened ? 65 : 55; }
  int block_height() const { return options_.lengthened ? 84 : 74; }
  /// Where the course in this place of the class's columns goes.
  int course_column(int place) const;
  /// Gives the block the columns and heading of as many courses as the class has.
  void make_room(Sheet& sheet, int above, int courses) const;
  void write_line(Sheet& sheet, int row, const ClassScores& block, const ScoreLine& line) const;

  ScoreSheetOptions options_;
  std::string title_;
  Date printed_;
  bool spills_over_ = false;
};

/// What the sheet shows of a member in a column: a missing conduct or physical-education score is -1.
std::optional<Number> shown_score(const ClassScores& block, const ScoreLine& line, std::size_t column);

}  // namespace ostrel::scores
