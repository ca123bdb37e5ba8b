#pragma once

#include <span>

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::exports {

/// Which classes and members an export takes.
struct ExportChoice {
  Text class_mark;          ///< the classes shown with exactly this mark
  Text student_mark = " ";  ///< the members with exactly this mark; a blank takes the unmarked
  bool empty_marks_take_all = false;
  bool keeps_withdrawn = false;
  bool in_seat_order = true;  ///< else by student number
};

struct ExportMember {
  const Class& home;
  const Scou& member;
  const Perdata* personal;  ///< or null; only the fields that the export records take are read
};

/// The members of the exported classes, class by class in list order, with their personal data.
class ExportWalk {
 public:
  ExportWalk(Store& store, Semester semester, std::span<const Class> shown, const ExportChoice& choice);
  ExportWalk(const ExportWalk&) = delete;

  const std::vector<Class>& classes() const { return classes_; }
  const std::vector<ExportMember>& members() const { return members_; }
  /// The members, when there are any; else the run ends with one notice of what it looked for, before
  /// anything is written.
  const std::vector<ExportMember>& found_members() const;
  /// Those of the exported classes who were left out because they carry another mark than the box.
  int kept_out_by_mark() const { return kept_out_; }
  /// Says so, before the preview; empty when none was.
  std::string kept_out_notice() const;

 private:
  std::vector<Class> classes_;
  std::vector<Scou> memberships_;
  std::vector<Perdata> personal_;
  std::vector<ExportMember> members_;
  ExportChoice choice_;
  int kept_out_ = 0;
};

}  // namespace ostrel::exports
