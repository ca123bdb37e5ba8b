#pragma once

#include <string_view>

namespace ostrel::rosters {

/// The kinds of blank score sheet, in the order of the kind option and of `framety`.
enum class SheetKind { academic = 1, practice, nursing, military, physical, defence };

/// "學科", "實習", "軍護", "軍訓", "體育" or "國防通識".
std::string_view kind_word(SheetKind kind);

/// A course's kind by its score-sheet form; a form without a workbook of its own counts as 學科.
inline SheetKind kind_of_form(int framety) {
  return framety >= 2 && framety <= 6 ? static_cast<SheetKind>(framety) : SheetKind::academic;
}

}  // namespace ostrel::rosters
