/*
 * Writes workbooks as `.xlsx` and checks them from outside as well as by reading them back. The
 * fixture fills a template and saves it, so each test begins with a finished `成績.xlsx` in a folder
 * of its own, and many then change `book_` and write again. `output_of` runs Python or LibreOffice
 * in that folder and returns what it prints, which shows that other programs understand the file.
 * The last tests cover limits and failures, where an earlier file must survive.
 */
#include <gmock/gmock.h>

#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"
#include "tests/support/folders.h"
#include "tests/support/word_documents.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace ::testing;

class WrittenWorkbook : public Test {
 protected:
  WrittenWorkbook() {
    Sheet& sheet = book_.next_sheet("商一's 班");
    // The body becomes rows 4 and 5, which moves the totals to row 6 and makes row 7 the place for
    // the page break.
    sheet.repeat_row(4, 2);
    // The second cell is a text that begins with an equals sign, and it must not turn into a
    // formula on the way.
    sheet.set_row(4, 1, {"01", "=王小明", 80, 91});
    sheet.set_row(5, 1, {"02", Date::roc(115, 3, 5), Number(121) / 2, 70});
    // Only row 4 is given its mean, (80 + 91) / 2 = 85.5. Row 5 keeps a formula without a result,
    // which the LibreOffice test needs.
    sheet.set_result(4, 5, Number(171) / 2);
    sheet.break_page_before(7);
    write_xlsx(book_, file_);
  }

  /// What a command prints when it is run in the workbook's folder.
  std::string output_of(std::string_view command) const {
    // The parentheses make the redirection cover the whole command, however many parts it has.
    // Errors go into the same file, so they show up in a failed comparison.
    const int status =
        std::system(fmt::format("cd '{}' && ({}) >output 2>&1", folder_.path().string(), command).c_str());
    EXPECT_EQ(status, 0);
    return bytes_of(folder_ / "output");
  }

  // Members are initialised in this order, and `file_` needs the folder to exist. All three are
  // ready before the constructor's body fills and writes the book.
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "成績.xlsx";
  Workbook book_ = read_template(fixture("platform/sheet/files/scores.xml"));
};

TEST_F(WrittenWorkbook, IsReadBackWithItsTypesAndItsSelectedSheet) {
  book_.select(book_.sheet("名冊"));
  // The first text has leading space, a line break and markup characters, each of which is easily
  // lost in XML. The date lies before 1900, where the file's day numbers begin.
  book_.sheet().set_row(2, 1, {" a\r\nb<&>", Date::gregorian(1899, 1, 1), true, "_x0041_ _x00_ __x000D__"});
  write_xlsx(book_, file_);
  const Workbook read = read_workbook(file_);
  EXPECT_EQ(read.sheet().name(), "名冊");
  EXPECT_EQ(read.sheet().text("A2"), " a\r\nb<&>");
  // Typed text that looks like the file's own escape of a character comes back as typed.
  EXPECT_EQ(read.sheet().text("D2"), "_x0041_ _x00_ __x000D__");
  EXPECT_EQ(read.sheet().get("C2"), Value(true));
  for (const char* cell : {"A4", "B4", "E4", "B5", "C5", "E5"}) {
    EXPECT_EQ(read.sheet(1).get(cell), book_.sheet(1).get(cell)) << cell;
  }
}

TEST_F(WrittenWorkbook, IsReadBackWithWhatHeadsItsPages) {
  Sheet& sheet = book_.sheet(1);
  // In a header `&C` centres, `&B` sets bold and `&&` stands for one ampersand. The codes must
  // come back as they were written.
  sheet.page.header = "&C&B青禾工商 && 附設";
  sheet.page.first_title_row = 2;
  sheet.page.last_title_row = 3;
  sheet.page.first_title_column = sheet.page.last_title_column = 1;
  sheet.break_page_before_column(4);
  write_xlsx(book_, file_);
  const Sheet read = read_workbook(file_).sheet(1);
  EXPECT_EQ(read.page.header, sheet.page.header);
  EXPECT_EQ(read.page.first_title_row, 2);
  EXPECT_EQ(read.page.last_title_row, 3);
  EXPECT_THAT(read.page_breaks(), ElementsAre(7));
  EXPECT_THAT(read.column_breaks(), ElementsAre(4));
}

TEST_F(WrittenWorkbook, OpensInOpenpyxl) {
  // Loading with `data_only=True` gives the stored results, and loading without it the formulas,
  // so the file is opened both ways.
  write_bytes(folder_ / "show.py", R"(import openpyxl
sheet = openpyxl.load_workbook('成績.xlsx').active
print(*(f'{cell.data_type}:{cell.value}' for cell in sheet[4]), sheet['B5'].value, sheet['C6'].value)
print(openpyxl.load_workbook('成績.xlsx', data_only=True).active['E4'].value, sheet['E5'].number_format)
print(sheet['D5'].border.bottom.style, sheet['A3'].border.left.style, sheet['A1'].font.name, 'A1:E1' in sheet.merged_cells)
print(sheet.page_setup.paperSize, sheet.page_setup.orientation, sheet.sheet_properties.pageSetUpPr.fitToPage)
print(sheet.print_title_rows, sheet.freeze_panes, sheet.row_breaks.brk[0].id)
)");
  // The prefix is the cell's type: `s` for `=王小明` proves that it stayed a text, while `f` marks
  // the mean. The break before row 7 is stored as 6, the last row of its page, and the panes
  // freeze at A4, just below the repeated rows 1 to 3.
  EXPECT_EQ(output_of("/usr/bin/python3 -X utf8 show.py"),
            "s:01 s:=王小明 n:80 n:91 f:=AVERAGE(C4:D4) 2026-03-05 00:00:00 =SUM(C4:C5)\n"
            "85.5 0.0\n"
            "thin thin 標楷體 True\n"
            "12 landscape True\n"
            "$1:$3 A4 6\n");
}

TEST_F(WrittenWorkbook, ItsLooksReachOpenpyxl) {
  Workbook book;
  Sheet& sheet = book.sheet();
  sheet.set_row(1, 1, {"直", "斜", "鎖", Number(5)});
  sheet.restyle({1, 1}, [](CellStyle& style) {
    style.rotation = CellStyle::stacked;
    style.italic = style.underlined = true;
    style.colour = 0xC00000;
  });
  sheet.restyle({1, 2}, [](CellStyle& style) {
    // The file has no negative angles: a downward slope is stored as 90 plus its size, so -45
    // becomes 135. Stacked text has the special value 255.
    style.rotation = -45;
    // Both diagonals get the same line, as the file holds one diagonal style with a flag for each
    // direction.
    style.falling = style.rising = {CellStyle::Line::dashed, 0x0000FF};
    style.fill = 0xFFFF00;
  });
  sheet.restyle({1, 3}, [](CellStyle& style) {
    style.locked = false;
    style.across = CellStyle::Across::centred_over_blanks;
    style.wraps = true;
  });
  sheet.restyle({1, 4}, [](CellStyle& style) { style.number_format = "0.00"; });
  sheet.column_at(2).hidden = true;
  sheet.row_at(3).hidden = true;
  sheet.set(3, 1, "x");
  write_xlsx(book, file_);
  write_bytes(folder_ / "show.py", R"(import openpyxl
sheet = openpyxl.load_workbook('成績.xlsx').active
a, b, c, d = sheet['A1'], sheet['B1'], sheet['C1'], sheet['D1']
print(a.alignment.textRotation, a.font.i, a.font.u, a.font.color.rgb)
print(b.alignment.textRotation, b.border.diagonalUp, b.border.diagonalDown, b.border.diagonal.style,
      b.border.diagonal.color.rgb, b.fill.fgColor.rgb)
print(c.protection.locked, c.alignment.horizontal, c.alignment.wrapText, d.number_format, d.value)
print(sheet.column_dimensions['B'].hidden, sheet.row_dimensions[3].hidden)
)");
  EXPECT_EQ(output_of("/usr/bin/python3 -X utf8 show.py"),
            "255 True single FFC00000\n"
            "135 True True dashed FF0000FF FFFFFF00\n"
            "False centerContinuous True 0.00 5\n"
            "True True\n");
}

TEST_F(WrittenWorkbook, RefusesWhatTheFileCannotHold) {
  // The literal below is split after `\x01` because a hex escape takes as many digits as follow,
  // and the `b` would become part of it. The carriage return at the end is allowed in XML, but a
  // parser turns a bare one into a line feed, so it has to be written in an escaped form to come
  // back.
  Workbook book;
  // What XML cannot hold is left out, as documents leave it out, and every part stays readable.
  book.sheet().set(1, 1,
                   "a\x01"
                   "b\x0B\x0C\x1A\uFFFE\uFFFFc\r");
  Sheet& named = book.add_sheet("甲班");
  named.set_font("標楷\uFFFE體");
  named.page.header = "&C\x0C通訊錄";
  book.sheet().page.footer = std::string(255, 'x');
  write_xlsx(book, file_);
  EXPECT_EQ(unparsed_parts(file_), "");
  EXPECT_EQ(read_workbook(file_).sheet(1).text(1, 1), "abc\r");
  EXPECT_EQ(read_workbook(file_).sheet(2).page.header, "&C通訊錄");

  // The footer had exactly 255 characters, which the write above accepted, so this is the first
  // length to be refused.
  book.sheet().page.footer += "x";
  EXPECT_THAT([&] { write_xlsx(book, file_); }, ThrowsMessage<Failure>(HasSubstr("頁尾超過 255 字")));
  // Characters count, not bytes: 32,767 Chinese characters fit in a cell.
  book.sheet().page.footer.clear();
  // The footer is empty again, or its 256 characters would stop the next write. At three bytes
  // each, the 32,767 characters take 98,301 bytes.
  std::string text;
  for (int count = 0; count < 32'767; ++count) text += "字";
  book.sheet().set(1, 1, text);
  write_xlsx(book, file_);
  EXPECT_EQ(read_workbook(file_).sheet().text(1, 1), text);
  book.sheet().set(1, 1, text + "字");
  EXPECT_THAT([&] { write_xlsx(book, file_); },
              ThrowsMessage<Failure>(HasSubstr("儲存格的文字超過 32767 字")));
  // The refused write has left the previous file in place, with its full-length text.
  EXPECT_EQ(read_workbook(file_).sheet().text(1, 1), text);
}

TEST_F(WrittenWorkbook, OpensInLibreOfficeWhichWorksOutTheMissingResults) {
  // In the export options 44 and 34 are the character codes of the comma and the double quote. The
  // mean of row 5 was never stored: LibreOffice works out (60.5 + 70) / 2 = 65.25 and shows 65.3.
  // The sums are 80 + 60.5 = 140.5 and 91 + 70 = 161.
  EXPECT_THAT(output_of(office_command("$PWD/profile",
                                       "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' *.xlsx") +
                        " && cat *.csv"),
              HasSubstr("01,=王小明,80,91,85.5\n02,115/03/05,60.5,70,65.3\n合計,,140.5,161,\n"));
}

TEST_F(WrittenWorkbook, RepeatsItsHeadingsInLibreOfficeWhateverItsFirstSheetIsCalled) {
  // The commands below take every `.xlsx` in the folder, so the fixture's own file would add lines
  // to their output.
  std::filesystem::remove(file_);
  // `sheet1` and `SHEET1` give two files only where file names are case-sensitive. `1` and `A1`
  // could be read as a number and a cell unless they are quoted in the titles' formula.
  for (const std::string name : {"sheet1", "SHEET1", "名單", "1", "A1"}) {
    Workbook book(std::vector<std::string>{name, "sheet2"});
    for (const int number : {1, 2}) {
      Sheet& sheet = book.sheet(number);
      sheet.set_row(1, 1, {"學號", "姓名"});
      for (int row = 2; row <= 120; ++row) sheet.set_row(row, 1, {fmt::format("{:03}", row), "王小明"});
      sheet.page.first_title_row = sheet.page.last_title_row = 1;
    }
    write_xlsx(book, folder_ / (name + ".xlsx"));
  }
  // The script contains `)"`, which would end a plain raw string, hence the delimiter `py`.
  write_bytes(folder_ / "names.py", R"py(import glob, re, zipfile
for file in sorted(glob.glob('*.xlsx')):
    book = zipfile.ZipFile(file).read('xl/workbook.xml').decode()
    sheets = re.findall(r'<sheet name="([^"]*)"', book)
    titles = re.findall(r'Print_Titles" localSheetId="(\d)">([^<]*)<', book)
    print(file, *sheets, *(f'{number}={formula}' for number, formula in titles))
)py");
  // Both spellings of `sheet1` are stored as `Sheet1`, in the list of sheets and in the formula
  // alike. The number before each formula counts sheets from 0.
  EXPECT_EQ(output_of("/usr/bin/python3 -X utf8 names.py"),
            "1.xlsx 1 sheet2 0='1'!$1:$1 1=sheet2!$1:$1\n"
            "A1.xlsx A1 sheet2 0='A1'!$1:$1 1=sheet2!$1:$1\n"
            "SHEET1.xlsx Sheet1 sheet2 0=Sheet1!$1:$1 1=sheet2!$1:$1\n"
            "sheet1.xlsx Sheet1 sheet2 0=Sheet1!$1:$1 1=sheet2!$1:$1\n"
            "名單.xlsx 名單 sheet2 0='名單'!$1:$1 1=sheet2!$1:$1\n");

  // Each sheet takes three pages, and every page begins with the headings.
  const std::string pages = output_of(
      office_command("$PWD/profile", "--convert-to pdf *.xlsx >/dev/null 2>&1") +
      " && "
      "for file in *.pdf; do for page in $(seq $(pdfinfo \"$file\" | awk '/^Pages/ {print $2}')); do "
      "pdftotext -f $page -l $page \"$file\" - | head -1; done; done");
  std::string headed;
  // Five files of two sheets with three pages each make 30 lines.
  for (int page = 0; page < 5 * 2 * 3; ++page) headed += "學號\n";
  EXPECT_EQ(pages, headed);
}

TEST_F(WrittenWorkbook, StaysWholeWhenAnotherCannotTakeItsPlace) {
  const std::string before = bytes_of(file_);
  // At 40,000 characters the text is over the limit for a cell, so the write fails.
  book_.sheet().set(1, 1, std::string(40'000, 'x'));
  EXPECT_THAT([&] { write_xlsx(book_, file_); }, ThrowsMessage<Failure>(HasSubstr("成績.xlsx")));
  EXPECT_EQ(bytes_of(file_), before);

  // A folder with something in it can't be replaced by a file, so here it is the final step that
  // fails.
  std::filesystem::create_directories(folder_ / "taken.xlsx/inside");
  EXPECT_THAT([&] { write_xlsx(Workbook(), folder_ / "taken.xlsx"); },
              ThrowsMessage<Failure>(HasSubstr("taken.xlsx")));
  // Just `成績.xlsx` and `taken.xlsx` remain, so neither failure has left a partial file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 2);
}

}  // namespace
}  // namespace ostrel::testing
