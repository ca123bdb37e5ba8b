/*
 * Turns a band's stanza into a flat list of elements with absolute positions. `read_band` treats
 * the band itself as an item at depth 0; `item` works out its area and repeats, and `content`
 * draws what it holds and calls back into `item` for blocks and nested items. Each drawing step
 * returns the bottom it reached, which is where the next one starts. Tables are first gathered in
 * a `Grid`, since a later cell may still enlarge an earlier one. What is drawn ends up in
 * `BandReader::add`, which decides whether it is kept.
 */
#include "platform/print/band_reader.h"

#include <algorithm>
#include <numeric>

#include "platform/text/text.h"

namespace ostrel {
namespace {

constexpr std::string_view item_keys = " at gap text barcode line box table items use step ";
constexpr std::string_view repeat_keys = " repeat each from ";
// A text of 2 lines in 10 point thus takes 2 * 10 * 0.53 = 10.6 mm, unless the row height is more.
constexpr double millimetres_per_line_and_point = 0.53, cell_padding = 0.8;
constexpr int deepest = 16, most_items = 100'000;

struct Cell {
  Area area;
  Style style;
  std::string text;
};

// There is one cell more than there are bars, so "a | b |" gives "a", "b" and an empty third, and
// an empty line gives one empty cell.
std::vector<std::string> split_cells(std::string_view line) {
  std::vector<std::string> cells;
  while (true) {
    const std::size_t bar = line.find('|');
    cells.emplace_back(trim(line.substr(0, bar)));
    if (bar == std::string_view::npos) return cells;
    line.remove_prefix(bar + 1);
  }
}

/// Columns of width 0, or all if none is given, share what the others leave. A lone cell spans them all.
std::vector<double> widths_of(std::vector<double> columns, std::size_t cells, double width) {
  // A lone cell under fixed columns of 30 and 50 becomes 80 wide, even in a frame of 100, so that
  // it lines up with the rows around it. If one of the columns is 0, they fill the frame together,
  // and so does the cell.
  if (columns.empty() || (cells == 1 && columns.size() > 1)) {
    const bool fixed = !columns.empty() && std::ranges::count(columns, 0.0) == 0;
    if (fixed) width = std::reduce(columns.begin(), columns.end());
    columns.assign(cells, 0);
  }
  const double left = width - std::reduce(columns.begin(), columns.end());
  // With columns 20, 0, 0 in a width of 100, the two zeros become 40 each. The 1 keeps the
  // division defined when no column is 0.
  std::ranges::replace(columns, 0.0, left / std::max<double>(1, std::ranges::count(columns, 0.0)));
  return columns;
}

/// The styles of a stanza's repeats; one when it has none.
std::vector<Style> repeats_of(const Stanza& stanza, const Style& outer) {
  std::vector<Style> styles(stanza.count("repeat").value_or(1), outer.with(stanza));
  // Without either key, the list and number that `with` gave are left as they are. Otherwise both
  // are set anew: `repeat` 3 with `from` 5 gives the numbers 5, 6 and 7, and a `repeat` without
  // `each` has an empty list.
  if (!stanza.find("repeat") && !stanza.find("each")) return styles;
  for (int number = stanza.count("from").value_or(1); Style & style : styles) {
    style.list = stanza.text("each").value_or("");
    style.number = number++;
  }
  return styles;
}

/// Collects the cells of a table, joining "<" to the cell on its left and "^" to the one above.
class Grid {
 public:
  // The frame's x and width hold for all rows, while its y moves down to where the next row
  // begins.
  explicit Grid(Area frame) : row_(frame) {}

  void add_row(std::string_view line, const Style& style, const toml::node& source) {
    const std::vector<std::string> texts = split_cells(line);
    const std::vector<double> widths = widths_of(style.columns, texts.size(), row_.width);
    if (widths.size() != texts.size()) {
      throw layout_failure(source.source(),
                           fmt::format("這一列有 {} 格，columns 卻有 {} 欄", texts.size(), widths.size()));
    }
    Area area{row_.x, row_.y, 0, style.row_height};
    // The step to the next column stands in the loop's header so that a joined cell, which leaves
    // by `continue`, moves on as well.
    for (std::size_t column = 0; column < texts.size(); area.x += widths[column++]) {
      area.width = widths[column];
      if (texts[column] == "<" || texts[column] == "^") {
        // `join` adds one hair to each coordinate, so the probe ends up one hair beyond the shared
        // edge, inside the neighbour, and one hair clear of the corner.
        join(area, texts[column] == "<" ? area.moved(-2 * hair, 0) : area.moved(0, -2 * hair), source);
        continue;
      }
      Cell& cell = cells.emplace_back(Cell{area, style, texts[column]});
      if (column < style.column_aligns.size()) cell.style.pen.align = style.column_aligns[column];
    }
    row_.y += style.row_height;
  }

  double bottom() const { return row_.y; }

  std::vector<Cell> cells;

 private:
  void join(const Area& area, const Area& probe, const toml::node& source) {
    const double x = probe.x + hair, y = probe.y + hair;
    const auto found = std::ranges::find_if(cells, [&](const Cell& cell) {
      return cell.area.x < x && x < cell.area.x + cell.area.width && cell.area.y < y &&
             y < cell.area.y + cell.area.height;
    });
    if (found == cells.end()) throw layout_failure(source.source(), "「<」或「^」旁沒有可合併的格子");
    // The cell found grows to cover this place too, and is found again by the next probe: in "a |
    // < | <" the second "<" lands in the already widened "a". `max` keeps a cell from shrinking,
    // so "^ | <" under "a | <" makes one block of two by two.
    found->area.width = std::max(found->area.width, area.x + area.width - found->area.x);
    found->area.height = std::max(found->area.height, area.y + area.height - found->area.y);
  }

  Area row_;
};

/// A `frame` is where an item's positions count from, and the width that it may fill. A length that
/// a function returns is the bottom of what it drew.
class BandReader {
 public:
  explicit BandReader(const std::optional<Stanza>& blocks) : blocks_(blocks) {}

  std::vector<Element> elements;

  /// An item that names no y of its own goes at `next_y`.
  double item(const Stanza& stanza, const Style& outer, const Area& frame, double next_y, int depth) {
    const std::vector<double> at = stanza.lengths("at", 1, 4), step = stanza.lengths("step", 2, 2);
    const double x = at.empty() ? 0 : at[0];
    // In a frame at x 10 that is 190 wide, an `at` of 30 alone gives x 40 and the remaining width
    // of 160. A height of 0 means that none was given, and the contents then choose their own. The
    // gap is added to a y of the item's own as well.
    Area area{frame.x + x, (at.size() > 1 ? frame.y + at[1] : next_y) + stanza.length("gap").value_or(0),
              at.size() > 2 ? at[2] : frame.width - x, at.size() > 3 ? at[3] : 0};
    double bottom = area.y;
    for (const Style& style : repeats_of(stanza, outer)) {
      // Each repeat counts, over the whole band. A block that uses itself goes one deeper each
      // time, so it ends here and not in a stack overflow.
      if (depth > deepest || ++items_ > most_items) throw stanza.failure("項目太多，或區塊引用了自己");
      bottom = std::max(bottom, content(stanza, style, area, depth));
      // Without a step, the next repeat starts at the lowest bottom so far. With one, it moves by
      // just that much, however tall the contents: a step of 60, 0 sets repeats side by side at x
      // 0, 60 and 120.
      area = step.empty() ? area.moved(0, bottom - area.y) : area.moved(step[0], step[1]);
    }
    return bottom;
  }

 private:
  /// A text, a table, a block and items follow each other downwards, inside a box if there is one.
  double content(const Stanza& stanza, const Style& style, const Area& area, int depth) {
    // Box and line take the area as it was given and do not move `y`, so the contents start at the
    // top of the box.
    if (stanza.flag("box").value_or(false)) shape(Mark::Kind::box, area, style);
    if (stanza.flag("line").value_or(false)) shape(Mark::Kind::line, area, style);
    double y = area.y;
    if (const auto words = stanza.text("text")) y = text(*words, style, area);
    if (const auto code = stanza.text("barcode"))
      y = barcode(*code, style, {area.x, y, area.width, area.height});
    y = table(stanza.list("table"), style, {area.x, y, area.width});
    if (const auto name = stanza.text("use")) y = inner_item(block(*name, stanza), style, area, y, depth);
    // Items with a y of their own count it from the top of the area, not from the end of the text
    // or table above. `max` keeps one placed higher up from pulling the following items upwards.
    for (const toml::node& each : stanza.list("items")) {
      y = std::max(y, inner_item(Stanza(each), style, area, y, depth));
    }
    return std::max(y, area.y + area.height);
  }

  double inner_item(const Stanza& stanza, const Style& style, const Area& frame, double next_y, int depth) {
    stanza.allow_only({item_keys, repeat_keys, Style::keys});
    return item(stanza, style, frame, next_y, depth + 1);
  }

  Stanza block(const std::string& name, const Stanza& user) const {
    if (!blocks_ || !blocks_->find(name)) throw user.failure(fmt::format("沒有 [blocks.{}]", name));
    return *blocks_->stanza(name);
  }

  double text(const std::string& words, const Style& style, Area area) {
    const auto lines = static_cast<double>(std::ranges::count(words, '\n') + 1);
    if (area.height == 0)
      area.height = std::max(style.row_height, lines * style.pen.size * millimetres_per_line_and_point);
    // Plain text has neither frame nor padding unless a border is asked for, so its left edge is
    // exactly the item's x.
    cell({area, style, words}, style.border.value_or(false), style.border.value_or(false));
    return area.y + area.height;
  }

  double barcode(const std::string& code, const Style& style, Area area) {
    if (area.height == 0) area.height = 2 * style.row_height;
    add({Mark::Kind::barcode, area, style.pen, code}, style);
    return area.y + area.height;
  }

  double table(const toml::array& rows, const Style& outer, const Area& frame) {
    Grid grid(frame);
    for (const toml::node& row : rows) {
      if (row.is_string()) {
        grid.add_row(row.ref<std::string>(), outer, row);
        continue;
      }
      const Stanza stanza(row);
      stanza.allow_only({" cells ", repeat_keys, Style::keys});
      for (const Style& style : repeats_of(stanza, outer))
        grid.add_row(stanza.text("cells").value_or(""), style, row);
    }
    // Cells are drawn only after the last row is in, when their joined sizes are final. Unlike
    // plain text, they have a border by default, and padding even without one.
    for (const Cell& each : grid.cells) cell(each, each.style.border.value_or(true), true);
    return grid.bottom();
  }

  void cell(Cell cell, bool border, bool padded) {
    // A shaded cell without a border still needs its box, for the shading; a rule of 0 takes the
    // line away from it.
    if (!border) cell.style.pen.rule = 0;
    if (border || cell.style.pen.shaded) shape(Mark::Kind::box, cell.area, cell.style);
    // The text moves in after the box is made, so the box keeps the cell's full width: a cell 20
    // wide leaves 18.4 for its text.
    if (padded)
      cell.area = {cell.area.x + cell_padding, cell.area.y, cell.area.width - 2 * cell_padding,
                   cell.area.height};
    if (!cell.text.empty()) add({Mark::Kind::text, cell.area, cell.style.pen, cell.text}, cell.style);
  }

  void shape(Mark::Kind kind, const Area& area, const Style& style) { add({kind, area, style.pen}, style); }

  void add(Mark mark, const Style& style) {
    // For a preprinted style, only marks whose text contains a "{" are kept. Boxes and lines have
    // no text, so they are dropped too.
    if (style.preprinted && mark.text.find('{') == std::string::npos) return;
    elements.push_back({std::move(mark), style.conditions, style.list, style.number});
  }

  // Held by reference: the caller's blocks must outlive the reader, which `read_band` ensures by
  // keeping it within the call.
  const std::optional<Stanza>& blocks_;
  int items_ = 0;
};

}  // namespace

Band read_band(const Stanza& stanza, const Style& style, double width, const std::optional<Stanza>& blocks,
               std::string_view own_keys) {
  stanza.allow_only({" height ", own_keys, item_keys, repeat_keys, Style::keys});
  BandReader reader(blocks);
  const double bottom = reader.item(stanza, style, {.width = width}, 0, 0);
  // A `height` in the stanza wins over the bottom reached, whether the contents are shorter or
  // taller.
  return {stanza.length("height").value_or(bottom), std::move(reader.elements)};
}

}  // namespace ostrel
