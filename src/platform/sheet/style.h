#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ostrel {

/// How a cell looks.
struct CellStyle {
  using Colour = std::optional<std::uint32_t>;  ///< 0xRRGGBB
  enum class Across { general, left, centre, right, justified, distributed, centred_over_blanks };
  enum class Down { bottom, centre, top };
  enum class Line { none, hair, thin, medium, thick, dotted, dashed, twofold };
  struct Border {
    Line line = Line::none;
    Colour colour;
    friend auto operator<=>(const Border&, const Border&) = default;
  };
  /// The rotation that stands upright characters one under another.
  static constexpr int stacked = 270;

  std::string font = "新細明體";
  double size = 12;
  bool bold = false;
  bool italic = false;
  bool underlined = false;
  Colour colour;
  Colour fill;
  Across across = Across::general;
  Down down = Down::bottom;
  int indent = 0;
  int rotation = 0;
  bool wraps = false;
  bool shrinks = false;
  Border left, top, right, bottom;
  Border falling, rising;     ///< the diagonals
  std::string number_format;  ///< such as "0.0"; empty for the general format
  bool locked = true;

  friend auto operator<=>(const CellStyle&, const CellStyle&) = default;
};

/// Many cells share one style. Null is "none of its own".
using SharedStyle = std::shared_ptr<const CellStyle>;

/// How a sheet prints. Lengths are inches, as workbook files keep them.
struct PageSetup {
  /// The numbers that workbook files give them; a template may name others.
  enum Paper { a3 = 8, a4 = 9, a5 = 11, b4 = 12, b5 = 13 };
  struct Fit {
    int wide = 1;
    int tall = 0;  ///< 0: as many pages as it takes
  };

  int paper = a4;
  bool landscape = false;
  double left = 0.6, right = 0.6, top = 0.7, bottom = 0.7;
  double header_margin = 0.3, footer_margin = 0.3;
  std::string header, footer;  ///< with the usual codes: &L, &C, &R, &P, &N
  bool centred_across = false;
  bool centred_down = false;
  bool prints_grid = false;
  std::optional<Fit> fit;
  int scale = 100;
  int first_title_row = 0, last_title_row = 0;  ///< repeated on every page; 0 for none
  int first_title_column = 0, last_title_column = 0;
};

/// How a sheet shows on the screen.
struct SheetView {
  int frozen_rows = 0;
  int frozen_columns = 0;
  bool grid = true;
  bool zeros = true;
  bool hidden = false;
  bool protects_cells = false;  ///< locked cells refuse typing; there is no password
};

}  // namespace ostrel
