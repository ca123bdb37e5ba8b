/*
 * Turns an XML spreadsheet 2003 template into a Workbook. read_template hands parse_template to
 * read_guarded; parse_template creates the sheets by name, reads the styles, and lets a
 * TableReader fill one sheet after another before read_page_and_view adds the rest. Within a
 * table, columns come first, then rows with their cells, and column borders last, when all rows
 * are known. Elements without an index follow the one before, so document order matters. One
 * Allowance is shared by all sheets, and impossible positions end the reading with Unreadable.
 */
#include <algorithm>

#include "platform/sheet/input.h"
#include "platform/sheet/serial_date.h"
#include "platform/sheet/template_page.h"
#include "platform/sheet/template_styles.h"
#include "platform/sheet/xml.h"

namespace ostrel {
namespace {

/// The rows or columns that one element stands for.
struct Stretch {
  // Both ends are included and count from 1, so {0, 0} means before the first.
  int first;
  int last;
};

int count_in(pugi::xml_attribute attribute, int otherwise) {
  // The range is checked in long long, before the number is narrowed to int.
  const long long count = attribute.as_llong(otherwise);
  if (count < 0 || count > max_sheet_rows) throw Unreadable{"列或欄的位置不正確"};
  return static_cast<int>(count);
}

Stretch stretch_of(pugi::xml_node element, const char* more, int previous, int limit) {
  const int first = count_in(element.attribute("Index"), previous + 1);
  const int last = first + count_in(element.attribute(more), 0);
  // Going back or overlapping is refused. After column 3, a Span of 2 without an Index gives 4 to
  // 6.
  if (first <= previous || last > limit) throw Unreadable{"列或欄的位置不正確"};
  return {first, last};
}

std::optional<double> points(pugi::xml_attribute length, double most) {
  const double value = length.as_double(-1);
  return value >= 0 ? std::optional(std::min(value, most)) : std::nullopt;
}

std::optional<double> height_of(pugi::xml_attribute height) {
  return points(height, 409);
}

/// A digit of the standard font takes 7 pixels of 0.75 points, and a column has 5 pixels of padding.
std::optional<double> width_of(pugi::xml_attribute width) {
  const auto length = points(width, 1342);
  // A width of 54 points is 72 pixels, or (72 - 5) / 7 = 9.57 digits. The limit of 1342 comes to
  // 254.9; widths no larger than the padding become 0.1.
  return length ? std::optional(std::max((*length / 0.75 - 5) / 7, 0.1)) : std::nullopt;
}

Value value_of(pugi::xml_node data) {
  const std::string_view type = data.attribute("Type").value();
  const std::string text = inner_text(data);
  if (type == "Number") return NumberFormats().value(data.text().as_double(), 0).value;
  if (type == "Boolean") return text == "1";
  // The first ten characters are the date; a time after it is dropped.
  if (type == "DateTime") return Date::parse_iso(text.substr(0, 10));
  return text;
}

/// LibreOffice saves "of:=SUM([.A1:.A3];[$Sheet2.B1])" where the format has R1C1 references and commas.
std::string plain_formula(std::string_view formula) {
  if (!formula.starts_with("of:")) return std::string(formula);
  // The example above becomes "=SUM(A1:A3,Sheet2!B1)": a point after a bracket or colon vanishes,
  // the one after a sheet name turns into "!".
  std::string plain;
  bool quoted = false;
  bool in_reference = false;
  char previous = 0;
  for (const char character : formula.substr(3)) {
    // A doubled quote inside a text switches twice and so changes nothing. The closing quote is
    // copied by the last branch.
    if (character == '"') quoted = !quoted;
    if (quoted) {
      plain += character;
    } else if (character == '[' || character == ']') {
      in_reference = character == '[';
    } else if (in_reference && character == '.') {
      if (previous != '[' && previous != ':') plain += '!';
    } else if (character != '$' || previous != '[') {
      plain += character == ';' ? ',' : character;
    }
    previous = character;
  }
  return plain;
}

bool ruled(const SharedStyle& style) {
  return style && (style->left.line != CellStyle::Line::none || style->bottom.line != CellStyle::Line::none);
}

class TableReader {
 public:
  TableReader(Sheet& sheet, const TemplateStyles& styles, Allowance& allowance)
      : sheet_(sheet), styles_(styles), allowance_(allowance) {}

  void read(pugi::xml_node table) {
    sheet_.base_style = styles_.of(table) ? styles_.of(table) : styles_.base();
    sheet_.base_width = width_of(table.attribute("DefaultColumnWidth"));
    sheet_.base_height = height_of(table.attribute("DefaultRowHeight"));
    read_columns(table);
    read_rows(table);
    end_column_rules();
  }

 private:
  /// Spreadsheet programs describe the unused rest of a sheet too, as one long stretch.
  static constexpr int longest_used_stretch = 200;

  void read_columns(pugi::xml_node table) {
    Stretch columns{0, 0};
    for (const pugi::xml_node element : table.children("Column")) {
      columns = stretch_of(element, "Span", columns.last, max_sheet_columns);
      // A skipped stretch still moves columns.last on, so the next element without an Index lands
      // behind it.
      if (columns.last - columns.first > longest_used_stretch) continue;
      for (int column = columns.first; column <= columns.last; ++column) {
        allowance_.take_cell();
        sheet_.column_at(column) = {width_of(element.attribute("Width")),
                                    element.attribute("Hidden").as_bool(), styles_.of(element)};
      }
    }
  }

  void read_rows(pugi::xml_node table) {
    Stretch rows{0, 0};
    for (const pugi::xml_node element : table.children("Row")) {
      rows = stretch_of(element, "Span", rows.last, max_sheet_rows);
      if (rows.last - rows.first > 50 * longest_used_stretch) continue;
      for (int number = rows.first; number <= rows.last; ++number) read_row(element, number);
    }
  }

  void read_row(pugi::xml_node element, int number) {
    allowance_.take_cell();
    Sheet::Row& row = sheet_.row_at(number);
    row.height = height_of(element.attribute("Height"));
    row.hidden = element.attribute("Hidden").as_bool();
    row.style = styles_.of(element);

    Stretch columns{0, 0};
    for (const pugi::xml_node cell : element.children("Cell")) {
      // LibreOffice gives no index to a cell that follows those merged down from above.
      while (!cell.attribute("Index") && merged_down_to_[columns.last + 1] >= number) ++columns.last;
      columns = stretch_of(cell, "MergeAcross", columns.last, max_sheet_columns);
      const int last_row = number + count_in(cell.attribute("MergeDown"), 0);
      if (last_row > max_sheet_rows) throw Unreadable{"列或欄的位置不正確"};
      read_cell(cell, {number, columns.first, last_row, columns.last});
    }
  }

  void read_cell(pugi::xml_node element, const CellRange& range) {
    const SharedStyle style = styles_.of(element);
    for (int row = range.first_row; row <= range.last_row; ++row) {
      for (int column = range.first_column; column <= range.last_column; ++column) {
        // Charged for each position, styled or not, since the two merge counts multiply.
        allowance_.take_cell();
        // All cells under a merge get the style, so its borders reach the far edges. Without a
        // style no cell is made here, and the row's or column's goes on showing.
        if (style) sheet_.cell_at(row, column).style = style;
      }
    }
    if (range != CellRange{range.first_row, range.first_column}) merge(range);

    // The result stored with a formula is that of the empty template, so it is dropped.
    if (const std::string formula = plain_formula(element.attribute("Formula").value()); !formula.empty()) {
      allowance_.take_cell(formula.size());
      sheet_.set_formula(range.first_row, range.first_column, formula, {});
    } else if (const pugi::xml_node data = element.child("Data")) {
      store(sheet_, {range.first_row, range.first_column}, value_of(data), allowance_);
    }
  }

  void merge(const CellRange& range) {
    constexpr std::size_t max_merges = 10'000;
    // Sheet::merge walks through all earlier merges, so the time grows with the square of their
    // number; this keeps it bounded.
    if (sheet_.merges().size() == max_merges) throw too_large;
    sheet_.merge(range);
    for (int column = range.first_column; column <= range.last_column; ++column)
      merged_down_to_[column] = range.last_row;
  }

  /// The borders of a whole column reach as far as the template's rows, and become those of their cells.
  void end_column_rules() {
    for (const auto& [column, described] : sheet_.columns()) {
      if (!ruled(described.style)) continue;
      for (const auto& [number, row] : sheet_.rows()) {
        allowance_.take_cell();
        // style_of puts the row before the column, so the column's borders would not show in this
        // row anyway.
        if (row.style) continue;
        SharedStyle& style = sheet_.cell_at(number, column).style;
        if (!style) style = described.style;
      }
      auto open = std::make_shared<CellStyle>(*described.style);
      // The column keeps its font, fill and the rest, so rows added later can follow it without
      // borders.
      open->left = open->top = open->right = open->bottom = {};
      open->shrinks = false;
      sheet_.column_at(column).style = std::move(open);
    }
  }

  Sheet& sheet_;
  const TemplateStyles& styles_;
  Allowance& allowance_;
  std::map<int, int> merged_down_to_;  ///< by column
};

Workbook parse_template(std::string_view bytes) {
  const Unreadable wrong_kind{"不是 XML 試算表 2003 格式"};
  // Eight bytes leave room for a byte order mark or a few blanks before the first tag; a file
  // without one is turned away before it is parsed.
  if (bytes.substr(0, 8).find('<') == bytes.npos) throw wrong_kind;
  const pugi::xml_document document = parse_xml(bytes);
  const pugi::xml_node root = document.child("Workbook");

  const std::vector<std::string> names = sheet_names(root.children("Worksheet"), "Name");
  if (names.empty()) throw wrong_kind;

  Workbook book(names);
  const TemplateStyles styles(root.child("Styles"));
  Allowance allowance;
  int number = 0;
  for (const pugi::xml_node worksheet : root.children("Worksheet")) {
    Sheet& sheet = book.sheet(++number);
    TableReader(sheet, styles, allowance).read(worksheet.child("Table"));
    read_page_and_view(worksheet, sheet);
  }
  // The first sheet stays selected: which one was on top when somebody saved a restyling means nothing.
  book.keep_as_template();
  return book;
}

}  // namespace

Workbook read_template(const std::filesystem::path& file) {
  return read_guarded(file, "範本", parse_template);
}

}  // namespace ostrel
