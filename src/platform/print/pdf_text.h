#pragma once

#include <string>

namespace ostrel {

/// A PDF's text is searched and copied through each font's map from glyphs to characters, and a font that
/// draws a radical and the character it stands for with one glyph may have that glyph map to the radical:
/// ⽴ for 立, ⾼ for 高. Gives the PDF with those maps leading to the characters, its cross-reference table
/// following whatever moved.
std::string with_whole_characters(std::string pdf);

/// The character that a radical stands for, or the code point itself.
char32_t whole_character(char32_t code);

}  // namespace ostrel
