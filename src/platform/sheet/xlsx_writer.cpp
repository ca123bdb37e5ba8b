#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <unordered_map>

#include <xlsxwriter.h>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/sheet/formula.h"
#include "platform/sheet/serial_date.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

struct Refused {
  lxw_error error;
};

void check(lxw_error error) {
  if (error != LXW_NO_ERROR) throw Refused{error};
}

lxw_color_t colour_code(std::uint32_t colour) {
  return colour == 0 ? lxw_color_t{LXW_COLOR_BLACK} : colour;
}

std::uint8_t line_code(CellStyle::Line line) {
  constexpr std::uint8_t codes[] = {LXW_BORDER_NONE,   LXW_BORDER_HAIR,  LXW_BORDER_THIN,
                                    LXW_BORDER_MEDIUM, LXW_BORDER_THICK, LXW_BORDER_DOTTED,
                                    LXW_BORDER_DASHED, LXW_BORDER_DOUBLE};
  return codes[static_cast<int>(line)];
}

void describe_font(lxw_format* format, const CellStyle& style) {
  constexpr std::uint8_t big5_charset = 136;  // guides the choice of a stand-in for a missing font
  format_set_font_name(format, style.font.c_str());
  format_set_font_charset(format, big5_charset);
  format_set_font_size(format, style.size);
  if (style.bold) format_set_bold(format);
  if (style.italic) format_set_italic(format);
  if (style.underlined) format_set_underline(format, LXW_UNDERLINE_SINGLE);
  if (style.colour) format_set_font_color(format, colour_code(*style.colour));
}

void describe_alignment(lxw_format* format, const CellStyle& style) {
  constexpr std::uint8_t across[] = {LXW_ALIGN_NONE,         LXW_ALIGN_LEFT,    LXW_ALIGN_CENTER,
                                     LXW_ALIGN_RIGHT,        LXW_ALIGN_JUSTIFY, LXW_ALIGN_DISTRIBUTED,
                                     LXW_ALIGN_CENTER_ACROSS};
  constexpr std::uint8_t down[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_TOP};
  format_set_align(format, across[static_cast<int>(style.across)]);
  format_set_align(format, down[static_cast<int>(style.down)]);
  if (style.indent > 0) format_set_indent(format, static_cast<std::uint8_t>(style.indent));
  if (style.rotation != 0) format_set_rotation(format, static_cast<std::int16_t>(style.rotation));
  if (style.wraps) format_set_text_wrap(format);
  if (style.shrinks) format_set_shrink(format);
}

void describe_borders(lxw_format* format, const CellStyle& style) {
  const auto side = [format](const CellStyle::Border& border, auto set_line, auto set_colour) {
    set_line(format, line_code(border.line));
    if (border.colour) set_colour(format, colour_code(*border.colour));
  };
  side(style.left, format_set_left, format_set_left_color);
  side(style.top, format_set_top, format_set_top_color);
  side(style.right, format_set_right, format_set_right_color);
  side(style.bottom, format_set_bottom, format_set_bottom_color);

  const bool falls = style.falling.line != CellStyle::Line::none;
  const bool rises = style.rising.line != CellStyle::Line::none;
  if (!falls && !rises) return;
  format_set_diag_type(format, falls && rises ? LXW_DIAGONAL_BORDER_UP_DOWN
                               : falls        ? LXW_DIAGONAL_BORDER_DOWN
                                              : LXW_DIAGONAL_BORDER_UP);
  side(falls ? style.falling : style.rising, format_set_diag_border, format_set_diag_color);
}

/// One format of the file for each different style.
class Formats {
 public:
  explicit Formats(lxw_workbook* file) : file_(file) {}

  lxw_format* of(const SharedStyle& style) {
    lxw_format*& format = by_address_[style.get()];
    return format ? format : format = of(*style);
  }

  /// A date shows as an ROC date unless the style says how.
  lxw_format* of_date(const SharedStyle& style) {
    if (is_date_format(style->number_format)) return of(style);
    CellStyle dated = *style;
    dated.number_format = "[$-404]e/mm/dd";
    return of(dated);
  }

 private:
  lxw_format* of(const CellStyle& style) {
    lxw_format*& format = by_value_[style];
    if (format) return format;
    format = workbook_add_format(file_);
    if (!format) throw std::bad_alloc();
    describe_font(format, style);
    describe_alignment(format, style);
    describe_borders(format, style);
    if (style.fill) format_set_bg_color(format, colour_code(*style.fill));
    if (!style.number_format.empty()) format_set_num_format(format, style.number_format.c_str());
    if (!style.locked) format_set_unlocked(format);
    return format;
  }

  lxw_workbook* file_;
  std::unordered_map<const CellStyle*, lxw_format*> by_address_;
  std::map<CellStyle, lxw_format*> by_value_;
};

class SheetWriter {
 public:
  SheetWriter(const Sheet& sheet, lxw_worksheet* out, Formats& formats)
      : sheet_(sheet), out_(out), formats_(formats) {}

  void write() {
    if (sheet_.base_height) worksheet_set_default_row(out_, *sheet_.base_height, LXW_FALSE);
    write_columns();
    for (const CellRange& range : sheet_.merges()) write_merge(range);
    for (const auto& [number, row] : sheet_.rows()) write_row(number, row);
    write_paper(sheet_.page);
    write_pagination(sheet_.page);
    write_view(sheet_.view);
  }

 private:
  void write_columns() {
    int last = sheet_.columns().empty() ? 0 : sheet_.columns().rbegin()->first;
    if (sheet_.base_width) last = std::max(last, sheet_.last_column());
    for (int number = 1; number <= last; ++number) {
      const auto found = sheet_.columns().find(number);
      const Sheet::Column column = found == sheet_.columns().end() ? Sheet::Column{} : found->second;
      lxw_row_col_options options{.hidden = column.hidden};
      const double width = column.width.value_or(sheet_.base_width.value_or(LXW_DEF_COL_WIDTH));
      check(worksheet_set_column_opt(out_, number - 1, number - 1, width,
                                     formats_.of(column.style ? column.style : sheet_.base_style), &options));
    }
  }

  void write_merge(const CellRange& range) {
    const auto row = sheet_.rows().find(range.first_row);
    lxw_format* format = nullptr;
    if (row != sheet_.rows().end()) {
      const auto cell = row->second.cells.find(range.first_column);
      format = formats_.of(sheet_.style_of(row->second, range.first_column,
                                           cell == row->second.cells.end() ? nullptr : &cell->second));
    }
    check(worksheet_merge_range(out_, range.first_row - 1, range.first_column - 1, range.last_row - 1,
                                range.last_column - 1, "", format));
  }

  void write_row(int number, const Sheet::Row& row) {
    if (row.height || row.hidden || row.style) {
      lxw_row_col_options options{.hidden = row.hidden};
      const double height = row.height.value_or(sheet_.base_height.value_or(LXW_DEF_ROW_HEIGHT));
      check(worksheet_set_row_opt(out_, number - 1, height, row.style ? formats_.of(row.style) : nullptr,
                                  &options));
    }
    for (const auto& [column, cell] : row.cells) {
      check(write_cell({number, column}, cell, sheet_.style_of(row, column, &cell)));
    }
  }

  lxw_error write_cell(CellAddress at, const Sheet::Cell& cell, const SharedStyle& style) {
    const lxw_row_t row = at.row - 1;
    const lxw_col_t column = at.column - 1;
    const auto* truth = std::get_if<bool>(&cell.value);
    const auto* date = std::get_if<Date>(&cell.value);
    std::optional<double> number = date ? serial_of(*date) : std::nullopt;
    lxw_format* format = number ? formats_.of_date(style) : formats_.of(style);
    if (const auto* exact = std::get_if<Number>(&cell.value)) number = exact->to_double();

    if (!cell.formula.empty()) {
      const std::string formula = formula::in_a1_form(cell.formula, at);
      if (truth) number = *truth;
      if (number) return worksheet_write_formula_num(out_, row, column, formula.c_str(), format, *number);
      return worksheet_write_formula_str(out_, row, column, formula.c_str(), format,
                                         to_text(cell.value).c_str());
    }
    if (number) return worksheet_write_number(out_, row, column, *number, format);
    if (truth) return worksheet_write_boolean(out_, row, column, *truth, format);
    return worksheet_write_string(out_, row, column, to_text(cell.value).c_str(), format);
  }

  void write_paper(const PageSetup& page) {
    worksheet_set_paper(out_, static_cast<std::uint8_t>(page.paper));
    if (page.landscape) worksheet_set_landscape(out_);
    worksheet_set_margins(out_, page.left, page.right, page.top, page.bottom);
    lxw_header_footer_options header{.margin = page.header_margin};
    lxw_header_footer_options footer{.margin = page.footer_margin};
    if (!page.header.empty()) check(worksheet_set_header_opt(out_, page.header.c_str(), &header));
    if (!page.footer.empty()) check(worksheet_set_footer_opt(out_, page.footer.c_str(), &footer));
    if (page.centred_across) worksheet_center_horizontally(out_);
    if (page.centred_down) worksheet_center_vertically(out_);
  }

  void write_pagination(const PageSetup& page) {
    if (page.fit) {
      worksheet_fit_to_pages(out_, page.fit->wide, page.fit->tall);
    } else if (page.scale != 100) {
      worksheet_set_print_scale(out_, page.scale);
    }
    if (page.first_title_row > 0)
      check(worksheet_repeat_rows(out_, page.first_title_row - 1, page.last_title_row - 1));
    if (page.first_title_column > 0) {
      check(worksheet_repeat_columns(out_, page.first_title_column - 1, page.last_title_column - 1));
    }
    if (const auto& area = sheet_.print_area) {
      check(worksheet_print_area(out_, area->first_row - 1, area->first_column - 1, area->last_row - 1,
                                 area->last_column - 1));
    }
    if (sheet_.page_breaks().empty()) return;
    std::vector<lxw_row_t> breaks;
    for (const int row : sheet_.page_breaks()) breaks.push_back(row - 1);
    breaks.push_back(0);
    check(worksheet_set_h_pagebreaks(out_, breaks.data()));
  }

  void write_view(const SheetView& view) {
    if (view.frozen_rows > 0 || view.frozen_columns > 0) {
      worksheet_freeze_panes(out_, view.frozen_rows, view.frozen_columns);
    }
    worksheet_gridlines(out_, (view.grid ? LXW_SHOW_SCREEN_GRIDLINES : 0) |
                                  (sheet_.page.prints_grid ? LXW_SHOW_PRINT_GRIDLINES : 0));
    if (!view.zeros) worksheet_hide_zero(out_);
    if (view.protects_cells) worksheet_protect(out_, nullptr, nullptr);
    // Seats and student numbers are texts on purpose, and need no warning triangle.
    check(worksheet_ignore_errors(out_, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576"));
  }

  const Sheet& sheet_;
  lxw_worksheet* out_;
  Formats& formats_;
};

/// LibreOffice opens a file on a blank sheet "Sheet1" of its own and gives the file's first sheet that
/// sheet's place. Another spelling of the same name, such as "sheet1", is taken for a clash there: the sheet
/// becomes "sheet1 -1", and its repeated rows and print area, which name "sheet1", are lost. Names are the
/// same in any letter case to every spreadsheet program, so the first sheet takes that spelling.
std::string name_in_file(const Sheet& sheet, int number) {
  constexpr std::string_view blank_sheet = "Sheet1";
  return number == 1 && upper(sheet.name()) == upper(blank_sheet) ? std::string(blank_sheet) : sheet.name();
}

/// A name that could be read as a number or a cell, such as "1" or "A1", stands in quotes wherever a
/// reference names it; otherwise a program drops the repeated rows and print area that name it.
void quote_if_needed(lxw_worksheet& out) {
  static const std::regex like_a_cell(R"([A-Za-z]{1,3}\d+|[Rr]\d*[Cc]\d*|[Rr]|[Cc])");
  const std::string name = out.name;
  if (out.quoted_name[0] == '\'' ||
      (!std::isdigit(static_cast<unsigned char>(name[0])) && !std::regex_match(name, like_a_cell)))
    return;
  char* quoted = strdup(("'" + name + "'").c_str());
  if (!quoted) throw std::bad_alloc();
  std::free(out.quoted_name);
  out.quoted_name = quoted;
}

void write_sheets(const Workbook& book, const std::filesystem::path& path) {
  std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> file(workbook_new(path_text(path).c_str()),
                                                                   lxw_workbook_free);
  if (!file) throw std::bad_alloc();
  Formats formats(file.get());
  for (int number = 1; number <= book.size(); ++number) {
    const Sheet& sheet = book.sheet(number);
    lxw_worksheet* out = workbook_add_worksheet(file.get(), name_in_file(sheet, number).c_str());
    if (!out) throw Refused{LXW_ERROR_PARAMETER_VALIDATION};
    quote_if_needed(*out);
    SheetWriter(sheet, out, formats).write();
    if (&sheet == &book.sheet()) {
      worksheet_activate(out);
    } else if (sheet.view.hidden) {
      worksheet_hide(out);
    }
  }
  check(workbook_close(file.release()));
}

}  // namespace

void write_xlsx(const Workbook& book, const std::filesystem::path& file) {
  StagedFile staged(file);
  write_xlsx(book, staged);
  staged.commit();
}

void write_xlsx(const Workbook& book, StagedFile& staged) {
  try {
    write_sheets(book, staged.path());
  } catch (const Refused& refused) {
    throw Failure(
        fmt::format("無法寫入活頁簿 {}（{}）", path_text(staged.target()), lxw_strerror(refused.error)));
  }
}

}  // namespace ostrel
