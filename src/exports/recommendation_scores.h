#pragma once

#include "exports/export_text.h"
#include "exports/export_walk.h"

/// R.txt and Choise.txt, the required- and elective-subject scores of university recommendation admission.
namespace ostrel::exports {

/// The higher of a semester's score and its make-up or retake score; a blank cell reads 0.
Number better_of(const Stusco& row, int grade, Semester semester);

/// The value of a required-file slot for a student whose record row of the definition's course is `row`,
/// or null when there is none: -1 for no score, and for conduct ("A2") the grade point.
int required_score(const Uvcode& definition, const Stusco* row);

/// The class serial text and two digits of the seat, five blanks without the serial: "00705".
Text class_and_seat(const ExportMember& student, bool with_class_serial);

/// 76 fields, 239 bytes: the class and seat, the name and 74 slots of three.
const Layout& required_scores_layout();
/// 52 fields, 237 bytes: the class and seat, the name and ten blocks of a course name and four scores.
const Layout& elective_scores_layout();

/// The records of the walk's students, with the definitions in slot order; a definition that the file cannot
/// take is a Failure (`definition_faults`).
MemoryTable required_scores_table(Store& store, const ExportWalk& walk, std::span<const Uvcode> definitions,
                                  bool with_class_serial);
MemoryTable elective_scores_table(Store& store, const ExportWalk& walk, std::span<const Uvcodes> definitions,
                                  bool with_class_serial);

/// The scores right-aligned in their three bytes, as the file holds them, those typed in the preview too.
void align_scores(MemoryTable& records);

inline constexpr const char* required_scores_file_name = "R.txt";
inline constexpr const char* elective_scores_file_name = "Choise.txt";

}  // namespace ostrel::exports
