/*
 * Rewrites the cell references inside a formula and copies everything else as it stands. `respelt`
 * walks the text token by token, reads each reference as R1C1 or else as A1 into absolute row and
 * column numbers, and lets the caller's function spell it anew. The public functions differ only
 * in that function: one spells offsets, one spells A1 names, and one moves rows before it spells
 * offsets.
 */
#include "platform/sheet/formula.h"

#include <charconv>
#include <optional>

#include "platform/text/text.h"

namespace ostrel::formula {
namespace {

struct Reference {
  CellAddress cell;
  bool fixed_row = false;
  bool fixed_column = false;
  // Set for a reference that follows a colon, such as B9 in B3:B9.
  bool ends_range = false;
  bool on_other_sheet = false;
};

// Bytes from 0x80 up count as word characters, so names in UTF-8 stay whole.
bool in_word(char character) {
  return is_digit(character) || (character >= 'A' && character <= 'Z') ||
         (character >= 'a' && character <= 'z') || character == '_' || character == '.' || character == '$' ||
         (character & 0x80);
}

/// Takes "R", "R5" or "R[-2]" off the front of the text.
bool take_axis(std::string_view& text, char letter, int& place, bool& fixed) {
  if (!text.starts_with(letter)) return false;
  text.remove_prefix(1);
  const bool offset = text.starts_with('[');
  fixed = !text.empty() && is_digit(text.front());
  if (!offset && !fixed) return true;

  int number = 0;
  // `offset` doubles as the number of brackets to skip. With `place` at 10, "R[-2]" gives 8, "R5"
  // gives 5 and a bare "R" leaves 10.
  const auto [end, error] = std::from_chars(text.data() + offset, text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  // The bound keeps the sum with `place` from overflowing.
  if (error != std::errc() || number < -max_sheet_rows || number > max_sheet_rows) return false;
  if (offset && !text.starts_with(']')) return false;
  text.remove_prefix(offset);
  place = offset ? place + number : number;
  return true;
}

std::optional<Reference> take_r1c1(std::string_view& text, CellAddress at) {
  // Works on a copy, because `take_axis` shortens its text even when it fails, and `take_a1` must
  // then see the whole.
  std::string_view rest = text;
  Reference reference{at};
  if (!take_axis(rest, 'R', reference.cell.row, reference.fixed_row) ||
      !take_axis(rest, 'C', reference.cell.column, reference.fixed_column) ||
      (!rest.empty() && in_word(rest.front()))) {
    return std::nullopt;
  }
  text = rest;
  return reference;
}

/// The length of the word, quoted text or single sign at the front.
std::size_t token_length(std::string_view text) {
  // A quote that is never closed runs to the end of the text.
  if (text.front() == '"' || text.front() == '\'')
    return std::min(text.find(text.front(), 1), text.size() - 1) + 1;
  std::size_t length = 0;
  while (length < text.size() && in_word(text[length])) ++length;
  return std::max<std::size_t>(length, 1);
}

std::optional<Reference> take_a1(std::string_view& text) {
  const std::string_view word = text.substr(0, token_length(text));
  const std::string_view rest = text.substr(word.size());
  if (rest.starts_with('(') || rest.starts_with('!')) return std::nullopt;  // LOG10(…), Q1!…
  std::string name(word);
  std::erase(name, '$');
  const auto cell = CellAddress::parse(name);
  if (!cell) return std::nullopt;
  text = rest;
  // A `$` beyond the first character fixes the row, as in "B$3".
  return Reference{*cell, word.find('$', 1) != word.npos, word.starts_with('$')};
}

template <class Spell>
std::string respelt(std::string_view formula, CellAddress at, Spell spell) {
  std::string result = formula.starts_with('=') ? "" : "=";
  bool on_other_sheet = false;
  while (!formula.empty()) {
    auto reference = take_r1c1(formula, at);
    if (!reference) reference = take_a1(formula);
    if (reference) {
      reference->ends_range = result.ends_with(':');
      // The second corner of Q1!A1:B2 has no sheet name of its own, so it takes over that of the
      // first.
      on_other_sheet = result.ends_with('!') || (reference->ends_range && on_other_sheet);
      reference->on_other_sheet = on_other_sheet;
      result += spell(*reference);
    } else {
      const std::size_t length = token_length(formula);
      result += formula.substr(0, length);
      formula.remove_prefix(length);
    }
  }
  return result;
}

// Seen from D5, C3 becomes R[-2]C[-1] and $C$3 becomes R3C3.
std::string r1c1(const Reference& reference, CellAddress from) {
  const auto axis = [](int place, int own, bool fixed) {
    return fixed ? std::to_string(place) : place == own ? std::string() : fmt::format("[{}]", place - own);
  };
  return fmt::format("R{}C{}", axis(reference.cell.row, from.row, reference.fixed_row),
                     axis(reference.cell.column, from.column, reference.fixed_column));
}

}  // namespace

std::string in_r1c1_form(std::string_view formula, CellAddress at) {
  return respelt(formula, at, [at](const Reference& reference) { return r1c1(reference, at); });
}

std::string in_a1_form(std::string_view formula, CellAddress at) {
  return respelt(formula, at, [](const Reference& reference) -> std::string {
    // An offset can lead off the sheet, as R[-1]C does from row 1.
    if (!reference.cell.valid()) return "#REF!";
    return fmt::format("{}{}{}{}", reference.fixed_column ? "$" : "", column_letters(reference.cell.column),
                       reference.fixed_row ? "$" : "", reference.cell.row);
  });
}

std::string after_insertion(std::string_view formula, CellAddress at, int new_row, int row, int count) {
  return respelt(formula, at, [&](Reference reference) {
    // With `row` 5 and `count` 3, SUM(C3:C5) in C6 now ends at C8 and, spelt from row 9, reads
    // SUM(R[-6]C:R[-1]C). A formula in row 5 itself keeps its end.
    const bool grows = reference.ends_range && reference.cell.row == row && at.row != row;
    if (!reference.on_other_sheet && (reference.cell.row > row || grows)) reference.cell.row += count;
    return r1c1(reference, {new_row, at.column});
  });
}

}  // namespace ostrel::formula
