/*
 * Writes one Sheet as the worksheet part of an .xlsx file, and the shared strings as a part of
 * their own. SheetPart::write appends the elements one after another to out_, asking styles_ and
 * strings_ for the numbers that cells quote in place of styles and texts. Both are shared with the
 * caller, so sheets written with the same two agree on the numbers. SharedStrings::part has to
 * come after the last sheet, as writing a sheet may add texts. A text over the file's limits ends
 * the writing with RefusedByFile.
 */
#include "platform/sheet/xlsx_sheet.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/sheet/formula.h"
#include "platform/sheet/serial_date.h"
#include "platform/sheet/xml_out.h"

namespace ostrel {
namespace {

constexpr double default_width = 8.43, default_height = 15;  // of the file's default font
constexpr std::size_t longest_text = 32'767, longest_heading = 255;

/// Characters, not bytes, count against the file's limits.
std::size_t characters_in(std::string_view text) {
  // In UTF-8 the bytes after a character's first look like 10xxxxxx and are left out: "商一" has six
  // bytes and counts as two.
  return std::ranges::count_if(text,
                               [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

void check_length(std::string_view text, std::size_t longest, std::string_view what) {
  // A text never has more characters than bytes, so the cheap test on bytes spares most texts the
  // count.
  if (text.size() > longest && characters_in(text) > longest)
    throw RefusedByFile{fmt::format("{}超過 {} 字", what, longest)};
}

/// A width in digits of the default font as the file keeps it: whole pixels, and five of padding.
double width_in_file(double width) {
  constexpr double digit = 7, padding = 5;
  if (width <= 0) return 0;
  // The default 8.43 gives 59 pixels and 5 of padding; 64 / 7 cut down to 256ths is 9.140625.
  // Below one digit the padding shrinks along with the width, and both formulas meet at 12 pixels
  // for a width of 1.
  const double pixels = width < 1 ? static_cast<int>(width * (digit + padding) + 0.5)
                                  : static_cast<int>(width * digit + 0.5) + padding;
  return static_cast<int>(pixels / digit * 256) / 256.0;
}

/// The blank cells that a merge gives the style of its first cell, by row and column.
using MergeFills = std::map<int, std::map<int, int>>;

// Serves for one sheet and one call of write, which moves the finished text out of out_.
class SheetPart {
 public:
  SheetPart(const Sheet& sheet, XlsxStyles& styles, SharedStrings& strings)
      : sheet_(sheet), styles_(styles), strings_(strings), out_(xml_part()) {}

  std::string write(bool selected) {
    // The format fixes the order of the elements from here to the end of write. An element out of
    // its place makes the file invalid, so a new one must go where the schema has it.
    out_.raw(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
             R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)");
    if (sheet_.page.fit) out_.raw(R"(<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>)");
    // Worked out before anything that needs it: the dimension comes ahead of the rows, yet must
    // cover the blanks that merges add.
    const MergeFills fills = merge_fills();
    write_dimension(fills);
    write_view(selected);
    write_row_height();
    write_columns();
    write_rows(fills);
    if (sheet_.view.protects_cells) out_.raw(R"(<sheetProtection sheet="1" objects="1" scenarios="1"/>)");
    write_merges();
    write_page();
    write_breaks();
    // Digits stored as text, such as codes with leading zeros, would otherwise be flagged as
    // errors across the sheet.
    out_.raw(
        R"(<ignoredErrors><ignoredError sqref="A1:XFD1048576" numberStoredAsText="1"/></ignoredErrors>)");
    out_.raw("</worksheet>");
    return std::move(out_.str());
  }

 private:
  /// The corners of the cells, or of the rows when no row has cells.
  void write_dimension(const MergeFills& fills) {
    // Starts inside out, with the first corner at the far end and the last at 0, so that the first
    // call of take sets all four.
    CellRange used{max_sheet_rows, max_sheet_columns, 0, 0};
    const auto take = [&used](int row, int first_column, int last_column) {
      used.first_row = std::min(used.first_row, row);
      used.last_row = std::max(used.last_row, row);
      used.first_column = std::min(used.first_column, first_column);
      used.last_column = std::max(used.last_column, last_column);
    };
    for (const auto& [number, row] : sheet_.rows()) {
      // The cells are in column order, so the first and the last give the row's extent.
      if (!row.cells.empty()) take(number, row.cells.begin()->first, row.cells.rbegin()->first);
    }
    for (const auto& [number, columns] : fills) take(number, columns.begin()->first, columns.rbegin()->first);
    std::string corners = "A1";
    // A last row of 0 means that neither cells nor merges were found, and "A1" stands.
    if (used.last_row > 0) {
      corners = CellAddress{used.first_row, used.first_column}.name();
      if (used != CellRange{used.first_row, used.first_column})
        corners += ":" + CellAddress{used.last_row, used.last_column}.name();
    }
    out_.raw("<dimension").attribute("ref", corners).raw("/>");
  }

  void write_view(bool selected) {
    const SheetView& view = sheet_.view;
    out_.raw("<sheetViews><sheetView");
    // Attributes are written only where they differ from the format's defaults, here as in the
    // elements below.
    if (!view.grid) out_.raw(R"( showGridLines="0")");
    if (!view.zeros) out_.raw(R"( showZeros="0")");
    if (selected) out_.raw(R"( tabSelected="1")");
    out_.raw(R"( workbookViewId="0")");
    if (view.frozen_rows <= 0 && view.frozen_columns <= 0) {
      out_.raw("/></sheetViews>");
      return;
    }
    out_.raw('>');
    write_pane(view.frozen_rows, view.frozen_columns);
    out_.raw("</sheetView></sheetViews>");
  }

  void write_pane(int rows, int columns) {
    // The first cell that still scrolls. One frozen row gives A2 and the pane "bottomLeft"; one
    // row and two columns give C2 and "bottomRight".
    const std::string corner = CellAddress{rows + 1, columns + 1}.name();
    const std::string_view active = rows > 0 && columns > 0 ? "bottomRight"
                                    : rows > 0              ? "bottomLeft"
                                                            : "topRight";
    out_.raw("<pane");
    if (columns > 0) out_.attribute("xSplit", columns);
    if (rows > 0) out_.attribute("ySplit", rows);
    out_.attribute("topLeftCell", corner).attribute("activePane", active).raw(R"( state="frozen"/>)");
    // Frozen both ways, the view has four panes, and the two beside the active one get selections
    // too.
    if (rows > 0 && columns > 0) {
      out_.raw(R"(<selection pane="topRight"/><selection pane="bottomLeft"/>)");
    }
    out_.raw("<selection").attribute("pane", active).raw("/>");
  }

  void write_row_height() {
    out_.raw("<sheetFormatPr").attribute("defaultRowHeight", sheet_.base_height.value_or(default_height));
    if (sheet_.base_height) out_.raw(R"( customHeight="1")");
    out_.raw("/>");
  }

  void write_columns() {
    int last = sheet_.columns().empty() ? 0 : sheet_.columns().rbegin()->first;
    // A base width holds for the used columns that have no entry of their own, so the list must
    // reach the last of them.
    if (sheet_.base_width) last = std::max(last, sheet_.last_column());
    // An empty cols element is not valid, so none is written.
    if (last == 0) return;
    out_.raw("<cols>");
    for (int number = 1; number <= last; ++number) {
      const auto found = sheet_.columns().find(number);
      // A column in a gap of the map is written with default settings, so that the base width and
      // base style reach it.
      const Sheet::Column column = found == sheet_.columns().end() ? Sheet::Column{} : found->second;
      const double width = column.width.value_or(sheet_.base_width.value_or(default_width));
      out_.raw("<col").attribute("min", number).attribute("max", number);
      out_.attribute("width", width_in_file(width));
      out_.attribute("style", styles_.of(column.style ? column.style : sheet_.base_style));
      if (column.hidden) out_.raw(R"( hidden="1")");
      // Compares the width as asked for, since the converted one, 9.14 for 8.43, would never equal
      // the default.
      if (width != default_width) out_.raw(R"( customWidth="1")");
      out_.raw("/>");
    }
    out_.raw("</cols>");
  }

  MergeFills merge_fills() const {
    MergeFills fills;
    for (const CellRange& range : sheet_.merges()) {
      const auto row = sheet_.rows().find(range.first_row);
      // If the row of the first cell is not in the sheet there is no style to spread, and the
      // merge adds no blanks.
      if (row == sheet_.rows().end()) continue;
      const auto cell = row->second.cells.find(range.first_column);
      const int style = styles_.of(sheet_.style_of(
          row->second, range.first_column, cell == row->second.cells.end() ? nullptr : &cell->second));
      // The first cell is included. B2:C3 with style 5 puts a 5 at columns 2 and 3 of both rows 2
      // and 3; where the sheet has a cell of its own, write_row uses that instead.
      for (int number = range.first_row; number <= range.last_row; ++number) {
        for (int column = range.first_column; column <= range.last_column; ++column)
          fills[number][column] = style;
      }
    }
    return fills;
  }

  void write_rows(const MergeFills& fills) {
    out_.raw("<sheetData>");
    static const Sheet::Row no_row;
    static const std::map<int, int> no_fills;
    auto row = sheet_.rows().begin();
    auto filled = fills.begin();
    while (row != sheet_.rows().end() || filled != fills.end()) {
      // Walks two ordered maps as one. A map that is used up counts as one row past the last
      // possible, so the other one wins. With sheet rows 1 and 3 and fills in 3 and 4, the rows
      // come out as 1, 3, 4.
      const int number = std::min(row == sheet_.rows().end() ? max_sheet_rows + 1 : row->first,
                                  filled == fills.end() ? max_sheet_rows + 1 : filled->first);
      const bool modelled = row != sheet_.rows().end() && row->first == number;
      const bool merged = filled != fills.end() && filled->first == number;
      write_row(number, modelled ? row->second : no_row, merged ? filled->second : no_fills);
      if (modelled) ++row;
      if (merged) ++filled;
    }
    out_.raw("</sheetData>");
  }

  void write_row(int number, const Sheet::Row& row, const std::map<int, int>& fills) {
    const bool dressed = row.height || row.hidden || row.style;
    // A row with no cells, no fills and no settings is left out of the file.
    if (!dressed && row.cells.empty() && fills.empty()) return;
    char digits[16];
    // Turned into digits once, as all the cells of the row repeat it in their references.
    const std::string_view row_name(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    out_.raw(R"(<row r=")").raw(row_name).raw('"');
    if (row.style) out_.attribute("s", styles_.of(row.style)).raw(R"( customFormat="1")");
    if (row.height && *row.height != sheet_.base_height.value_or(default_height))
      out_.attribute("ht", *row.height).raw(R"( customHeight="1")");
    if (row.hidden) out_.raw(R"( hidden="1")");
    out_.raw('>');
    auto fill = fills.begin();
    for (const auto& [column, cell] : row.cells) {
      // Cells must stand in column order, so blanks are written as soon as a later cell comes up.
      // A merge over B to D with a cell in C gives blank B, cell C, blank D.
      for (; fill != fills.end() && fill->first < column; ++fill)
        write_blank(row_name, fill->first, fill->second);
      // The cell takes the place of its blank, or the column would appear twice.
      if (fill != fills.end() && fill->first == column) ++fill;
      write_cell(row_name, {number, column}, cell, sheet_.style_of(row, column, &cell));
    }
    for (; fill != fills.end(); ++fill) write_blank(row_name, fill->first, fill->second);
    out_.raw("</row>");
  }

  // Leaves the tag open, so that the caller can add a type or close it at once.
  void open_cell(std::string_view row_name, int column, int style) {
    std::array<char, 8> letters;
    out_.raw(R"(<c r=")")
        .raw(column_letters(column, letters))
        .raw(row_name)
        .raw(R"(" s=")")
        .number(static_cast<long long>(style))
        .raw('"');
  }

  void write_blank(std::string_view row_name, int column, int style) {
    open_cell(row_name, column, style);
    out_.raw("/>");
  }

  void write_cell(std::string_view row_name, CellAddress at, const Sheet::Cell& cell,
                  const SharedStyle& style) {
    const auto* truth = std::get_if<bool>(&cell.value);
    const auto* date = std::get_if<Date>(&cell.value);
    // A date for which serial_of has no number keeps this empty. It then gets the ordinary style
    // and is written as text further down.
    std::optional<double> number = date ? serial_of(*date) : std::nullopt;
    // Decided while number can come only from a date. Moved below the next line, it would give
    // plain numbers the date style.
    const int format = number ? styles_.of_date(style) : styles_.of(style);
    if (const auto* exact = std::get_if<Number>(&cell.value)) number = exact->to_double();
    if (!cell.formula.empty())
      return write_formula(row_name, at, cell, format, truth ? std::optional<double>(*truth) : number);

    if (number) {
      open_cell(row_name, at.column, format);
      out_.raw("><v>").number(*number).raw("</v></c>");
    } else if (truth) {
      open_cell(row_name, at.column, format);
      out_.raw(R"( t="b"><v>)").raw(*truth ? '1' : '0').raw("</v></c>");
    } else if (const Text text = to_text(cell.value); text.blank()) {
      write_blank(row_name, at.column, format);
    } else {
      // Checked before the text enters strings_, so a refused one is not added.
      check_length(text, longest_text, "儲存格的文字");
      open_cell(row_name, at.column, format);
      out_.raw(R"( t="s"><v>)").number(static_cast<long long>(strings_.of(text))).raw("</v></c>");
    }
  }

  void write_formula(std::string_view row_name, CellAddress at, const Sheet::Cell& cell, int format,
                     std::optional<double> number) {
    // The address is passed along because the A1 form of a relative reference depends on the cell
    // it stands in.
    const std::string written = formula::in_a1_form(cell.formula, at);
    std::string_view formula = written;
    if (formula.starts_with('=')) formula.remove_prefix(1);  // the file keeps it without
    open_cell(row_name, at.column, format);
    // Without this type a reader would take the stored text for a number.
    if (!number) out_.raw(R"( t="str")");
    out_.raw("><f>").text(formula).raw("</f><v>");
    if (number) {
      out_.number(*number);
    } else {
      out_.text(to_text(cell.value));
    }
    out_.raw("</v></c>");
  }

  void write_merges() {
    if (sheet_.merges().empty()) return;
    out_.raw("<mergeCells").attribute("count", std::ssize(sheet_.merges())).raw('>');
    for (const CellRange& range : sheet_.merges()) {
      const std::string first = CellAddress{range.first_row, range.first_column}.name();
      const std::string last = CellAddress{range.last_row, range.last_column}.name();
      out_.raw("<mergeCell").attribute("ref", first + ":" + last).raw("/>");
    }
    out_.raw("</mergeCells>");
  }

  void write_page() {
    const PageSetup& page = sheet_.page;
    if (page.centred_across || page.centred_down || page.prints_grid) {
      out_.raw("<printOptions");
      if (page.centred_across) out_.raw(R"( horizontalCentered="1")");
      if (page.centred_down) out_.raw(R"( verticalCentered="1")");
      if (page.prints_grid) out_.raw(R"( gridLines="1")");
      out_.raw("/>");
    }
    out_.raw("<pageMargins").attribute("left", page.left).attribute("right", page.right);
    out_.attribute("top", page.top).attribute("bottom", page.bottom);
    // The distance of 0.3 inches stands in where there is no heading to place. The attribute
    // itself may not be missing.
    out_.attribute("header", page.header.empty() ? 0.3 : page.header_margin);
    out_.attribute("footer", page.footer.empty() ? 0.3 : page.footer_margin).raw("/>");
    out_.raw("<pageSetup").attribute("paperSize", page.paper);
    // Fitting to pages and scaling exclude each other. The fit takes effect through the fitToPage
    // mark that write puts at the top of the part, so both must test the same field.
    if (page.fit) {
      if (page.fit->wide != 1) out_.attribute("fitToWidth", page.fit->wide);
      if (page.fit->tall != 1) out_.attribute("fitToHeight", page.fit->tall);
    } else if (page.scale != 100) {
      out_.attribute("scale", page.scale);
    }
    out_.attribute("orientation", page.landscape ? "landscape" : "portrait").raw("/>");
    write_headings(page);
  }

  void write_headings(const PageSetup& page) {
    if (page.header.empty() && page.footer.empty()) return;
    out_.raw("<headerFooter>");
    if (!page.header.empty()) {
      // The formatting codes within a heading count towards the 255 characters as well.
      check_length(page.header, longest_heading, "頁首");
      out_.raw("<oddHeader>").text(page.header).raw("</oddHeader>");
    }
    if (!page.footer.empty()) {
      check_length(page.footer, longest_heading, "頁尾");
      out_.raw("<oddFooter>").text(page.footer).raw("</oddFooter>");
    }
    out_.raw("</headerFooter>");
  }

  void write_breaks() {
    // The last argument is the far end of the break line, counted from 0: 16383 for the last of
    // 16384 columns, 1048575 for the last of 1048576 rows.
    write_breaks("rowBreaks", sheet_.page_breaks(), 16383);
    write_breaks("colBreaks", sheet_.column_breaks(), 1048575);
  }

  /// A break's number counts the rows or columns before it.
  void write_breaks(std::string_view element, const std::set<int>& breaks, int across) {
    if (breaks.empty()) return;
    const auto count = std::ssize(breaks);
    out_.raw("<").raw(element).attribute("count", count).attribute("manualBreakCount", count).raw('>');
    // A break before row 21 is written as 20, the reverse of what the reader does.
    for (const int before : breaks)
      out_.raw("<brk").attribute("id", before - 1).attribute("max", across).raw(R"( man="1"/>)");
    out_.raw("</").raw(element).raw(">");
  }

  const Sheet& sheet_;
  XlsxStyles& styles_;
  SharedStrings& strings_;
  XmlOut out_;
};

}  // namespace

int SharedStrings::of(std::string_view text) {
  // Counts uses and not texts: "甲", "乙", "甲" get the numbers 0, 1, 0 and leave three uses of two
  // texts.
  ++uses_;
  if (const auto found = numbers_.find(text); found != numbers_.end()) return found->second;
  const auto added = numbers_.emplace(std::string(text), static_cast<int>(texts_.size())).first;
  // Points at the key inside numbers_ to avoid a second copy of the text. Entries must therefore
  // never be removed, and the place in this list must equal the number given out.
  texts_.push_back(&added->first);
  return added->second;
}

std::string SharedStrings::part() const {
  XmlOut out = xml_part();
  out.raw(R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")");
  out.attribute("count", uses_).attribute("uniqueCount", std::ssize(texts_)).raw('>');
  for (const std::string* text : texts_) {
    // Readers may drop spaces at either end of a text unless told to keep them. The casts are
    // needed because isspace is undefined for the negative values that bytes of UTF-8 can have as
    // char.
    const bool spaced = !text->empty() && (std::isspace(static_cast<unsigned char>(text->front())) ||
                                           std::isspace(static_cast<unsigned char>(text->back())));
    out.raw(spaced ? R"(<si><t xml:space="preserve">)" : "<si><t>").text(*text).raw("</t></si>");
  }
  out.raw("</sst>");
  return std::move(out.str());
}

std::string sheet_part(const Sheet& sheet, bool selected, XlsxStyles& styles, SharedStrings& strings) {
  return SheetPart(sheet, styles, strings).write(selected);
}

}  // namespace ostrel
