/*
 * Fills blank score sheets, by class and by teacher, and checks that each form puts headings,
 * students and totals in its own rows and columns. Class sheets take their students from the Scou
 * roll and mark those who left; teacher sheets take them from the Sltcor selections of each
 * course. TeacherSheetsTest builds on the class and students of BlankSheetsTest and adds courses
 * of several framety values, which decide the workbook a course goes into. Expected rows are
 * compared as cell texts joined with bars.
 */
#include "rosters/class_score_sheets.h"
#include "rosters/teacher_score_sheets.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

class BlankSheetsTest : public RostersTest {
 protected:
  BlankSheetsTest() {
    // The spaces are part of the test: the titles below expect the name without them.
    office.settings.set(setting::s_ttl, " 市立高工 ");
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510001", .sc_clno = "01"});
    add(Perdata{.p_no = "510001", .p_name = "王一", .p_sex = sex_code::male});
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
    add(Perdata{.p_no = "510002", .p_name = "林美", .p_sex = sex_code::female});
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510003", .sc_clno = "03"});
  }

  /// The cells of a row from `first` to `last`.
  static std::string cells(const Sheet& sheet, int row, int first, int last) {
    std::string text;
    // Blank cells keep their bars, so four empty columns read as |||.
    for (int column = first; column <= last; ++column)
      text += (column > first ? "|" : "") + sheet.text(row, column).str();
    return text;
  }

  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
};

TEST_F(BlankSheetsTest, EachClassSheetHasItsHeadingsAndItsMembersInTheColumnsOfItsForm) {
  struct Case {
    SheetKind kind;
    int layout;
    std::vector<std::pair<const char*, std::string>> heading;
    int first_row;
    std::vector<std::string> rows;  ///< columns A-D
    // seat_again is the column further right where the seat number is repeated, or 0 where none is
    // checked. totals_row is the row whose first column holds the totals.
    int seat_again, totals_row;
  };
  const std::string title = "一佰十五學年度第一學期市立高工成績冊";
  const std::string class_text = "開課班級：<機械一甲>";
  const Case cases[] = {
      {SheetKind::academic,
       1,
       {{"A1", title + "(學科)"}, {"A2", class_text}},
       5,
       {"|01|510001| 王一", "退學|02|510002|*林美", "|03|510003|?\?--?\?"},
       0,
       60},
      {SheetKind::practice,
       1,
       {{"A1", title + "(實習)"}, {"A2", class_text}, {"A4", "異動"}, {"C4", "學號"}, {"D4", "姓名"}},
       6,
       {"|01|510001| 王一", "退學|02|510002|*林美", "|03|510003|?\?--?\?"},
       0,
       61},
      {SheetKind::academic,
       2,
       {{"A1", title + "(學科)"}, {"A2", class_text}},
       6,
       {"510001|01| 王一|", "退學|02|*林美|", "510003|03|?\?--?\?|"},
       23,
       66},
      {SheetKind::practice,
       2,
       {{"A2", class_text}, {"A4", "學號"}, {"C4", "姓名"}, {"D4", ""}},
       7,
       {"510001|01| 王一|", "退學|02|*林美|", "510003|03|?\?--?\?|"},
       34,
       62},
      {SheetKind::nursing,
       1,
       {{"A1", title + "(軍護)"}, {"C2", class_text}, {"U2", "任課教官：          師"}},
       7,
       {"510001|01| 王一|", "退學|02|*林美|", "510003|03|?\?--?\?|"},
       0,
       62},
      {SheetKind::military,
       2,
       {{"A1", title + "(軍訓)"}, {"C2", class_text + "     任課教官：                 師"}},
       7,
       {"510001|01| 王一|", "退學|02|*林美|", "510003|03|?\?--?\?|"},
       0,
       62},
      {SheetKind::physical,
       1,
       {{"A1", title + "(體育)"}, {"C2", class_text + "     任課教師：                 師"}},
       6,
       {"510001|01| 王一|", "退學|02|*林美|", "510003|03|?\?--?\?|"},
       0,
       61},
      {SheetKind::defence,
       1,
       {{"A1", title + "(學科)"}, {"A2", class_text}, {"H2", "科目：國防通識"}},
       6,
       {"510001|01| 王一|", "退學|02|*林美|", "510003|03|?\?--?\?|"},
       31,
       61},
  };
  for (const auto& [kind, layout, heading, first_row, rows, seat_again, totals_row] : cases) {
    // The braces make a span of the single class; the last argument is the marker put before
    // girls' names.
    const Workbook book = class_score_sheets(office, {&mech, 1}, kind, layout, "*");
    const Sheet& sheet = book.sheet("機械一甲");
    const std::string form = fmt::format("{} {}", kind_word(kind), layout);
    keep(book, fmt::format("class-sheet-{}-{}", static_cast<int>(kind), layout));
    for (const auto& [cell, text] : heading) EXPECT_EQ(sheet.text(cell), text) << form << " " << cell;
    EXPECT_EQ(cells(sheet, first_row, 1, 4), rows.at(0)) << form;
    EXPECT_EQ(cells(sheet, first_row + 1, 1, 4), rows.at(1)) << form;
    EXPECT_EQ(cells(sheet, first_row + 2, 1, 4), rows.at(2)) << form;
    // The row after the third member has to be empty, so nobody is listed twice.
    EXPECT_EQ(cells(sheet, first_row + 3, 1, 4), "|||") << form;
    if (seat_again != 0) {
      EXPECT_EQ(sheet.text(first_row + 1, seat_again), "02") << form;
    }
    // Only 王一 is still there with his sex on file.
    EXPECT_EQ(sheet.text(totals_row, 1), "合計人數： 1 男： 1 女： 0") << form;
  }
}

TEST_F(BlankSheetsTest, TwoClassesFillTwoSheetsAndALongClassPushesTheTotalsDown) {
  const Class big = add(Class{.cl_no = "15301211", .cl_name = "機械一乙"});
  // These 58 members start at row 5 and end at row 62, past the usual totals row 60, so the totals
  // move to row 63. None has Perdata, so all are listed and none is counted.
  for (int seat = 1; seat <= 58; ++seat)
    add(Scou{.sc_no = big.cl_no, .sc_stno = fmt::format("52{:04}", seat), .sc_clno = seat_number(seat)});
  const Class both[] = {mech, big};
  const Workbook book = class_score_sheets(office, both, SheetKind::academic, 1, "#");
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械一甲", "機械一乙"));
  EXPECT_EQ(book.sheet(1).text(6, 4), "#林美");
  const Sheet& long_one = book.sheet(2);
  EXPECT_EQ(cells(long_one, 62, 2, 4), "58|520058|?\?--?\?");
  EXPECT_EQ(long_one.text(63, 1), "合計人數： 0 男： 0 女： 0");
  keep(book, "empsco");
}

class TeacherSheetsTest : public BlankSheetsTest {
 protected:
  TeacherSheetsTest() {
    // The second value is framety: 0, 2, 3, 4 and 5 each lead to a workbook of their own, while 6
    // has none and ends up in passed_over.
    for (const auto& [code, framety] :
         {std::pair{"30101", 0}, {"30102", 2}, {"30103", 3}, {"30104", 4}, {"30105", 5}, {"30106", 6}}) {
      add(Scotab{.ta_no = mech.cl_no,
                 .ta_clno = code,
                 .ta_clna = " 課程" + std::string(code).substr(3),
                 .ta_sr_no = "T0001",
                 .ta_sr_na = "王老師",
                 .framety = framety});
      // Seat 02 is stored before seat 01, so the sheets come out right only if the students are
      // sorted.
      add(Sltcor{.cl_no = mech.cl_no, .cr_no = code, .sc_stno = "510002", .sc_clno = "02"});
      add(Sltcor{.cl_no = mech.cl_no, .cr_no = code, .sc_stno = "510001", .sc_clno = "01"});
    }
    // Makes T0002 the second teacher of 30101, which is enough to give that teacher a sheet for
    // the course.
    store.where(&Scotab::ta_clno, "30101").set(&Scotab::ta_sr_no1, "T0002");
    store.where(&Scotab::ta_clno, "30101").set(&Scotab::ta_sr_na1, "李老師");
    // Neither of these two rows may yield a sheet: the first belongs to class 14301112, the second
    // to a teacher who is not asked for.
    add(Scotab{.ta_no = "14301112", .ta_clno = "30101", .ta_sr_no = "T0001"});
    add(Scotab{.ta_no = "15301211", .ta_clno = "30101", .ta_sr_no = "T0003"});
  }

  const Sir wang = add(Sir{.sr_no = "T0001", .sr_name = "王老師"});
  const Sir lee = add(Sir{.sr_no = "T0002", .sr_name = "李老師"});
};

TEST_F(TeacherSheetsTest, EachCourseOfATeacherGoesIntoTheWorkbookOfItsFormOnASheetNamedByCodes) {
  const Sir both[] = {wang, lee};
  const TeacherSheets sheets = teacher_score_sheets(office, both, 1, "*");
  ASSERT_EQ(sheets.books.size(), 5U);
  // The name joins the teacher's code, 30111 out of class code 15301111, and the course code:
  // T0001, 30111, 30101. A course with two teachers gets a sheet under each.
  EXPECT_THAT(sheets.books.at(0).sheet_names(), ElementsAre("T00013011130101", "T00023011130101"));
  const Sheet& academic = sheets.books.at(0).sheet(1);
  EXPECT_EQ(academic.text("A1"), "一佰十五學年度第一學期市立高工成績冊(學科)");
  EXPECT_EQ(academic.text("A2"), "開課班級：<機械一甲>");
  EXPECT_EQ(academic.text("J2"), "課程名稱：<課程01>");
  EXPECT_EQ(academic.text("S2"), "任課教師：王老師    李老師 師");
  EXPECT_EQ(cells(academic, 5, 1, 4), "|01|510001| 王一");
  // Sltcor knows nothing of sc_quit, so 510002 appears here without 退學 and is counted in the
  // totals.
  EXPECT_EQ(cells(academic, 6, 1, 4), "|02|510002|*林美");
  EXPECT_EQ(academic.text(60, 1), "合計人數： 2 男： 1 女： 1");

  const Sheet& practice = sheets.books.at(1).sheet("T00013011130102");
  EXPECT_EQ(practice.text("K2"), "課程名稱：<課程02>");
  EXPECT_EQ(practice.text("W2"), "任課教師：王老師 師");
  // Layout numbers do not mean the same as for class sheets: here layout 1 of practice starts with
  // the student number, there layout 2 does.
  EXPECT_EQ(cells(practice, 4, 1, 4), "學號|座號|姓名|");
  EXPECT_EQ(cells(practice, 6, 1, 4), "510001|01| 王一|");
  EXPECT_EQ(sheets.books.at(2).sheet("T00013011130103").text("U2"), "任課教官：王老師 師");
  EXPECT_EQ(sheets.books.at(3).sheet("T00013011130104").text("C2"),
            "開課班級：<機械一甲>     任課教官：王老師 師");
  EXPECT_EQ(sheets.books.at(4).sheet("T00013011130105").text("C2"),
            "開課班級：<機械一甲>     任課教師：王老師 師");
  EXPECT_EQ(cells(sheets.books.at(4).sheet(1), 6, 1, 3), "510001|01| 王一");
  // The course with framety 6 is reported to the caller instead of being dropped silently.
  ASSERT_EQ(sheets.passed_over.size(), 1U);
  EXPECT_EQ(sheets.passed_over.at(0).ta_clno, "30106");
  for (int kind = 0; const Workbook& book : sheets.books) keep(book, fmt::format("teacher-sheet-{}", ++kind));
}

TEST_F(TeacherSheetsTest, TheStandardFormMovesTheColumnsAndAKindWithoutCoursesStaysAsItsTemplate) {
  const TeacherSheets sheets = teacher_score_sheets(office, {&lee, 1}, 2, "*");
  const Sheet& academic = sheets.books.at(0).sheet("T00023011130101");
  EXPECT_EQ(academic.text("H2"), "課程名稱：<課程01>");
  EXPECT_EQ(academic.text("P2"), "任課教師：王老師    李老師 師");
  EXPECT_EQ(cells(academic, 6, 1, 3), "510001|01| 王一");
  EXPECT_EQ(academic.text(6, 23), "01");
  // Lee teaches just the framety 0 course, so the other four workbooks keep their one template
  // sheet with no student in it.
  for (int kind = 1; kind < 5; ++kind) {
    EXPECT_EQ(sheets.books.at(kind).size(), 1) << kind;
    EXPECT_TRUE(sheets.books.at(kind).sheet(1).text(5, 1).blank()) << kind;
  }
  EXPECT_TRUE(sheets.passed_over.empty());

  // Added after the first call, so the sheets above are unaffected. It has no Sltcor rows, which
  // the checks at the end rely on.
  add(Scotab{.ta_no = mech.cl_no, .ta_clno = "30107", .ta_sr_no = "T0001", .framety = 2});
  const TeacherSheets standard = teacher_score_sheets(office, {&wang, 1}, 2, "*");
  keep(standard.books.at(1), "teacher-sheet-standard-2");
  keep(sheets.books.at(0), "teacher-sheet-standard-1");
  const Sheet& practice = standard.books.at(1).sheet("T00013011130102");
  EXPECT_EQ(cells(practice, 4, 1, 4), "|座號|學號|姓名");
  EXPECT_EQ(cells(practice, 7, 1, 4), "|01|510001| 王一");
  EXPECT_EQ(practice.text(7, 34), "01");
  // A course without selection rows has its headings and no student.
  const Sheet& empty = standard.books.at(1).sheet("T00013011130107");
  EXPECT_EQ(empty.text("A2"), "開課班級：<機械一甲>");
  EXPECT_TRUE(empty.text(7, 2).blank());
}

}  // namespace
}  // namespace ostrel::testing
