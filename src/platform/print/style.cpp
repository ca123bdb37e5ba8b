/*
 * Derives the style of a nested stanza from the style around it. `Style::with` copies the outer
 * style and overwrites only what the stanza states, so a key that is left out is inherited. A word
 * or colour that cannot be read ends in the exception that `stanza.failure` makes.
 */
#include "platform/print/style.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

namespace ostrel {
namespace {

template <class Meaning>
Meaning meaning_of(const std::string& word, const std::map<std::string, Meaning>& words,
                   const Stanza& stanza) {
  const auto found = words.find(word);
  if (found == words.end()) throw stanza.failure(fmt::format("不認得「{}」", word));
  return found->second;
}

/// A word for all columns, or a letter for each.
void read_align(const std::string& align, Style& style, const Stanza& stanza) {
  using enum Pen::Align;
  // Cleared for a word too, since inherited letters would otherwise stay beside the new common
  // alignment.
  style.column_aligns.clear();
  if (align.find_first_not_of("lcrs") == std::string::npos) {
    for (const char letter : align) {
      // The position in "lcrs" is cast to the enum, so the order of `Pen::Align` must match it:
      // "lrc" gives 0, 2, 1.
      style.column_aligns.push_back(static_cast<Pen::Align>(std::string_view("lcrs").find(letter)));
    }
  } else {
    style.pen.align = meaning_of<Pen::Align>(
        align, {{"left", left}, {"center", centre}, {"centre", centre}, {"right", right}, {"spread", spread}},
        stanza);
  }
}

std::uint32_t colour_of(const std::string& text, const Stanza& stanza) {
  std::uint32_t colour = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the very end, which rejects "#12G456", where it stops at the G. "#FF8000"
  // gives 0xFF8000.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, colour, 16).ptr != end) {
    throw stanza.failure("color 必須寫成 \"#RRGGBB\"");
  }
  return colour;
}

void read_pen(Pen& pen, const Stanza& stanza) {
  using enum Pen::Level;
  pen.font = stanza.text("font").value_or(pen.font);
  pen.size = stanza.length("size").value_or(pen.size);
  pen.bold = stanza.flag("bold").value_or(pen.bold);
  pen.wrap = stanza.flag("wrap").value_or(pen.wrap);
  pen.vertical = stanza.flag("vertical").value_or(pen.vertical);
  pen.rule = stanza.length("rule").value_or(pen.rule);
  pen.dashed = stanza.flag("dashed").value_or(pen.dashed);
  pen.shaded = stanza.flag("shaded").value_or(pen.shaded);
  if (const auto colour = stanza.text("color")) pen.colour = colour_of(*colour, stanza);
  if (const auto level = stanza.text("valign")) {
    pen.level =
        meaning_of<Pen::Level>(*level, {{"top", top}, {"middle", middle}, {"bottom", bottom}}, stanza);
  }
}

}  // namespace

Style Style::with(const Stanza& stanza) const {
  Style style = *this;
  read_pen(style.pen, stanza);
  if (stanza.find("columns")) {
    style.columns = stanza.lengths("columns", 0, 200);
    // Inherited letters belong to the old columns. This has to come before `align` is read, or the
    // stanza's own letters would be lost.
    style.column_aligns.clear();
  }
  if (const auto align = stanza.text("align")) read_align(*align, style, stanza);
  if (const auto wanted = stanza.flag("border")) style.border = wanted;
  // Conditions add up from stanza to stanza, whereas a new `border` replaces the old one.
  if (const auto condition = stanza.text("when")) style.conditions.push_back(*condition);
  style.row_height = stanza.length("row_height").value_or(row_height);
  style.preprinted = stanza.flag("preprinted").value_or(preprinted);
  return style;
}

}  // namespace ostrel
