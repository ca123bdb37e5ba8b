#pragma once

#include <set>
#include <utility>
#include <vector>

#include <QFont>

#include "platform/print/page.h"
#include "platform/print/pdf_text.h"

class QPainter;

namespace ostrel {

constexpr double millimetres_per_inch = 25.4;

/// Draws alike on screen, paper and PDF, with the paper's corner at the painter's origin.
void paint(QPainter& painter, const Page& page, double dots_per_inch);

/// The characters of the pages painted, in each font, for a PDF's text to name as they were printed.
class PaintedCharacters {
 public:
  void add(const Page& page);
  /// The characters that the fonts' glyphs of those painted lead a PDF to name in their place, where no
  /// page printed the stand-in itself.
  StandIns stand_ins() const;

 private:
  std::vector<std::pair<QFont, std::set<char32_t>>> fonts_;
};

}  // namespace ostrel
