/*
 * Turns the marks of a page into painter calls, and records which characters were painted in which
 * font. The painter is scaled from device dots to fine units, so text is fitted and broken in
 * units that do not depend on the device; barcodes alone need the resolution, to land on whole
 * dots. A text goes through a font choice, then a fitting loop that settles size and line breaks,
 * then line by line onto the page. The record of characters uses the same font choice, so it must
 * see the same pages as the painting.
 */
#include "platform/print/form/painter.h"

#include <numeric>

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "platform/print/code39.h"
#include "platform/text/text.h"

namespace ostrel {
namespace {

// Text is measured in these fine units and then scaled, so that it breaks alike on every device.
constexpr double units_per_millimetre = 20;
// About 7.06 units to a point, so a 10 point text gets a pixel size of 71.
constexpr double units_per_point = units_per_millimetre * millimetres_per_inch / 72;
constexpr double line_pitch = 1.25;  // in font sizes, as is the next
// How far the baseline lies below the middle of a line, in font sizes.
constexpr double middle_to_baseline = 0.38;
const QColor shade(0xE8, 0xE8, 0xE8);

QRectF in_units(const Area& area) {
  constexpr double scale = units_per_millimetre;
  return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

// The families are tried in order, so a named font comes first and the serif ones stay behind it
// for characters that it lacks.
QFont font_of(const Pen& pen) {
  QStringList families{"PMingLiU", "Noto Serif CJK TC"};
  if (pen.font == "sans") {
    families = {"Microsoft JhengHei", "Noto Sans CJK TC"};
  } else if (pen.font == "kai") {
    families = QStringList{"DFKai-SB", "TW-Kai", "AR PL UKai TW"} + families;
  } else if (pen.font != "serif") {
    families.prepend(QString::fromStdString(pen.font));
  }
  QFont font;
  font.setFamilies(families);
  font.setBold(pen.bold);
  // Hinting would fit glyph widths to a device's dots, and lines could then break differently on
  // screen and paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Qt refuses a pixel size of zero or less, hence the least of 1.
  font.setPixelSize(std::max(1, qRound(pen.size * units_per_point)));
  return font;
}

// Splits by code point, so that a character outside the basic plane is not cut into its two
// surrogates.
QStringList characters_of(const QString& text) {
  QStringList characters;
  for (const char32_t each : text.toUcs4()) characters << QString::fromUcs4(&each, 1);
  return characters;
}

QStringList wrapped(const QString& paragraph, const QFont& font, double width) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // A line has no extent until its width is set, so this must come before its start and length
    // are read.
    line.setLineWidth(width);
    lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

/// A text broken into lines, in the largest font up to the pen's in which all of it fits.
struct Setting {
  QFont font;
  QStringList lines;

  Setting(const Mark& mark, const QSizeF& room) : font(font_of(mark.pen)) {
    const QString text = QString::fromStdString(mark.text).remove('\r');
    // Each round breaks the text anew, since a smaller font puts more on a line. The integer
    // division always takes off at least one: 71 becomes 67, then 63. At size 1 the text is
    // accepted whether it fits or not, which ends the loop.
    while (true) {
      lines.clear();
      for (const QString& paragraph : text.split('\n')) {
        lines << (mark.pen.vertical ? characters_of(paragraph)
                  : mark.pen.wrap   ? wrapped(paragraph, font, room.width())
                                    : QStringList{paragraph});
      }
      if (fits(room) || font.pixelSize() == 1) return;
      font.setPixelSize(font.pixelSize() * 19 / 20);
    }
  }

  double width_of(const QString& line) const { return QFontMetricsF(font).horizontalAdvance(line); }
  // The first line counts one font size and each further one the pitch, so three lines take 3.5
  // sizes.
  double height() const {
    return font.pixelSize() * (static_cast<double>(lines.size() - 1) * line_pitch + 1);
  }

  bool fits(const QSizeF& room) const {
    return height() <= room.height() && std::ranges::all_of(lines, [&](const QString& line) {
             // One unit, 0.05 mm, is allowed for rounding in the measured width.
             return width_of(line) <= room.width() + 1;
           });
  }
};

void draw_line_of_text(QPainter& painter, const Setting& setting, const QString& line, Pen::Align align,
                       const QRectF& area, double baseline) {
  const double spare = area.width() - setting.width_of(line);
  // A lone character cannot be spread and is centred instead, as the share of 0.5 covers both
  // cases.
  if (align != Pen::Align::spread || line.size() < 2) {
    const double share = align == Pen::Align::left ? 0 : align == Pen::Align::right ? 1 : 0.5;
    return painter.drawText(QPointF(area.left() + spare * share, baseline), line);
  }
  const QStringList characters = characters_of(line);
  // The spare width is shared among the gaps between characters: three of 70 units in an area of
  // 310 leave 100, so 50 goes into each of two gaps and the last character ends at the right edge.
  for (double x = area.left(); const QString& each : characters) {
    painter.drawText(QPointF(x, baseline), each);
    x += setting.width_of(each) + spare / static_cast<double>(characters.size() - 1);
  }
}

void draw_text(QPainter& painter, const Mark& mark) {
  // Text set against the top or bottom keeps further from the edge than centred text, which needs
  // the height more. Only the height is reduced, not the width.
  const double inset = mark.pen.level == Pen::Level::middle ? 0.2 : 0.8;
  const QRectF area =
      in_units({mark.area.x, mark.area.y + inset, mark.area.width, mark.area.height - 2 * inset});
  const Setting setting(mark, area.size());
  const double size = setting.font.pixelSize();
  const double share = mark.pen.level == Pen::Level::top ? 0 : mark.pen.level == Pen::Level::bottom ? 1 : 0.5;
  // The first baseline is 0.88 of the font size below the top of the block: half a size to the
  // line's middle, then on to the baseline. At size 50 that is 44 units.
  double baseline =
      area.top() + (area.height() - setting.height()) * share + size * (0.5 + middle_to_baseline);
  painter.setFont(setting.font);
  painter.setPen(QColor(mark.pen.colour));
  for (const QString& line : setting.lines) {
    draw_line_of_text(painter, setting, line, mark.pen.vertical ? Pen::Align::centre : mark.pen.align, area,
                      baseline);
    baseline += size * line_pitch;
  }
}

void draw_rules(QPainter& painter, const Mark& mark) {
  // Square caps run half a thickness past each end, so that lines meeting at a corner leave no
  // notch.
  painter.setPen(QPen(QColor(mark.pen.colour), mark.pen.rule * units_per_millimetre,
                      mark.pen.dashed ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QRectF area = in_units(mark.area);
  mark.kind == Mark::Kind::box ? painter.drawRect(area)
                               : painter.drawLine(area.topLeft(), area.bottomRight());
}

/// The narrow bar is a whole number of the device's dots and at least 0.19 mm, as wide as the area allows.
void draw_barcode(QPainter& painter, const Mark& mark, double dots_per_inch) {
  const std::vector<int> elements = code39_elements(trim(mark.text));
  if (elements.empty()) return;
  const double units_per_dot = units_per_millimetre * millimetres_per_inch / dots_per_inch;
  // Widths are counted in halves of a narrow bar, which keeps a wide bar of 2.5 an integer, 5. The
  // quiet zone is given in narrow bars and stands on both sides, hence four times.
  const int halves = std::accumulate(elements.begin(), elements.end(), 4 * code39_quiet_zone);
  const QRectF area = in_units(mark.area);
  // At 600 dots per inch 0.19 mm is 4.49 dots, which rounds up to 5. Taking off a hair first keeps
  // a quotient just above a whole number from costing a dot more.
  const double least = std::ceil(0.19 * units_per_millimetre / units_per_dot - hair);
  // The minimum wins over the area's width, since a bar is never drawn narrower than that.
  const double dots = std::max(least, std::floor(2 * area.width() / halves / units_per_dot));
  const double half = dots * units_per_dot / 2;
  // Edges fall on whole dots, so that a wide bar of two and a half narrow ones stays sharp.
  const auto on_dot = [&](double x) { return std::round(x / units_per_dot) * units_per_dot; };
  double x = area.left() + (area.width() - halves * half) / 2 + 2 * code39_quiet_zone * half;
  painter.save();
  // Smoothing would blur the edges that have just been put on whole dots.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (bool bar = true; const int width : elements) {
    if (bar)
      painter.fillRect(
          QRectF(QPointF(on_dot(x), area.top()), QPointF(on_dot(x + width * half), area.bottom())),
          QColor(mark.pen.colour));
    x += width * half;
    bar = !bar;
  }
  painter.restore();
}

}  // namespace

void paint(QPainter& painter, const Page& page, double dots_per_inch) {
  painter.save();
  const double scale = dots_per_inch / millimetres_per_inch / units_per_millimetre;
  painter.scale(scale, scale);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Shading goes down before everything else, so that a shaded box cannot cover the text or lines
  // of a mark listed ahead of it.
  for (const Mark& mark : page.marks) {
    if (mark.kind == Mark::Kind::box && mark.pen.shaded) painter.fillRect(in_units(mark.area), shade);
  }
  for (const Mark& mark : page.marks) {
    if (mark.kind == Mark::Kind::barcode) {
      draw_barcode(painter, mark, dots_per_inch);
    } else if (mark.kind != Mark::Kind::text) {
      // Qt draws a pen of width 0 as a line one dot thick, so a rule of 0 has to be skipped. A
      // shaded box can thus go without an outline.
      if (mark.pen.rule > 0) draw_rules(painter, mark);
    } else if (!mark.text.empty()) {
      draw_text(painter, mark);
    }
  }
  painter.restore();
}

void PaintedCharacters::add(const Page& page) {
  for (const Mark& mark : page.marks) {
    if (mark.kind != Mark::Kind::text || mark.text.empty()) continue;
    QFont font = font_of(mark.pen);
    // With one common size, texts that differ only in size share an entry and the font's glyphs
    // are looked up once.
    font.setPixelSize(100);  // a font's glyphs are the same at every size
    auto in_font = std::ranges::find(fonts_, font, &std::pair<QFont, std::set<char32_t>>::first);
    if (in_font == fonts_.end()) in_font = fonts_.insert(in_font, {font, {}});
    for (const char32_t each : QString::fromStdString(mark.text).toUcs4()) in_font->second.insert(each);
  }
}

/// The PDF names a glyph by the lowest character of the basic plane that the font draws with it.
StandIns PaintedCharacters::stand_ins() const {
  // Only the basic plane is looked up. Surrogates stay null in the table, as they are no
  // characters by themselves.
  constexpr int plane = 0x10000;
  std::vector<QChar> characters(plane);
  for (int code = 0; code < plane; ++code)
    if (!QChar::isSurrogate(static_cast<char32_t>(code))) characters[code] = QChar(code);
  std::set<char32_t> painted;
  for (const auto& [font, in_font] : fonts_) painted.insert(in_font.begin(), in_font.end());
  StandIns stand_ins;
  for (const auto& [font, in_font] : fonts_) {
    const QRawFont raw = QRawFont::fromFont(font);
    std::vector<quint32> glyphs(plane);
    int count = plane;
    if (!raw.glyphIndexesForChars(characters.data(), plane, glyphs.data(), &count)) continue;
    std::map<quint32, char32_t> lowest;
    // Codes rise, and try_emplace keeps the first entry, so each glyph ends up with its lowest
    // character. Glyph 0 is the font's sign for a missing character and says nothing.
    for (int code = 1; code < count; ++code)
      if (glyphs[code] != 0) lowest.try_emplace(glyphs[code], code);
    for (const char32_t each : in_font) {
      if (each >= static_cast<char32_t>(count) || glyphs[each] == 0) continue;
      const char32_t named = lowest.at(glyphs[each]);
      if (named != each && !painted.contains(named)) stand_ins.try_emplace(named, each);
    }
  }
  return stand_ins;
}

}  // namespace ostrel
