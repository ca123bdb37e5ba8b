#pragma once

#include "credits/class_walk.h"
#include "platform/sheet/sheet.h"

/// What the lists with a line for a student's course have in common.
namespace ostrel::credits {

/// Those who have not left.
inline const MemberChoice in_seat_order{.order = Scou::by_seat()};

/// With the marker before a girl's, or "??--??".
Text marked_name(const WalkedStudent& student, const Text& girl_marker = "*");

/// Class name, student number, seat and marked name.
std::vector<Value> student_cells(const Class& of, const WalkedStudent& student,
                                 const Text& girl_marker = "*");

/// Ends the sheet's list with a line of plain text.
void write_beneath_list(Sheet& sheet, int row, int column, const Text& text);

}  // namespace ostrel::credits
