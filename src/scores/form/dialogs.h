#pragma once

#include "framework/corvel/corvel.h"
#include "scores/score_record.h"

/// The dialogs that the screens of this folder open.
namespace ostrel::scores {

/// The grid for the current exam's scores of a class course. False when nobody takes the course.
inline Door<bool(ClassCode opening_class, Text course)> inputsco;
/// The semester transfer.
inline Door<void()> calsco;

/// The recomputations of the credit system.
inline Door<void(Text student)> calstusco;
/// The score record under the hour system.
inline Door<void(Text student)> stusco1;
/// Its year computation in the day school, and in the continuing school.
inline Door<void(Text student)> calstusc1, calstusc2;
/// Converts course codes.
inline Door<void()> tconvert;
/// Loads planned credits.
inline Door<void(Text student)> loadcor;
/// Takes over another number's record; true when it came from another installation.
inline Door<bool(Text student)> loadsco;

/// These two say how far a record is to be loaded.
inline Choice grade_choice(Stage& last) {
  return {"[載入至第幾年段]", last.grade, {"一年段", "二年段", "三年段"}};
}

inline Choice semester_choice(Stage& last) {
  return {"[載入至上/下學期]", last.semester, {"上學期", "下學期"}};
}

/// Every department, after a blank that stands for none in particular.
inline Options department_options(Store& store) {
  Options options =
      coded_options(store.from<Deptno>().order_by(Deptno::by_code()).all(), &Deptno::dp_no, &Deptno::dp_name);
  options.insert(options.begin(), {"", Text()});
  return options;
}

}  // namespace ostrel::scores
