/*
 * Builds the table of cell styles from a template's Styles element with pugixml. The constructor
 * goes through the Style elements in order; each starts as a copy of its parent, or of the base
 * style if it names none, and read_style lays its own elements over that copy. Parents are looked
 * up among the styles read so far, so a parent has to stand before its children. Afterwards of()
 * finds styles by ID and hands out shared pointers, so cells with the same StyleID share one
 * CellStyle. An undefined ID other than "Default" throws Unreadable.
 */
#include "platform/sheet/template_styles.h"

#include <algorithm>
#include <charconv>

#include "platform/sheet/input.h"

namespace ostrel {
namespace {

template <class T>
T chosen(pugi::xml_attribute word, std::initializer_list<std::pair<std::string_view, T>> choices,
         T otherwise) {
  // A missing attribute has an empty value and so falls to otherwise, as do words not listed.
  // Upper and lower case differ.
  const auto found = std::ranges::find(choices, word.value(), &std::pair<std::string_view, T>::first);
  return found == choices.end() ? otherwise : found->second;
}

CellStyle::Colour colour_of(pugi::xml_node element) {
  const std::string_view code = element.attribute("Color").value();
  std::uint32_t colour = 0;
  // "#FF8000" passes and becomes 0xFF8000; a word such as "Automatic" leaves the colour unset.
  if (code.size() != 7 || !code.starts_with('#')) return std::nullopt;
  std::from_chars(code.data() + 1, code.data() + code.size(), colour, 16);
  return colour;
}

void read_font(pugi::xml_node font, CellStyle& style) {
  // The name alone falls back on the parent; a missing size becomes 10 and missing flags false.
  // Assigning a string from its own c_str() is allowed.
  style.font = font.attribute("FontName").as_string(style.font.c_str());
  style.size = std::clamp(font.attribute("Size").as_double(10), 1.0, 409.0);
  style.bold = font.attribute("Bold").as_bool();
  style.italic = font.attribute("Italic").as_bool();
  style.underlined = std::string_view(font.attribute("Underline").as_string("None")) != "None";
  style.colour = colour_of(font);
}

void read_alignment(pugi::xml_node alignment, CellStyle& style) {
  using Across = CellStyle::Across;
  using Down = CellStyle::Down;
  style.across = chosen(alignment.attribute("Horizontal"),
                        {{"Left", Across::left},
                         {"Center", Across::centre},
                         {"Right", Across::right},
                         {"Justify", Across::justified},
                         {"Distributed", Across::distributed},
                         {"CenterAcrossSelection", Across::centred_over_blanks}},
                        Across::general);
  style.down =
      chosen(alignment.attribute("Vertical"),
             {{"Top", Down::top}, {"Center", Down::centre}, {"Distributed", Down::centre}}, Down::bottom);
  style.indent = std::clamp(alignment.attribute("Indent").as_int(), 0, 15);
  // VerticalText wins over Rotate. Its 270 lies outside -90 to 90, so no angle can be mistaken for
  // it.
  style.rotation = alignment.attribute("VerticalText").as_bool()
                       ? CellStyle::stacked
                       : std::clamp(alignment.attribute("Rotate").as_int(), -90, 90);
  style.wraps = alignment.attribute("WrapText").as_bool();
  style.shrinks = alignment.attribute("ShrinkToFit").as_bool();
}

CellStyle::Border border_at(pugi::xml_node borders, const char* position) {
  using Line = CellStyle::Line;
  const pugi::xml_node border = borders.find_child_by_attribute("Position", position);
  // Tested first, since a missing LineStyle would otherwise fall through to dashed.
  if (!border.attribute("LineStyle")) return {};
  constexpr Line by_weight[] = {Line::hair, Line::thin, Line::medium, Line::thick};
  // Weight matters for continuous lines: 2 is medium, a missing one counts as 0 and is hair, 7 is
  // cut to 3 and is thick. Unlisted names such as "Dash" become dashed.
  return {chosen(border.attribute("LineStyle"),
                 {{"None", Line::none},
                  {"Continuous", by_weight[std::clamp(border.attribute("Weight").as_int(), 0, 3)]},
                  {"Dot", Line::dotted},
                  {"Double", Line::twofold}},
                 Line::dashed),
          colour_of(border)};
}

void read_borders(pugi::xml_node borders, CellStyle& style) {
  style.left = border_at(borders, "Left");
  style.top = border_at(borders, "Top");
  style.right = border_at(borders, "Right");
  style.bottom = border_at(borders, "Bottom");
  style.falling = border_at(borders, "DiagonalLeft");
  style.rising = border_at(borders, "DiagonalRight");
}

std::string number_format(pugi::xml_attribute format) {
  // Named formats become patterns; others, such as "0.0", pass through as they are. Building the
  // string from .data() relies on a closing zero, which literals and pugixml values both have.
  return chosen<std::string_view>(format,
                                  {{"General", ""},
                                   {"General Number", ""},
                                   {"Fixed", "0.00"},
                                   {"Standard", "#,##0.00"},
                                   {"Currency", "\"$\"#,##0.00"},
                                   {"Percent", "0.00%"},
                                   {"Scientific", "0.00E+00"},
                                   {"General Date", "yyyy/m/d h:mm"},
                                   {"Short Date", "yyyy/m/d"},
                                   {"Medium Date", "d-mmm-yy"},
                                   {"Long Date", "yyyy\"年\"m\"月\"d\"日\""},
                                   {"Short Time", "h:mm"},
                                   {"Medium Time", "h:mm AM/PM"},
                                   {"Long Time", "h:mm:ss"}},
                                  format.value())
      .data();
}

/// Each element that is present replaces all that the parent style says on its subject.
CellStyle read_style(pugi::xml_node element, CellStyle style) {
  if (const auto font = element.child("Font")) read_font(font, style);
  if (const auto alignment = element.child("Alignment")) read_alignment(alignment, style);
  if (const auto borders = element.child("Borders")) read_borders(borders, style);
  // An Interior without a usable Color clears the parent's fill.
  if (const auto interior = element.child("Interior")) style.fill = colour_of(interior);
  if (const auto format = element.child("NumberFormat"))
    style.number_format = number_format(format.attribute("Format"));
  if (const auto protection = element.child("Protection"))
    style.locked = protection.attribute("Protected").as_bool(true);
  return style;
}

}  // namespace

TemplateStyles::TemplateStyles(pugi::xml_node styles) {
  constexpr std::size_t max_styles = 64'000;
  constexpr std::size_t max_text = 255;
  for (const pugi::xml_node element : styles.children("Style")) {
    const std::string id = element.attribute("ID").value();
    const pugi::xml_attribute parent = element.attribute("Parent");
    const auto style =
        std::make_shared<CellStyle>(read_style(element, parent ? *named(parent.value()) : *base_));
    // The two texts share 255 bytes: a font name of 30 leaves 225 for the number format.
    if (styles_.size() == max_styles || style->font.size() + style->number_format.size() > max_text)
      throw too_large;
    styles_[id] = style;
    // Styles without a parent that come after "Default" start from it; those before it start from
    // a plain CellStyle.
    if (id == "Default") base_ = style;
  }
}

SharedStyle TemplateStyles::of(pugi::xml_node element) const {
  const pugi::xml_attribute id = element.attribute("StyleID");
  // Null rather than the base style, so that a cell can still take its look from its row or
  // column.
  return id ? named(id.value()) : nullptr;
}

const SharedStyle& TemplateStyles::named(const std::string& id) const {
  if (const auto found = styles_.find(id); found != styles_.end()) return found->second;
  // A template may refer to "Default" without defining it; base_ is then the plain CellStyle.
  if (id == "Default") return base_;
  throw Unreadable{fmt::format("樣式 {} 沒有定義", id)};
}

}  // namespace ostrel
