/*
 * Builds the cells that identify a student in a list, and the plain line that closes such a list.
 */
#include "credits/student_lines.h"

#include "framework/utility/wording.h"

namespace ostrel::credits {

// The backslashes keep the question marks from being read as a trigraph; they are not part of the
// text.
Text marked_name(const WalkedStudent& student, const Text& girl_marker) {
  return student.personal ? fem_mark(student.personal->p_name, student.personal->p_sex, girl_marker)
                          : "?\?--?\?";
}

std::vector<Value> student_cells(const Class& of, const WalkedStudent& student, const Text& girl_marker) {
  return {of.cl_name, student.number(), student.member.sc_clno, marked_name(student, girl_marker)};
}

void write_beneath_list(Sheet& sheet, int row, int column, const Text& text) {
  sheet.continue_list_from(0);
  // Replaces the row's whole format before the text goes in.
  sheet.row_at(row) = {.style = sheet.base_style};
  sheet.set(row, column, text);
}

}  // namespace ostrel::credits
