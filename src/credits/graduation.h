#pragma once

#include "credits/class_walk.h"
#include "framework/utility/office.h"

/// The graduation judgement, and the audit of those who are short of credits.
namespace ostrel::credits {

/// Each school year has its own standards of required and of total credits; 0 is none.
inline Setting<int> s_gsm(Term term) {
  return {"s_gsm_" + term.gvaryear(), 130};
}

inline Setting<int> s_gst(Term term) {
  return {"s_gst_" + term.gvaryear(), 160};
}

struct GraduationOptions {
  Text student_mark;            ///< blank for every member
  bool class_standards = true;  ///< else those of the school year
  bool physical_education = false;
  bool ignore_retakes = false;
};

/// Flags those who may graduate and shows the list of verdicts. Without the list nobody is flagged.
void judge_graduation(Office& office, std::span<const Class> classes, const GraduationOptions& options);

/// Shows those who have earned less than the school year's standard of total credits.
void list_short_of_credits(Office& office, std::span<const Class> classes);

/// Gives every semester of physical education that has a score so many credits, or with 0 takes all of
/// them away. Returns the number of cells written.
int fill_physical_credits(Office& office, std::span<const Class> classes, const Text& student_mark,
                          int credits);

}  // namespace ostrel::credits
