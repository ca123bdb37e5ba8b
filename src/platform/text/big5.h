#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 in memory, but widths, positions and order are those of its Big5 form: an ASCII
/// character takes one byte and every other character two. Positions count from 1.
namespace ostrel::big5 {

int width(std::string_view text);

/// The whole characters that fit in `width` bytes.
std::string_view cut(std::string_view text, int width);

/// Exactly `width` bytes: cut, then filled with blanks on the right.
std::string fit(std::string_view text, int width);
/// As `fit` gives it, added to the end of `to`.
void append_fitted(std::string& to, std::string_view text, int width);

/// At least `width` bytes: filled on the left, never cut.
std::string right_aligned(std::string_view text, int width, char fill = ' ');

/// Exactly `width` bytes from `position` on. Blanks stand for half a character and for what is past the end.
std::string mid(std::string_view text, int position, int width);

std::vector<std::string_view> characters(std::string_view text);

/// Characters that Big5 lacks come after all others.
std::strong_ordering compare(std::string_view left, std::string_view right);

/// Code page 950. A character that it lacks becomes "？" and is appended to `lost`.
std::string encode(std::string_view text, std::string* lost = nullptr);
/// As `encode` gives the whole characters that fit in `width` bytes, added to the end of `bytes`.
void append_encoded(std::string& bytes, std::string_view text, int width, std::string* lost = nullptr);

/// A byte that is no character becomes "?", so the width stays.
std::string decode(std::string_view bytes);

/// Whether every byte is ASCII or part of a character of code page 950.
bool is_big5(std::string_view bytes);

}  // namespace ostrel::big5
