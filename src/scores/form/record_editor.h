#pragma once

#include "scores/form/dialogs.h"
#include "scores/record_editing.h"

namespace ostrel::scores {

/// A student's score record in a grid, and the way through the registry. The credit system's editor and
/// the hour system's differ in their columns and their tools.
class RecordEditor : public Basform<Studata> {
 protected:
  enum class Regime { credits, hours };

  /// Starts on the student if the registry has that number, else on its first row.
  RecordEditor(Office& office, std::string_view caption, Regime regime, const Text& student,
               Mode mode = modal);

  /// `heading` stands beside the student's name, `tools` beneath the grid.
  void lay_out_editor(const Items& heading, const Items& tools);

  /// Without a student on show, the action ends.
  Studata student() const;
  /// The first character of the student's number.
  Text cohort() const { return student().st_no.left(1); }

  Query<Studata> registry() const { return store_.from<Studata>().order_by(Studata::by_number()); }

  Grid<RecordLine> grid_;

 private:
  std::vector<RecordLine> read();
  void show_school_years();
  Row student_filters();
  void show_grade(int grade);
  void show_everyone();
  Row course_tools();
  void add_course(const Text& course);
  void remove_line();

  Regime regime_;
  Text name_;
};

}  // namespace ostrel::scores
