/*
 * Turns cell styles into the numbers by which cells refer to their formats, and writes the lists
 * behind those numbers as one XML part. A style is looked up by address, then by value; a new one
 * is split into number format, font, fill and border, equal pieces share a number, and an xf
 * element that joins them is appended. Fonts, fills, borders and formats are numbered by position,
 * so entries are added at the end and stay put. part() writes what has been gathered so far, so it
 * must follow the last request for a number.
 */
#include "platform/sheet/xlsx_styles.h"

#include <fmt/format.h>

#include "platform/sheet/serial_date.h"
#include "platform/sheet/xml_out.h"

namespace ostrel {
namespace {

constexpr int first_own_number_format = 164;  // those below are built into every spreadsheet program
constexpr int big5_charset = 136;             // guides the choice of a stand-in for a missing font

// Drops the top byte of the colour and writes full opacity in its place: 0x1A2B3C becomes
// "FF1A2B3C".
std::string rgb(std::uint32_t colour) {
  return fmt::format("FF{:06X}", colour & 0xFFFFFF);
}

std::string font_of(const CellStyle& style) {
  XmlOut out;
  out.raw("<font>");
  if (style.bold) out.raw("<b/>");
  if (style.italic) out.raw("<i/>");
  if (style.underlined) out.raw("<u/>");
  out.raw("<sz").attribute("val", style.size).raw("/>");
  if (style.colour) out.raw("<color").attribute("rgb", rgb(*style.colour)).raw("/>");
  out.raw("<name").attribute("val", style.font).raw("/>");
  out.raw(R"(<family val="2"/>)").raw("<charset").attribute("val", big5_charset).raw("/></font>");
  return std::move(out.str());
}

// Needs a style with a fill colour; of() checks that first. In a solid pattern the foreground
// colour is the one that covers the cell.
std::string fill_of(const CellStyle& style) {
  return fmt::format(R"(<fill><patternFill patternType="solid"><fgColor rgb="{}"/><bgColor indexed="64"/>)"
                     "</patternFill></fill>",
                     rgb(*style.fill));
}

void put_side(XmlOut& out, std::string_view side, const CellStyle::Border& border) {
  // Indexed by the value of Line, so the order here has to follow that enum.
  constexpr std::string_view names[] = {"", "hair", "thin", "medium", "thick", "dotted", "dashed", "double"};
  out.raw('<').raw(side);
  // A side without a line still gets its empty element. A style with no lines thus yields the same
  // text as the border pooled in the constructor, and so number 0.
  if (border.line == CellStyle::Line::none) {
    out.raw("/>");
    return;
  }
  out.attribute("style", names[static_cast<int>(border.line)]).raw('>');
  if (border.colour) {
    out.raw("<color").attribute("rgb", rgb(*border.colour)).raw("/>");
  } else {
    out.raw(R"(<color auto="1"/>)");
  }
  out.raw("</").raw(side).raw('>');
}

std::string border_of(const CellStyle& style) {
  const bool falls = style.falling.line != CellStyle::Line::none;
  const bool rises = style.rising.line != CellStyle::Line::none;
  XmlOut out;
  out.raw("<border");
  if (rises) out.raw(R"( diagonalUp="1")");
  if (falls) out.raw(R"( diagonalDown="1")");
  out.raw('>');
  put_side(out, "left", style.left);
  put_side(out, "right", style.right);
  put_side(out, "top", style.top);
  put_side(out, "bottom", style.bottom);
  // The file has one diagonal element for both directions, so a cell crossed both ways takes the
  // line and colour of the falling one.
  put_side(out, "diagonal", falls ? style.falling : style.rising);
  out.raw("</border>");
  return std::move(out.str());
}

/// The file counts a rotation from 0 to 90 upward and from 91 to 180 downward; 255 stacks the characters.
int rotation_in_file(int rotation) {
  if (rotation == CellStyle::stacked) return 255;
  // -30 becomes 90 + 30 = 120 and -90 becomes 180, while 45 stays 45.
  return rotation < 0 ? 90 - rotation : rotation;
}

std::string alignment_of(const CellStyle& style) {
  constexpr std::string_view across[] = {"",        "left",        "center",          "right",
                                         "justify", "distributed", "centerContinuous"};
  constexpr std::string_view down[] = {"", "center", "top"};
  XmlOut out;
  // General across and bottom down are what a reader assumes when the attribute is absent, so
  // neither is written.
  if (style.across != CellStyle::Across::general)
    out.attribute("horizontal", across[static_cast<int>(style.across)]);
  if (style.down != CellStyle::Down::bottom) out.attribute("vertical", down[static_cast<int>(style.down)]);
  if (style.rotation != 0) out.attribute("textRotation", rotation_in_file(style.rotation));
  if (style.wraps) out.raw(R"( wrapText="1")");
  if (style.indent > 0) out.attribute("indent", style.indent);
  if (style.shrinks) out.raw(R"( shrinkToFit="1")");
  // Empty when nothing differs from the defaults, which tells of() to leave out applyAlignment
  // too.
  return out.str().empty() ? std::string() : "<alignment" + out.str() + "/>";
}

bool is_general(const std::string& code) {
  return code.empty() || code == "General";
}

}  // namespace

int XlsxStyles::Pool::of(std::string xml) {
  const auto [found, added] = numbers.try_emplace(std::move(xml), static_cast<int>(items.size()));
  // Points at the key inside the map, whose nodes do not move as it grows. The map sorts by text,
  // so this list is what keeps the order of the numbers.
  if (added) items.push_back(&found->first);
  return found->second;
}

XlsxStyles::XlsxStyles() {
  // What the file's default format looks like sets the unit of its column widths: keep it.
  fonts_.of(R"(<font><sz val="11"/><name val="Calibri"/><family val="2"/></font>)");
  // Spreadsheet programs reserve fills 0 and 1 for these two patterns, so the first fill of a
  // style gets number 2.
  fills_.of(R"(<fill><patternFill patternType="none"/></fill>)");
  fills_.of(R"(<fill><patternFill patternType="gray125"/></fill>)");
  borders_.of("<border><left/><right/><top/><bottom/><diagonal/></border>");
  // Not entered in by_value_, so the first style asked for gets number 1 even if it looks like the
  // default.
  formats_.push_back(R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)");
}

int XlsxStyles::of(const SharedStyle& style) {
  // The address stands for the style, so a style must stay alive and unchanged as long as this
  // object is in use. The 0 is a placeholder until the number is known.
  const auto [found, added] = by_address_.try_emplace(style.get(), 0);
  if (added) found->second = of(*style);
  return found->second;
}

int XlsxStyles::of_date(const SharedStyle& style) {
  if (is_date_format(style->number_format)) return of(style);
  // Kept apart from by_address_ because one style may serve both dates and other values, and then
  // needs two numbers.
  const auto [found, added] = dates_by_address_.try_emplace(style.get(), 0);
  if (added) {
    // Works on a copy, as other cells share the style. Equal copies still meet in by_value_ and
    // get one number.
    CellStyle dated = *style;
    dated.number_format = "[$-404]e/mm/dd";
    found->second = of(dated);
  }
  return found->second;
}

int XlsxStyles::number_format_of(const std::string& code) {
  if (is_general(code)) return 0;
  const auto [found, added] =
      number_formats_.try_emplace(code, first_own_number_format + static_cast<int>(number_formats_.size()));
  return found->second;
}

int XlsxStyles::of(const CellStyle& style) {
  // Reserves the position that the push_back below fills: with just the default present, the new
  // style gets 1 and its xf lands at index 1. Nothing in between may add to formats_.
  const auto [found, added] = by_value_.try_emplace(style, static_cast<int>(formats_.size()));
  if (!added) return found->second;
  const int number_format = number_format_of(style.number_format);
  const int font = fonts_.of(font_of(style));
  const int fill = style.fill ? fills_.of(fill_of(style)) : 0;
  const int border = borders_.of(border_of(style));
  const std::string alignment = alignment_of(style);
  XmlOut out;
  out.raw("<xf").attribute("numFmtId", number_format).attribute("fontId", font).attribute("fillId", fill);
  // font_of() writes a charset, which the default font lacks, so the font is never number 0 and
  // applyFont needs no test.
  out.attribute("borderId", border).raw(R"( xfId="0" applyFont="1")");
  if (number_format) out.raw(R"( applyNumberFormat="1")");
  if (fill) out.raw(R"( applyFill="1")");
  if (border) out.raw(R"( applyBorder="1")");
  if (!alignment.empty()) out.raw(R"( applyAlignment="1")");
  // Cells are locked unless the file says otherwise, so protection is written for unlocked ones
  // alone.
  if (!style.locked) out.raw(R"( applyProtection="1")");
  out.raw('>').raw(alignment);
  if (!style.locked) out.raw(R"(<protection locked="0"/>)");
  out.raw("</xf>");
  formats_.push_back(std::move(out.str()));
  return found->second;
}

std::string XlsxStyles::part() const {
  XmlOut out = xml_part();
  out.raw(R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)");
  if (!number_formats_.empty()) {
    out.raw("<numFmts").attribute("count", std::ssize(number_formats_)).raw('>');
    // Comes out sorted by code, not by number, which does no harm because each entry carries its
    // own numFmtId.
    for (const auto& [code, number] : number_formats_)
      out.raw("<numFmt").attribute("numFmtId", number).attribute("formatCode", code).raw("/>");
    out.raw("</numFmts>");
  }
  const auto put = [&out](std::string_view name, const auto& items) {
    out.raw('<').raw(name).attribute("count", std::ssize(items)).raw('>');
    // These entries carry no number of their own; a reader counts them, so they must be written in
    // the order of items.
    for (const auto& item : items) out.raw(*item);
    out.raw("</").raw(name).raw('>');
  };
  put("fonts", fonts_.items);
  put("fills", fills_.items);
  put("borders", borders_.items);
  // The single base format that the xfId="0" of the cell formats and of the "Normal" style refers
  // to.
  out.raw(R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)");
  out.raw("<cellXfs").attribute("count", std::ssize(formats_)).raw('>');
  for (const std::string& format : formats_) out.raw(format);
  out.raw("</cellXfs>");
  out.raw(R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)");
  out.raw(R"(<dxfs count="0"/><tableStyles count="0"/></styleSheet>)");
  return std::move(out.str());
}

}  // namespace ostrel
