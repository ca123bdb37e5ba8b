/*
 * Exercises sheets and workbooks in memory: writing cells, growing a template by rows, sheets and
 * blocks, and keeping formulas and formats in step. Most tests start from `scores`, which reads
 * the same template anew, so what one test changes can't reach another. They then write or repeat
 * something and look at the cells around it, since the risk lies in what should have moved or
 * stayed. Rows and columns count from 1.
 */
#include "platform/sheet/workbook.h"

#include <gmock/gmock.h>

#include "platform/sheet/formula.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/folders.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Line = CellStyle::Line;

/// 成績: a title, two heading rows, one body row with a mean, totals, seals. 名冊: a heading and an open
/// list.
Workbook scores() {
  return read_template(fixture("platform/sheet/files/scores.xml"));
}

TEST(Sheet, GivesBackWhatWasWritten) {
  Sheet sheet;
  // The row starts at Z, column 26, so the date lands in AB. The empty date and the missing number
  // after it leave blank cells, which don't count towards `last_column`.
  sheet.set_row(2, 26, {"01", 85, Date::roc(115, 3, 5), Date(), or_blank(std::optional<int>())});
  EXPECT_EQ(sheet.get("Z2"), Value("01"));
  EXPECT_EQ(sheet.number(2, 26), std::nullopt);
  EXPECT_EQ(sheet.number(2, 27), 85);
  EXPECT_EQ(sheet.text("AB2"), "115/03/05");
  EXPECT_TRUE(sheet.empty(2, 29));
  EXPECT_EQ(sheet.last_row(), 2);
  EXPECT_EQ(sheet.last_column(), 28);
  EXPECT_THROW(sheet.set(0, 1, "x"), Failure);
}

TEST(Sheet, AValueReplacesAFormulaAndAResultDoesNot) {
  Workbook book = scores();
  // A result belongs beside the formula that gives it, whereas `set` puts a value in the formula's
  // place. The cell's format survives that.
  book.sheet().set_result(5, 3, 7);
  book.sheet().set(5, 4, 8);
  EXPECT_EQ(book.sheet().formula(5, 3), "=SUM(C4:C4)");
  EXPECT_EQ(book.sheet().formula(5, 4), "");
  EXPECT_TRUE(book.sheet().style(5, 4).bold);
}

TEST(Formula, ChangesFormWithoutTouchingTextsOrFunctions) {
  // The formulas are seen from C3, so `AA4` is one row down and 27 - 3 = 24 columns to the right.
  // `LOG10(` could pass for a cell, as could the quoted text and the sheet name `B2 班`, and these
  // must come through untouched in both directions.
  const std::pair<std::string, std::string> cases[] = {
      {"=SUM(A1:C2)", "=SUM(R[-2]C[-2]:R[-1]C)"},
      {"=$A$1+A$1+$A3", "=R1C1+R1C[-2]+RC1"},
      {"=ROUND(LOG10(D3),0)&\"A1 RC\"", "=ROUND(LOG10(RC[1]),0)&\"A1 RC\""},
      {"='B2 班'!AA4", "='B2 班'!R[1]C[24]"},
  };
  for (const auto& [a1, r1c1] : cases) {
    EXPECT_EQ(formula::in_r1c1_form(a1, {3, 3}), r1c1);
    EXPECT_EQ(formula::in_a1_form(r1c1, {3, 3}), a1);
  }
}

TEST(Sheet, ARepeatedRowPushesTheTotalsDownAndTheirSumsGrow) {
  Workbook book = scores();
  Sheet& sheet = book.sheet();
  sheet.set_formula(6, 3, "=C5/$C$3", {});
  // Row 4 becomes rows 4 to 6, so what stood at row 5 moves to 7 and at row 6 to 8. The sum of
  // `C4:C4` stretches to `C4:C6`, and `$C$3`, above the new rows, stays.
  sheet.repeat_row(4, 3);
  EXPECT_EQ(sheet.formula(6, 5), "=AVERAGE(C6:D6)");
  EXPECT_EQ(sheet.style(6, 5).number_format, "0.0");
  EXPECT_EQ(sheet.style(6, 1).left.line, Line::thin);
  EXPECT_EQ(sheet.text("A7"), "合計");
  EXPECT_EQ(sheet.formula(7, 3), "=SUM(C4:C6)");
  EXPECT_EQ(sheet.formula(8, 3), "=C7/$C$3");
  EXPECT_THAT(sheet.merges(), Contains(CellRange{7, 1, 7, 2}));
  // The row below the totals must not pick up the borders of the repeated row.
  EXPECT_EQ(sheet.style(9, 1).left.line, Line::none);
}

TEST(Sheet, AnOpenListKeepsItsFormatHoweverLong) {
  Workbook book = scores();
  Sheet& sheet = book.sheet("名冊");
  sheet.set_row(2, 1, {"01", "王小明"});
  sheet.set(500, 1, "99");
  EXPECT_EQ(row_text(sheet, 500), "99");
  // Row 499 was never written, yet it has the list's border because it lies above the last row in
  // use. Row 501 lies below it and has none.
  EXPECT_EQ(sheet.style(499, 3).bottom.line, Line::thin);
  EXPECT_THAT(sheet.merges(), Contains(CellRange{500, 2, 500, 3}));
  EXPECT_EQ(sheet.style(501, 1).bottom.line, Line::none);
}

TEST(Workbook, FurtherSheetsAndBlocksAreFreshCopiesOfTheTemplate) {
  Workbook book = scores();
  for (const char* name : {"商一", "商二"}) {
    Sheet& sheet = book.next_sheet(name);
    // The first call takes over the template's own sheet and the second adds another. That one is
    // empty here although the first has been filled, so the copy is of the template and not of the
    // sheet before.
    EXPECT_TRUE(sheet.empty(4, 1));
    EXPECT_EQ(sheet.next_block(6), 0);
    sheet.set(4, 1, "01");
    // The result is how far the new block lies below the first: the title goes from row 1 to 7,
    // the body row from 4 to 10, and a page break is set before row 7.
    EXPECT_EQ(sheet.next_block(6), 6);
    EXPECT_EQ(sheet.text("A7"), "成績表");
    EXPECT_TRUE(sheet.empty(10, 1));
    EXPECT_EQ(sheet.formula(11, 3), "=SUM(C10:C10)");
    EXPECT_THAT(sheet.merges(), Contains(CellRange{8, 1, 9, 1}));
    EXPECT_THAT(sheet.page_breaks(), ElementsAre(7));
  }
  EXPECT_THAT(book.sheet_names(), ElementsAre("商一", "商二", "名冊"));
  book.remove(book.sheet());
  EXPECT_EQ(book.sheet().name(), "商二");
}

TEST(Workbook, SheetNamesAreLegalAndUnique) {
  const std::string long_name(40, 'x');
  // Names that differ only in case count as equal, so `ABC` gets a number. A name holds at most 31
  // characters: the second long one is cut to 27 to leave room for the four of ` (2)`.
  const Workbook book({"資/處[一]", "abc", "ABC", " ", "'甲'", long_name, long_name});
  EXPECT_THAT(book.sheet_names(), ElementsAre("資_處_一_", "abc", "ABC (2)", "Sheet", "_甲_",
                                              std::string(31, 'x'), std::string(27, 'x') + " (2)"));
  EXPECT_THROW(book.sheet("無"), Failure);
}

TEST(Sheet, FitsColumnsToDoubleWidthTextButNotToTitles) {
  Sheet sheet;
  sheet.set_row(1, 1, {std::string(80, 'x')});
  sheet.merge({1, 1, 1, 3});
  // Three Chinese characters are as wide as six Latin ones, so the first two columns must come out
  // equal. The title of 80 is merged over three columns and must not widen any.
  sheet.set_row(2, 1, {"王小明", "abcdef", "abc"});
  sheet.fit_columns();
  EXPECT_EQ(sheet.columns().at(1).width, sheet.columns().at(2).width);
  EXPECT_GT(sheet.columns().at(1).width, sheet.columns().at(3).width);
}

TEST(Sheet, AColumnsFontReachesCellsWrittenBeforeAndAfter) {
  Workbook book = scores();
  // Only the font changes: the cell in row 4 keeps its border, and row 20, which is written later,
  // gets the font too.
  book.sheet().set_column_font(1, "細明體", 9);
  book.sheet().set(20, 1, "x");
  for (const int row : {4, 20}) EXPECT_EQ(book.sheet().style(row, 1).font, "細明體");
  EXPECT_EQ(book.sheet().style(4, 1).left.line, Line::thin);
  EXPECT_NE(book.sheet().style(4, 3).font, "細明體");
}

TEST(Workbook, OfATableHasFieldNamesAndNoSecrets) {
  MemoryTable table("users", {{"name", FieldType::text, 8},
                              {"password", FieldType::text, 8, 0, true},
                              {"level", FieldType::number, 2}});
  table.add({"王", "hidden", 3});
  const Workbook book = workbook_of(table);
  // The secret field keeps its heading, but its value is left blank.
  EXPECT_EQ(row_text(book.sheet(), 1), "name|password|level");
  EXPECT_EQ(row_text(book.sheet(), 2), "王||3");
  // A number and a short text beside it are kept apart, as "93" and "1" of a graduation list.
  for (const int column : {1, 3}) {
    EXPECT_EQ(book.sheet().style(2, column).across, CellStyle::Across::centre);
    EXPECT_EQ(book.sheet().style(2, column).right.line, Line::thin);
  }
}

}  // namespace
}  // namespace ostrel::testing
