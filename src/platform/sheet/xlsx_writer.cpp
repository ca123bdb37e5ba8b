#include <algorithm>
#include <regex>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/files/zip_writer.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/xlsx_sheet.h"
#include "platform/sheet/xml_out.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

constexpr std::string_view relationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

/// LibreOffice opens a file on a blank sheet "Sheet1" of its own and gives the file's first sheet that
/// sheet's place. Another spelling of the same name, such as "sheet1", is taken for a clash there: the sheet
/// becomes "sheet1 -1", and its repeated rows and print area, which name "sheet1", are lost. Names are the
/// same in any letter case to every spreadsheet program, so the first sheet takes that spelling.
std::string name_in_file(const Sheet& sheet, int number) {
  constexpr std::string_view blank_sheet = "Sheet1";
  return number == 1 && upper(sheet.name()) == upper(blank_sheet) ? std::string(blank_sheet) : sheet.name();
}

/// How a reference names the sheet. A name that could be read as a number or a cell, such as "1" or "A1",
/// or that holds anything but letters, digits and "_", stands in quotes; otherwise a program drops the
/// repeated rows and print area that name it.
std::string referred_to(const std::string& name) {
  static const std::regex like_a_cell(R"([A-Za-z]{1,3}\d+|[Rr]\d*[Cc]\d*|[Rr]|[Cc])");
  const bool plain = std::ranges::all_of(
      name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; });
  if (plain && !std::isdigit(static_cast<unsigned char>(name[0])) && !std::regex_match(name, like_a_cell))
    return name;
  std::string quoted = "'";
  for (const char character : name) quoted.append(character == '\'' ? 2 : 1, character);
  return quoted + "'";
}

/// The print area and the repeated rows and columns of each sheet.
struct DefinedName {
  std::string name;
  int sheet;  ///< from 0
  std::string formula;
  friend auto operator<=>(const DefinedName&, const DefinedName&) = default;
};

std::string absolute(int row, int column) {
  return fmt::format("${}${}", column_letters(column), row);
}

void add_names_of(const Sheet& sheet, int index, const std::string& name, std::vector<DefinedName>& names) {
  const std::string at = referred_to(name) + "!";
  const PageSetup& page = sheet.page;
  std::vector<std::string> titles;
  if (page.first_title_column > 0) {
    titles.push_back(fmt::format("{}${}:${}", at, column_letters(page.first_title_column),
                                 column_letters(page.last_title_column)));
  }
  if (page.first_title_row > 0)
    titles.push_back(fmt::format("{}${}:${}", at, page.first_title_row, page.last_title_row));
  if (!titles.empty())
    names.push_back({"_xlnm.Print_Titles", index, fmt::format("{}", fmt::join(titles, ","))});
  if (const auto& area = sheet.print_area) {
    names.push_back({"_xlnm.Print_Area", index,
                     at + absolute(area->first_row, area->first_column) + ":" +
                         absolute(area->last_row, area->last_column)});
  }
}

std::string workbook_part(const Workbook& book) {
  XmlOut out = xml_part();
  out.raw(R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")")
      .attribute("xmlns:r", relationships)
      .raw('>');
  std::vector<DefinedName> names;
  XmlOut sheets;
  int active = 0;
  for (int number = 1; number <= book.size(); ++number) {
    const Sheet& sheet = book.sheet(number);
    const std::string name = name_in_file(sheet, number);
    sheets.raw("<sheet").attribute("name", name).attribute("sheetId", number);
    if (&sheet == &book.sheet()) {
      active = number - 1;
    } else if (sheet.view.hidden) {
      sheets.raw(R"( state="hidden")");
    }
    sheets.attribute("r:id", fmt::format("rId{}", number)).raw("/>");
    add_names_of(sheet, number - 1, name, names);
  }
  out.raw(R"(<bookViews><workbookView xWindow="240" yWindow="15" windowWidth="16095" windowHeight="9660")");
  if (active > 0) out.attribute("activeTab", active);
  out.raw("/></bookViews><sheets>").raw(sheets.str()).raw("</sheets>");
  if (!names.empty()) {
    std::ranges::sort(names);
    out.raw("<definedNames>");
    for (const DefinedName& name : names) {
      out.raw("<definedName").attribute("name", name.name).attribute("localSheetId", name.sheet).raw('>');
      out.text(name.formula).raw("</definedName>");
    }
    out.raw("</definedNames>");
  }
  out.raw(R"(<calcPr calcId="124519" fullCalcOnLoad="1"/></workbook>)");
  return std::move(out.str());
}

std::string content_types(int sheets) {
  constexpr std::string_view office = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
  XmlOut out = xml_part();
  out.raw(R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)");
  out.raw(
      R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)");
  out.raw(R"(<Default Extension="xml" ContentType="application/xml"/>)");
  const auto part = [&](std::string_view name, std::string_view type) {
    out.raw("<Override")
        .attribute("PartName", name)
        .attribute("ContentType", fmt::format("{}{}", office, type));
    out.raw("/>");
  };
  part("/xl/workbook.xml", "sheet.main+xml");
  part("/xl/styles.xml", "styles+xml");
  part("/xl/sharedStrings.xml", "sharedStrings+xml");
  for (int number = 1; number <= sheets; ++number)
    part(fmt::format("/xl/worksheets/sheet{}.xml", number), "worksheet+xml");
  out.raw("</Types>");
  return std::move(out.str());
}

std::string links(const std::vector<std::pair<std::string, std::string>>& targets) {
  XmlOut out = xml_part();
  out.raw(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)");
  for (int number = 0; const auto& [type, target] : targets) {
    out.raw("<Relationship").attribute("Id", fmt::format("rId{}", ++number));
    out.attribute("Type", fmt::format("{}/{}", relationships, type)).attribute("Target", target).raw("/>");
  }
  out.raw("</Relationships>");
  return std::move(out.str());
}

std::vector<std::pair<std::string, std::string>> workbook_links(int sheets) {
  std::vector<std::pair<std::string, std::string>> links;
  for (int number = 1; number <= sheets; ++number)
    links.emplace_back("worksheet", fmt::format("worksheets/sheet{}.xml", number));
  links.emplace_back("styles", "styles.xml");
  links.emplace_back("sharedStrings", "sharedStrings.xml");
  return links;
}

/// The parts that say what the file holds come first, for readers that look at the start of a file.
void write_sheets(const Workbook& book, StagedFile& staged) {
  ZipWriter file;
  file.add("[Content_Types].xml", content_types(book.size()));
  file.add("_rels/.rels", links({{"officeDocument", "xl/workbook.xml"}}));
  file.add("xl/workbook.xml", workbook_part(book));
  file.add("xl/_rels/workbook.xml.rels", links(workbook_links(book.size())));
  XlsxStyles styles;
  SharedStrings strings;
  for (int number = 1; number <= book.size(); ++number) {
    const Sheet& sheet = book.sheet(number);
    file.add(fmt::format("xl/worksheets/sheet{}.xml", number),
             sheet_part(sheet, &sheet == &book.sheet(), styles, strings));
  }
  file.add("xl/styles.xml", styles.part());
  file.add("xl/sharedStrings.xml", strings.part());
  file.write_to(staged);
}

}  // namespace

void write_xlsx(const Workbook& book, const std::filesystem::path& file) {
  StagedFile staged(file);
  write_xlsx(book, staged);
  staged.commit();
}

void write_xlsx(const Workbook& book, StagedFile& staged) {
  try {
    write_sheets(book, staged);
  } catch (const RefusedByFile& refused) {
    throw Failure(fmt::format("無法寫入活頁簿 {}（{}）", path_text(staged.target()), refused.reason));
  }
}

}  // namespace ostrel
