/*
 * Checks, against the store and without a screen, how course codes are marked, guarded while in
 * use, loaded from worksheets and renumbered. The first fixture feeds sheets held in memory. The
 * second derives from it, saves its workbook and reads it back, so that numbers, dates, truth
 * values and formulas arrive as a file gives them. The loaders store the good rows and describe
 * the refused ones in the warnings handed to them, which the workbook tests compare line by line.
 */
#include "basic/course_codes.h"
#include "basic/course_workbooks.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::basic {
namespace {

using namespace testing;
using ::testing::ElementsAre;

class CourseCodesTest : public OfficeTest {
 protected:
  // An empty mark is padded to one blank, so every course keeps its place in the string: "AD C "
  // reads 30101 A, 30102 D, 301A1 none, 30201 C, 30202 none.
  std::string marks() {
    std::string all;
    for (const Corse& course : store.from<Corse>().all()) all += course.cr_mark.padded(1);
    return all;
  }

  Corse course(const Text& code) { return store.where(&Corse::cr_no, code).first().value(); }

  Sheet sheet;
};

TEST_F(CourseCodesTest, UseInAnyTermGuardsACourseAndGivesItsMark) {
  // The X on every course shows that a marking run also clears what it finds: 30202, which nothing
  // uses, is blank after the first run.
  for (const char* code : {"30101", "30102", "301A1", "30201", "30202"})
    add(Corse{.cr_mark = "X", .cr_no = code});
  // The timetable row of 30101 lies outside the office's term and that of 30102 within it, which
  // tells the term-bound marking below from the marking by any term.
  add(Timetable{.ta_no = "14301111", .ta_clno = "30101"});
  add(Timetable{.ta_no = "15301111", .ta_clno = "30102"});
  add(Scotab{.ta_no = "13301111", .ta_clno = "301A1"});
  for (const char* code : {"30102", "30201"}) add(Stusco{.d_clano = code});

  // A timetable row alone gives A, a Stusco row alone C, and both together D, as for 30102. The
  // Scotab row of 301A1 counts in the next run instead, where it gives B.
  mark_course_usage(store.from<Corse>(), CourseUse::timetable);
  EXPECT_EQ(marks(), "AD C ");
  mark_course_usage(store.from<Corse>(), CourseUse::offering);
  EXPECT_EQ(marks(), " CBC ");
  // An empty department takes in all of them. With 302 the course 30102 falls outside and loses
  // the mark of the run before.
  mark_timetabled_courses(store, office.term, "");
  EXPECT_EQ(marks(), " A   ");
  mark_timetabled_courses(store, office.term, "302");
  EXPECT_EQ(marks(), "     ");
  mark_department_courses(store, "302");
  EXPECT_EQ(marks(), "   AA");
  mark_newly_numbered_courses(store);
  EXPECT_EQ(marks(), "  A  ");

  // A timetable row of another term is enough to refuse 30101. For 30102, which is in the
  // timetable and in Stusco, the message must name the latter.
  EXPECT_THAT([&] { require_unused_course(store, "30101"); }, FailsSaying("<排課>"));
  EXPECT_THAT([&] { require_unused_course(store, "30102"); }, FailsSaying("學籍成績檔"));
  EXPECT_THAT([&] { require_unused_course(store, "301A1"); }, FailsSaying("<選課>"));
  EXPECT_NO_THROW(require_unused_course(store, "30202"));
}

TEST_F(CourseCodesTest, DefinitionsOverwriteTheirOwnFieldsAndEndAtAGap) {
  add(Corse{.cr_no = "30101", .cr_name = "舊", .cr_wt4 = "01/01", .cr_name1 = "簡"});
  // Columns 2 to 7 pair up into three credit fields: 3 and 12 become 03/12, a blank and 2 become "
  // /02". The code 30101X is cut to five characters. The sheet gives nothing for cr_wt4 and
  // cr_name1, which keep their stored values.
  sheet.set_row(2, 1, {"製圖", "3", 12, "", "2", "", "", "2", 1, "30101X"});
  sheet.set_row(3, 1, {"力學", "", "", "", "", "", "", "", "", 30102});
  // Row 4 is left empty and ends the reading, so 30103 is not added and the count stays at 2.
  sheet.set(5, 10, "30103");
  Warnings refused;
  load_course_definitions(store, sheet, refused);
  const Corse drawing = course("30101");
  EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}{}{}", drawing.cr_name, drawing.cr_wt1, drawing.cr_wt2,
                        drawing.cr_wt3, drawing.cr_wt4, drawing.cr_kind, drawing.cr_mlslt, drawing.cr_name1),
            "製圖|03/12|  /02|  /|01/01|21簡");
  EXPECT_EQ(course("30102").cr_name, "力學");
  EXPECT_EQ(store.from<Corse>().count(), 2);
}

TEST_F(CourseCodesTest, RenumberingKeepsCountingADepartmentWhoseRowsAreApart) {
  // Each department has its own count, which goes on after the 302 row: rows 2 to 4 take A1 to A3
  // and row 6 takes A4. The last place runs from 1 to 9 and then A to Z, so row 37 is AZ and row
  // 38 starts again at B1.
  for (int row = 2; row <= 38; ++row) sheet.set(row, 2, row == 5 ? "30299" : "30199");
  renumber_course_codes(sheet);
  for (const auto& [row, code] :
       {std::pair{2, "301A1"}, {5, "302A1"}, {6, "301A4"}, {12, "301AA"}, {37, "301AZ"}, {38, "301B1"}})
    EXPECT_EQ(sheet.text(row, 2), code);
}

TEST_F(CourseCodesTest, OnlyNewCoursesAreAdded) {
  add(Corse{.cr_no = "301A1", .cr_name = "舊"});
  // The code is already stored, so the row changes nothing and is not counted.
  sheet.set_row(2, 2, {"301A1", "新"});
  sheet.set_row(3, 2, {"301A2", "甲", "3/2", "/2", "12/", "", "", "", 4, "2", 0, 5});
  // A zero credit becomes blank, 0/3 giving "  /03"; a 3 without a slash gives no credits; and the
  // date of 2 April is read as month and day, 04/02.
  sheet.set_row(4, 2, {"301A3", "乙", "0/3", "3", Date::roc(115, 4, 2)});
  // The code was taken by the row before, so the first name, 乙, stays.
  sheet.set_row(5, 2, {"301A3", "丙"});
  Warnings refused;
  EXPECT_EQ(add_new_courses(store, sheet, refused), 2);
  Texts stored;
  for (const Corse& each : store.from<Corse>().all())
    stored.push_back(fmt::format("{}|{}|{}|{}|{}{}{}{}", each.cr_name, each.cr_wt1, each.cr_wt2, each.cr_wt3,
                                 each.cr_kind, each.cr_mlslt, each.cr_sep, each.cr_sltkind));
  EXPECT_EQ(stored, (Texts{"舊||||0000", "甲|03/02|  /02|12/|4005", "乙|  /03||04/02|0000"}));
}

class CourseWorkbooksTest : public CourseCodesTest {
 protected:
  // The workbook read is kept in a member, because the sheet returned is a reference into it.
  const Sheet& read_back() { return (book = saved_elsewhere(written, folder / "corse.xlsx")).sheet(); }
  template <class Field>
  Texts stored(Field Corse::*field) {
    // Ordering by code makes the expected lists independent of the order in which rows were
    // stored.
    Texts rows;
    for (const Corse& each : store.from<Corse>().order_by(Corse::by_code()).all())
      rows.push_back(fmt::format("{}|{}", each.cr_no, each.*field));
    return rows;
  }

  Workbook written, book;
  // Bound to the sheet of the workbook declared above it; members are initialised in the order of
  // declaration, so this one must stay below.
  Sheet& source = written.sheet();
  Warnings refused;
  const std::string uncalculated = "是沒有計算結果的公式，請以試算表程式開啟、存檔後再轉入";
};

TEST_F(CourseWorkbooksTest, DefinitionsLeaveOutARowThatIsNoCodeOrNumberOrThatGivesACodeTwice) {
  // The numeric cell 1101 has lost its leading zero and is stored as 01101.
  source.set_row(2, 1, {"製圖", "3", 2, "", "", "", "", 2, 1, 1101});
  source.set_row(3, 1, {"力學", Number(3) / 2, "", "", "", "", "", "", "", "30102"});
  source.set_row(4, 1, {"化學", "", "", "", "", "", "", true, "", "30103"});
  source.set_row(5, 1, {"物理", "", "", "", "", "", "", "", "", "30104"});
  set_time_of_day(source, 5, 9, 8, 30);
  // A date is refused here, where each credit has a cell of its own, while the loader of new
  // courses reads one as a pair of credits.
  source.set_row(6, 1, {"國文", "", "", Date::roc(115, 3, 2), "", "", "", "", "", "30106"});
  source.set_row(7, 1, {"英文", "", "", "", "", "", "", "", "", "30107"});
  source.set_formula(7, 8, "=H2", {});
  // The text 30108 and the number 30108 are the same code. Neither row is taken, since nothing
  // tells which one is meant, and the line naming both comes after those of the single rows.
  source.set_row(8, 1, {"數學", "2", "", "", "", "", "", "", "", "30108"});
  source.set_row(9, 1, {"數學", "3", "", "", "", "", "", "", "", 30108});
  source.set_row(10, 1, {"日期", "", "", "", "", "", "", "", "", Date::roc(115, 3, 5)});
  source.set_row(11, 1, {"公式"});
  source.set_formula(11, 10, "=J2", {});
  source.set_row(12, 1, {"地理", "abc", "", "", "", "", "", "", "", "30112"});
  // Blanks around a number are dropped and a cell of blanks counts as empty, so the credits become
  // "01/  ".
  source.set_row(13, 1, {"歷史", " 1", "  ", "", "", "", "", "", "", "30113"});
  load_course_definitions(store, read_back(), refused);
  EXPECT_THAT(stored(&Corse::cr_name), ElementsAre("01101|製圖", "30113|歷史"));
  EXPECT_EQ(course("01101").cr_wt1, "03/02");
  EXPECT_EQ(course("30113").cr_wt1, "01/  ");
  EXPECT_THAT(refused.lines(),
              ElementsAre("第3列 一上學分<1.5>不是整數", "第4列 課程種類<TRUE>不是數字",
                          "第5列 必修記號<08:30>不是數字", "第6列 二上學分<115/03/02>不是數字",
                          "第7列 課程種類<=H2>" + uncalculated, "第10列 課程代碼<115/03/05>不是代碼",
                          "第11列 課程代碼<=J2>" + uncalculated, "第12列 一上學分<abc>不是數字",
                          "第8、9列 課程代碼<30108>重複"));
}

TEST_F(CourseWorkbooksTest, NewCoursesLeaveOutARowWhoseCodeOrCreditsCannotBeMeant) {
  source.set_row(2, 2, {1101, "甲", "3/2"});
  source.set_row(3, 2, {"301A2", "乙", true});
  source.set_row(4, 2, {"301A3", "丙"});
  source.set_formula(4, 4, "=D2", {});
  source.set_row(5, 2, {"301A4", "丁", "", "", "", "", "", "", Number(3) / 2});
  // The date of 2 March gives the credits 03/02, and the abc in column 11 does not refuse the row.
  source.set_row(6, 2, {"301A5", "戊", Date::roc(115, 3, 2), "", "", "", "", "", true, "abc", 1});
  EXPECT_EQ(add_new_courses(store, read_back(), refused), 2);
  EXPECT_THAT(stored(&Corse::cr_wt1), ElementsAre("01101|03/02", "301A5|03/02"));
  EXPECT_EQ(course("301A5").cr_sep, 1);
  EXPECT_THAT(refused.lines(),
              ElementsAre("第3列 一年級學分<TRUE>不是代碼", "第4列 一年級學分<=D2>" + uncalculated,
                          "第5列 課程種類<1.5>不是整數"));
}

TEST_F(CourseWorkbooksTest, EnglishNamesLeaveOutACodeThatIsNoneOrThatIsGivenTwice) {
  for (const char* code : {"01101", "30102", "30103"}) add(Corse{.cr_no = code});
  source.set_row(2, 1, {1101, "", "Drawing"});
  // Both rows name 30102 with different spellings, so the course keeps its empty English name and
  // the result counts 2, not 3.
  source.set_row(3, 1, {"30102", "", "Mechanics"});
  source.set_row(4, 1, {"30102", "", "Mechanism"});
  source.set_row(5, 1, {Date::roc(115, 3, 5), "", "Chemistry"});
  source.set_row(6, 1, {"30103", "", "Physics"});
  EXPECT_EQ(load_english_course_names(store, read_back(), refused), 2);
  EXPECT_THAT(stored(&Corse::cr_namee), ElementsAre("01101|Drawing", "30102|", "30103|Physics"));
  EXPECT_THAT(refused.lines(),
              ElementsAre("第5列 課程代碼<115/03/05>不是代碼", "第3、4列 課程代碼<30102>重複"));
}

}  // namespace
}  // namespace ostrel::basic
