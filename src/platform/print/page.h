#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace ostrel {

/// Lengths that differ by less than this many millimetres are equal.
constexpr double hair = 0.01;

/// In millimetres, from the top left. A line runs from one corner to the opposite one.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;

  Area moved(double right, double down) const { return {x + right, y + down, width, height}; }
};

struct Pen {
  enum class Align { left, centre, right, spread };
  enum class Level { top, middle, bottom };

  std::string font = "serif";
  double size = 10;  ///< points; a text that does not fit its area is set smaller
  bool bold = false;
  bool wrap = false;
  bool vertical = false;
  Align align = Align::left;
  Level level = Level::middle;
  std::uint32_t colour = 0;  ///< 0xRRGGBB
  double rule = 0.2;         ///< thickness of lines, in millimetres
  bool dashed = false;
  bool shaded = false;
};

/// One thing put on paper. A barcode is its text in Code 39, drawn as filled bars across its area.
struct Mark {
  enum class Kind { text, line, box, barcode };

  Kind kind = Kind::text;
  Area area;
  Pen pen;
  std::string text;
};

struct Page {
  std::vector<Mark> marks;
  /// The names that the layout asked for and nothing supplied. They print blank.
  std::set<std::string> unknown_names;
};

}  // namespace ostrel
