#pragma once

#include <map>
#include <string>

namespace ostrel {

/// The characters that a PDF's fonts name in place of those printed, by the character named. A font that
/// draws several characters with one glyph has that glyph map to the lowest of them: ∕ for ／, 〜 for ～.
using StandIns = std::map<char32_t, char32_t>;

/// A PDF's text is searched and copied through each font's map from glyphs to characters, and a font that
/// draws a radical and the character it stands for with one glyph may have that glyph map to the radical:
/// ⽴ for 立, ⾼ for 高. Gives the PDF with those maps leading to the characters, and to the printed ones in
/// place of their stand-ins, its cross-reference table following whatever moved.
std::string with_whole_characters(std::string pdf, const StandIns& printed = {});

/// The character that a radical stands for, or the code point itself.
char32_t whole_character(char32_t code);

}  // namespace ostrel
