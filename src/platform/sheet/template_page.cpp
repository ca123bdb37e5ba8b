/*
 * Copies page setup, view, page breaks and named ranges from a worksheet element of the XML
 * spreadsheet format into a Sheet. read_page_and_view is the way in and calls the helpers above
 * it. Absent elements need no test, since pugixml answers for them with null nodes that yield the
 * fallback given. Page and view numbers out of range are clamped or ignored rather than refused.
 * Named ranges come last, turned into numbers by ranges_in and then sorted out by apply_name.
 */
#include "platform/sheet/template_page.h"

#include <algorithm>
#include <regex>

namespace ostrel {
namespace {

// A missing, negative or too large margin leaves the sheet's own in place: 12 inches would not
// replace 0.7.
void read_margin(pugi::xml_attribute inches, double& margin) {
  if (const double value = inches.as_double(margin); value >= 0 && value < 10) margin = value;
}

int number_in(pugi::xml_node parent, const char* name, int otherwise, int least, int most) {
  return std::clamp(parent.child(name).text().as_int(otherwise), least, most);
}

void read_page(pugi::xml_node options, PageSetup& page) {
  const pugi::xml_node setup = options.child("PageSetup");
  const pugi::xml_node layout = setup.child("Layout");
  page.landscape = std::string_view(layout.attribute("Orientation").value()) == "Landscape";
  page.centred_across = layout.attribute("CenterHorizontal").as_bool();
  page.centred_down = layout.attribute("CenterVertical").as_bool();
  page.header = setup.child("Header").attribute("Data").value();
  page.footer = setup.child("Footer").attribute("Data").value();
  read_margin(setup.child("Header").attribute("Margin"), page.header_margin);
  read_margin(setup.child("Footer").attribute("Margin"), page.footer_margin);
  const pugi::xml_node margins = setup.child("PageMargins");
  read_margin(margins.attribute("Left"), page.left);
  read_margin(margins.attribute("Right"), page.right);
  read_margin(margins.attribute("Top"), page.top);
  read_margin(margins.attribute("Bottom"), page.bottom);

  const pugi::xml_node print = options.child("Print");
  page.paper = number_in(print, "PaperSizeIndex", PageSetup::a4, 0, 118);
  page.scale = number_in(print, "Scale", 100, 10, 400);
  // Here empty() asks whether the node exists, not whether it has content, so a bare Gridlines
  // element turns the grid on.
  page.prints_grid = !print.child("Gridlines").empty();
  // Missing numbers mean one page; a 0 in FitHeight leaves the number of pages open.
  if (options.child("FitToPage")) {
    page.fit = {number_in(print, "FitWidth", 1, 0, 32767), number_in(print, "FitHeight", 1, 0, 32767)};
  }
}

void read_view(pugi::xml_node options, SheetView& view) {
  view.grid = !options.child("DoNotDisplayGridlines");
  view.zeros = !options.child("DoNotDisplayZeros");
  // Takes in both SheetHidden and SheetVeryHidden.
  view.hidden = std::string_view(options.child_value("Visible")).ends_with("Hidden");
  if (options.child("FreezePanes")) {
    view.frozen_rows = number_in(options, "SplitHorizontal", 0, 0, max_sheet_rows - 1);
    view.frozen_columns = number_in(options, "SplitVertical", 0, 0, max_sheet_columns - 1);
  }
}

/// The ranges of "=Sheet1!C1:C2,Sheet1!R1:R3" or "=Sheet1!R1C1:R9C5". What one leaves open is 0.
std::vector<CellRange> ranges_in(std::string_view reference) {
  // The digit limits keep std::stoi within the range of int.
  static const std::regex range(
      R"(!(?:R(\d{1,6}))?(?:C(\d{1,4}))?(?::(?:R(\d{1,6}))?(?:C(\d{1,4}))?)?(?=,|$))");
  std::vector<CellRange> ranges;
  for (std::cregex_iterator match(reference.data(), reference.data() + reference.size(), range), end;
       match != end; ++match) {
    const auto number = [&](int group, int otherwise) {
      return (*match)[group].matched ? std::stoi((*match)[group]) : otherwise;
    };
    // A missing end repeats the start: "!C1:C2" gives {0, 1, 0, 2} and "!R5" gives {5, 0, 5, 0}.
    ranges.push_back({number(1, 0), number(2, 0), number(3, number(1, 0)), number(4, number(2, 0))});
  }
  return ranges;
}

void apply_name(std::string_view name, const CellRange& range, Sheet& sheet) {
  const bool rows = range.first_row > 0 && range.last_row >= range.first_row;
  const bool columns = range.first_column > 0 && range.last_column >= range.first_column;
  if (name == "Print_Area" && rows && columns) sheet.print_area = range;
  if (name == "List" && rows) sheet.continue_list_from(range.last_row);
  // Titles may come as two ranges, one of rows and one of columns, and each call stores one of
  // them. A range that has both counts as rows.
  if (name == "Print_Titles" && rows) {
    sheet.page.first_title_row = range.first_row;
    sheet.page.last_title_row = range.last_row;
  } else if (name == "Print_Titles" && columns) {
    sheet.page.first_title_column = range.first_column;
    sheet.page.last_title_column = range.last_column;
  }
}

}  // namespace

void read_page_and_view(pugi::xml_node worksheet, Sheet& sheet) {
  read_page(worksheet.child("WorksheetOptions"), sheet.page);
  read_view(worksheet.child("WorksheetOptions"), sheet.view);
  sheet.view.protects_cells = worksheet.attribute("Protected").as_bool();
  for (const pugi::xml_node row_break :
       worksheet.child("PageBreaks").child("RowBreaks").children("RowBreak")) {
    // The file names the row above the break, so Row 10 breaks before row 11. A missing number
    // becomes 1, which break_page_before ignores.
    sheet.break_page_before(number_in(row_break, "Row", 0, 0, max_sheet_rows - 1) + 1);
  }
  for (const pugi::xml_node column_break :
       worksheet.child("PageBreaks").child("ColBreaks").children("ColBreak")) {
    sheet.break_page_before_column(number_in(column_break, "Column", 0, 0, max_sheet_columns - 1) + 1);
  }
  for (const pugi::xml_node name : worksheet.child("Names").children("NamedRange")) {
    for (const CellRange& range : ranges_in(name.attribute("RefersTo").value())) {
      apply_name(name.attribute("Name").value(), range, sheet);
    }
  }
}

}  // namespace ostrel
