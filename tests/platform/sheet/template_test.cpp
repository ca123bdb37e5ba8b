/*
 * Reads templates in Excel's XML spreadsheet format and checks what becomes of their cells, styles
 * and page settings. `from_xml` passes a literal through a temporary `form.xml`, while other tests
 * read saved fixtures. One large literal gathers the details that need care: inherited styles,
 * skipped indices, spans, rich text and named ranges. The rest compares a template with its
 * resaved form, refuses malformed input and takes the shipped templates through reading and
 * writing.
 */
#include <gmock/gmock.h>

#include "platform/files/paths.h"
#include "platform/sheet/workbook.h"
#include "platform/text/failure.h"
#include "tests/support/folders.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace ::testing;

Workbook from_xml(std::string_view xml) {
  const TempFolder folder;
  write_bytes(folder / "form.xml", xml);
  return read_template(folder / "form.xml");
}

TEST(Template, ReadsWhatExcelAddsWhenItSaves) {
  // The `ss:` and `x:` prefixes are never declared, and `Data` occurs both with and without one,
  // so elements and attributes must be recognised by their local names. The column at 4 with a
  // span of 16380 reaches 16384, the last column a sheet can have.
  const Workbook book = from_xml(R"(<Workbook><Styles>
    <Style ss:ID="Default" ss:Name="Normal"><Font ss:FontName="新細明體" x:CharSet="136" ss:Size="12"/></Style>
    <Style ss:ID="s16" ss:Name="一般 2"><Font ss:FontName="標楷體" ss:Size="14" ss:Color="#FF0000"/></Style>
    <Style ss:ID="s17" ss:Parent="s16"><NumberFormat ss:Format="Fixed"/><Protection ss:Protected="0"/></Style>
    </Styles><Worksheet ss:Name="甲"><Names>
    <NamedRange ss:Name="Print_Titles" ss:RefersTo="=甲!C1,甲!R1:R2"/>
    <NamedRange ss:Name="Print_Area" ss:RefersTo="=甲!R1C1:R9C3"/></Names>
    <Table ss:DefaultRowHeight="16.5"><Column ss:Index="2" ss:Width="56.25" ss:Span="1"/>
    <Column ss:Index="4" ss:StyleID="s16" ss:Span="16380"/>
    <Row ss:Index="2" ss:Height="30"><Cell ss:Index="2" ss:StyleID="s17"><ss:Data ss:Type="String"><B>姓</B><Font> </Font><Font>名</Font></ss:Data>
    <Comment><ss:Data>註解</ss:Data></Comment><NamedCell ss:Name="Print_Titles"/></Cell>
    <Cell ss:Formula="=R[1]C+R1C1"><Data ss:Type="Number">0</Data></Cell></Row></Table>
    <WorksheetOptions><Print><Scale>80</Scale></Print></WorksheetOptions>
    <PageBreaks><RowBreaks><RowBreak><Row>5</Row></RowBreak></RowBreaks>
    <ColBreaks><ColBreak><Column>2</Column></ColBreak></ColBreaks></PageBreaks></Worksheet></Workbook>)");
  const Sheet& sheet = book.sheet();
  // The text is joined from the runs, including the one that is only a space. The note's text,
  // also in a `Data` element, must not get in.
  EXPECT_EQ(row_text(sheet, 2), "|姓 名");
  // The cell has no index and so follows column 2. Seen from C2, `R[1]C` is C3 and `R1C1` is
  // `$A$1`.
  EXPECT_EQ(sheet.formula(2, 3), "=C3+$A$1");
  // Font, size and colour come from the parent s16, the rest from s17 itself, with the named
  // format `Fixed` turned into `0.00`.
  EXPECT_EQ(sheet.style(2, 2),
            (CellStyle{
                .font = "標楷體", .size = 14, .colour = 0xFF0000, .number_format = "0.00", .locked = false}));
  // Column 3 has no element of its own: a span of 1 at column 2 covers it as well.
  EXPECT_EQ(sheet.columns().at(3).width, 10);
  EXPECT_EQ(sheet.rows().at(2).height, 30);
  EXPECT_EQ(sheet.page.scale, 80);
  EXPECT_EQ(sheet.page.last_title_row, 2);
  EXPECT_EQ(sheet.page.last_title_column, 1);
  EXPECT_EQ(sheet.print_area, (CellRange{1, 1, 9, 3}));
  // The file names the row after which a page ends, 5, while the sheet names the row that begins
  // the next page, 6. Columns go the same way, from 2 to 3.
  EXPECT_THAT(sheet.page_breaks(), ElementsAre(6));
  EXPECT_THAT(sheet.column_breaks(), ElementsAre(3));
}

TEST(Template, KeepsItsCellsAfterLibreOfficeHasSavedIt) {
  const Workbook original = read_template(fixture("platform/sheet/files/scores.xml"));
  const Workbook resaved = read_template(fixture("platform/sheet/files/resaved.xml"));
  for (int row = 1; row <= 6; ++row)
    EXPECT_EQ(row_text(resaved.sheet(), row), row_text(original.sheet(), row));
  EXPECT_EQ(resaved.sheet().merges(), original.sheet().merges());
  EXPECT_EQ(resaved.sheet().formula(4, 5), "=AVERAGE(C4:D4)");
}

TEST(Template, AMalformedOneIsAFailureThatNamesIt) {
  const auto table = [](std::string_view rows) {
    return fmt::format("<Workbook><Worksheet><Table>{}</Table></Worksheet></Workbook>", rows);
  };
  // The wrong positions are a row that goes backwards and an index too large for 32 bits. The last
  // case would merge some 16 thousand million cells, so it has to be refused before they are
  // created.
  const std::pair<std::string, std::string> cases[] = {
      {"", "空的"},
      {"PK\3\4", "格式"},
      {"<html/>", "格式"},
      {"<Workbook><Worksheet>", "損毀"},
      {table("<Row><Cell StyleID='lost'/></Row>"), "lost"},
      {table("<Row Index='5'/><Row Index='2'/>"), "位置"},
      {table("<Row><Cell Index='99999999999'/></Row>"), "位置"},
      {table("<Row><Cell MergeAcross='16000' MergeDown='1000000'/></Row>"), "過大"},
  };
  for (const auto& [xml, reason] : cases) {
    EXPECT_THAT([&xml = xml] { from_xml(xml); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("form.xml"), HasSubstr(reason))));
  }
}

TEST(Template, AllThatShipCanBeReadAndWritten) {
  const TempFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(shipped_folder() / "templates")) {
    // There is no expectation here: a template that can't be read or written throws, which fails
    // the test. The output file is overwritten each time.
    if (entry.path().extension() == ".xml") write_xlsx(read_template(entry.path()), folder / "out.xlsx");
  }
}

}  // namespace
}  // namespace ostrel::testing
