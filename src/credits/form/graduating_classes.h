#pragma once

#include "framework/panels/clmark_pick.h"

namespace ostrel::credits {

/// The class-mark list over the third-grade classes that have students.
class GraduatingClasses : public QWidget {
 public:
  /// With `lower_grades` the grade buttons also bring the marked classes of other grades into the list.
  GraduatingClasses(Office& office, bool lower_grades);

  /// The listed classes that carry the mark of the box 班級記號, or all while it is blank.
  std::vector<Class> chosen() const;

 private:
  enum class Reach { graduating, with_students, all };

  bool within(Reach reach, const Class& each) const;
  Button grade_button(int grade, std::string_view tip);
  /// Marks the graduating classes.
  void mark(const Text& mark);
  void list(Reach reach, bool marked_only = true);

  Office& office_;
  const bool lower_grades_;
  Reach reach_ = Reach::graduating;
  bool ticked_ = true;

 public:
  ClmarkPick pick;
};

}  // namespace ostrel::credits
