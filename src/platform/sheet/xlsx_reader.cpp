/*
 * Turns the bytes of an .xlsx package into a Workbook of values. XlsxReader::read follows the
 * package's links to the main entry and makes the sheets from the list there. Formats and shared
 * strings come next, because the cells read after them refer to both by index. Last come settings
 * that the main entry keeps on behalf of sheets: the print titles and the active tab. Entries are
 * unpacked through Package, which adds their sizes to one total for the whole file.
 */
#include <charconv>
#include <ranges>

#include <zip.h>

#include "platform/sheet/input.h"
#include "platform/sheet/serial_date.h"
#include "platform/sheet/xml.h"

namespace ostrel {
namespace {

/// The zip archive. It counts what is really unpacked, since the sizes it declares may lie.
class Package {
 public:
  explicit Package(std::string_view bytes) {
    // The 0 leaves the bytes uncopied and owned by the caller, so they must outlive archive_.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    archive_.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (archive_) return;
    // Opening takes the source over only when it succeeds. After a failure it is still ours to
    // free.
    zip_source_free(source);
    throw Unreadable{};
  }

  bool has(const std::string& name) const {
    return zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_NOCASE) >= 0;
  }

  pugi::xml_document xml(const std::string& name) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(archive_.get(), name.c_str(), ZIP_FL_NOCASE), zip_fclose);
    if (!entry)
      throw zip_error_code_zip(zip_get_error(archive_.get())) == ZIP_ER_NOPASSWD ? needs_password
                                                                                 : Unreadable{};
    std::string bytes;
    char chunk[1 << 14];
    while (const zip_int64_t size = zip_fread(entry.get(), chunk, sizeof chunk)) {
      // zip_fread gives 0 at the end and a negative number on an error, which has to be caught
      // before it is added to the total.
      if (size < 0) throw Unreadable{};
      // Tested after each chunk, so unpacking stops at most 16,384 bytes past the limit, however
      // far the entry would swell.
      if ((unpacked_ += size) > max_input_bytes) throw too_large;
      bytes.append(chunk, size);
    }
    return parse_xml(bytes);
  }

 private:
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive_{nullptr, zip_discard};
  std::size_t unpacked_ = 0;
};

/// The entries that one entry of the package refers to.
class Links {
 public:
  Links(Package& package, const std::string& from) {
    // For "xl/workbook.xml" the folder is "xl/" and the list "xl/_rels/workbook.xml.rels". For the
    // empty name, which stands for the package itself, rfind gives npos, npos + 1 wraps to 0, and
    // the list is "_rels/.rels".
    const std::string folder = from.substr(0, from.rfind('/') + 1);
    const std::string list = fmt::format("{}_rels/{}.rels", folder, from.substr(folder.size()));
    if (!package.has(list)) throw not_a_workbook;
    const pugi::xml_document document = package.xml(list);
    for (const pugi::xml_node link : document.document_element().children("Relationship")) {
      const std::string target = link.attribute("Target").value();
      const std::string type = link.attribute("Type").value();
      // A target is relative to the folder unless it starts with a slash: from "xl/", "styles.xml"
      // and "/xl/styles.xml" both give "xl/styles.xml".
      const std::string entry = target.starts_with('/') ? target.substr(1) : folder + target;
      // The key is the last segment of the type. Worksheets share one type, so by_type holds just
      // the last of them, and they have to be looked up by id.
      by_id[link.attribute("Id").value()] = by_type[type.substr(type.rfind('/') + 1)] = entry;
    }
  }

  std::map<std::string, std::string> by_id;
  std::map<std::string, std::string> by_type;
};

/// "_x000D_" stands for a character that XML cannot hold.
std::string unescaped(std::string_view text) {
  constexpr std::size_t length = 7;
  std::string plain;
  while (!text.empty()) {
    std::uint16_t code = 0;
    // All four digits between "_x" and "_" must be hexadecimal, which the end pointer proves.
    // "_x000D_" becomes a carriage return, while "_x00G0_" is no escape and is copied byte by
    // byte.
    const bool escape = text.starts_with("_x") && text.size() >= length && text[length - 1] == '_' &&
                        std::from_chars(&text[2], &text[length - 1], code, 16).ptr == &text[length - 1];
    plain += escape ? from_utf16(std::u16string(1, code)) : text.substr(0, 1);
    text.remove_prefix(escape ? length : 1);
  }
  return plain;
}

/// Joins the runs of a text, without its phonetic guide.
Text text_of(pugi::xml_node item) {
  std::string text = item.child_value("t");
  for (const pugi::xml_node run : item.children("r")) text += run.child_value("t");
  return unescaped(text);
}

template <class T>
T parsed(std::string_view text) {
  text = trim(text);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole trimmed text, so "12a" is refused, and so is a value out of
  // range.
  if (error != std::errc() || end != text.data() + text.size()) throw Unreadable{};
  return number;
}

/// The rows of "Sheet1!$A:$B,Sheet1!$1:$3" that print on every page: 1 to 3.
void read_title_rows(std::string_view formula, PageSetup& page) {
  for (std::string_view part : std::views::split(formula, ',') | std::views::transform([](auto range) {
                                 return std::string_view(range.begin(), range.end());
                               })) {
    // Without a "!" rfind gives npos, and npos + 1 is 0, so the part stays whole.
    part.remove_prefix(part.rfind('!') + 1);
    const std::size_t colon = part.find(':');
    if (colon == std::string_view::npos) continue;
    int first = 0, last = 0;
    const auto row = [](std::string_view text, int& number) {
      if (text.starts_with('$')) text.remove_prefix(1);
      // Letters stop the parse at once, so "$A" is no row. An empty text or a number too large
      // does reach the end but leaves the number 0, which the comparisons below refuse.
      return std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data() + text.size();
    };
    if (row(part.substr(0, colon), first) && row(part.substr(colon + 1), last) && 0 < first &&
        first <= last) {
      page.first_title_row = first;
      page.last_title_row = last;
    }
  }
}

class XlsxReader {
 public:
  explicit XlsxReader(std::string_view bytes) : package_(bytes) {}

  Workbook read() {
    const std::string main_entry = Links(package_, "").by_type["officeDocument"];
    // Without a link to a main entry the name is empty and fails here too, as does a workbook
    // whose main entry is not XML.
    if (!main_entry.ends_with(".xml")) throw not_a_workbook;
    const pugi::xml_document document = package_.xml(main_entry);
    const pugi::xml_node root = document.child("workbook");
    const auto listed = root.child("sheets").children("sheet");
    const std::vector<std::string> names = sheet_names(listed, "name");
    if (names.empty()) throw not_a_workbook;
    Workbook book(names);

    Links links(package_, main_entry);
    if (root.child("workbookPr").attribute("date1904").as_bool()) formats_.count_from_1904();
    if (links.by_type.contains("styles")) read_formats(links.by_type["styles"]);
    if (links.by_type.contains("sharedStrings")) read_strings(links.by_type["sharedStrings"]);
    int number = 0;
    // Sheets are taken by number and not by name, since Workbook may have altered a name to make
    // it legal or unique.
    for (const pugi::xml_node sheet : listed)
      read_cells(links.by_id[sheet.attribute("id").value()], book.sheet(++number));

    for (const pugi::xml_node name : root.child("definedNames").children("definedName")) {
      // Counts from 0. A name for the whole workbook lacks the attribute, gets -1 and is passed
      // over.
      const int sheet = name.attribute("localSheetId").as_int(-1);
      if (name.attribute("name").value() == std::string_view("_xlnm.Print_Titles") && sheet >= 0 &&
          sheet < book.size())
        read_title_rows(name.child_value(), book.sheet(sheet + 1).page);
    }

    const int active = root.child("bookViews").child("workbookView").attribute("activeTab").as_int();
    if (active >= 0 && active < book.size()) book.select(book.sheet(active + 1));
    return book;
  }

 private:
  void read_formats(const std::string& entry) {
    const pugi::xml_document document = package_.xml(entry);
    for (const pugi::xml_node format : document.document_element().child("numFmts").children("numFmt")) {
      formats_.define(format.attribute("numFmtId").as_int(), format.attribute("formatCode").value());
    }
    // A cell's style number is a position in this list, so one style is added for each entry, even
    // without a format of its own.
    for (const pugi::xml_node style : document.document_element().child("cellXfs").children("xf")) {
      formats_.add_style(style.attribute("numFmtId").as_int());
    }
  }

  void read_strings(const std::string& entry) {
    const pugi::xml_document document = package_.xml(entry);
    for (const pugi::xml_node item : document.document_element().children("si")) {
      // An empty text is added as well, or the indexes after it would shift.
      allowance_.take_cell(strings_.emplace_back(text_of(item)).view().size());
    }
  }

  void read_cells(const std::string& entry, Sheet& sheet) {
    const pugi::xml_document document = package_.xml(entry);
    const pugi::xml_node heading = document.document_element().child("headerFooter");
    sheet.page.header = heading.child_value("oddHeader");
    sheet.page.footer = heading.child_value("oddFooter");
    // A break's number counts the rows above it.
    for (const pugi::xml_node brk : document.document_element().child("rowBreaks").children("brk"))
      if (const int above = brk.attribute("id").as_int(); above > 0 && above < max_sheet_rows)
        sheet.break_page_before(above + 1);
    // Columns work alike: id 3 puts a break before column 4. The bounds keep that column inside
    // the sheet.
    for (const pugi::xml_node brk : document.document_element().child("colBreaks").children("brk"))
      if (const int before = brk.attribute("id").as_int(); before > 0 && before < max_sheet_columns)
        sheet.break_page_before_column(before + 1);
    // Rows and cells may leave out their position and then follow the one before. Starting at row
    // 0 makes a first row without a number row 1.
    CellAddress at{0, 0};
    for (const pugi::xml_node row : document.document_element().child("sheetData").children("row")) {
      at = {row.attribute("r").as_int(at.row + 1), 1};
      if (!at.valid()) throw Unreadable{};
      for (const pugi::xml_node cell : row.children("c")) {
        // A reference that cannot be parsed becomes {0, 0} instead of the next free place, so its
        // value does not slip into a wrong cell.
        if (const auto name = cell.attribute("r"))
          at = CellAddress::parse(name.value()).value_or(CellAddress{0, 0});
        read_cell(cell, at, sheet);
        ++at.column;
      }
    }
  }

  /// A formula that the file holds without its result keeps its text, so that a reader can name it.
  void read_cell(pugi::xml_node cell, CellAddress at, Sheet& sheet) {
    const pugi::xml_node formula = cell.child("f");
    // A formula that has its result is stored as that result alone.
    if (!formula || cell.child("v") || cell.child("is")) return store(sheet, at, value_of(cell), allowance_);
    if (!at.valid()) throw Unreadable{};
    const std::string text = "=" + std::string(formula.child_value());
    // This path does not go through store, so it checks the address and charges the allowance
    // itself.
    allowance_.take_cell(text.size());
    sheet.set_formula(at.row, at.column, text, {});
  }

  ReadValue value_of(pugi::xml_node cell) const {
    const std::string_view type = cell.attribute("t").as_string("n");
    const std::string_view stored = cell.child_value("v");
    // Tested before the blank case, because an inline text lies in "is" and leaves "v" empty.
    if (type == "inlineStr") return {text_of(cell.child("is"))};
    if (stored.empty()) return {Value()};
    if (type == "n") return formats_.value(parsed<double>(stored), cell.attribute("s").as_uint());
    if (type == "b") return {stored == "1" || stored == "true"};
    // Only the day is kept: "2024-09-01T08:00:00" is cut to "2024-09-01".
    if (type == "d") return {Date::parse_iso(stored.substr(0, 10))};
    if (type != "s") return {unescaped(stored)};  // a formula's text, or an error such as #DIV/0!
    const auto index = parsed<std::size_t>(stored);
    if (index >= strings_.size()) throw Unreadable{};
    return {strings_[index]};
  }

  Package package_;
  NumberFormats formats_;
  std::vector<Text> strings_;
  Allowance allowance_;
};

}  // namespace

Workbook parse_xlsx(std::string_view bytes) {
  return XlsxReader(bytes).read();
}

}  // namespace ostrel
