/*
 * Checks the two screens that print score sheets, one working from classes and the other from
 * teachers. Marks decide what gets printed: the tests set them through grid keys, the mark box and
 * the buttons, then read them back from the store in course or teacher order. Printing either
 * hands workbooks to the clerk or saves one file per marked course in a folder. The teacher tests
 * extend the class fixture, so both work on the same three courses. The last suite prints the
 * sheet kinds for a sample school.
 */
#include "platform/files/paths.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ScoreSheetScreensTest : public ScreenTest {
 protected:
  ScoreSheetScreensTest() {
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510001", .sc_clno = "01"});
    add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = sex_code::female});
    add(Sltcor{.cl_no = mech.cl_no, .cr_no = "30101", .sc_stno = "510001", .sc_clno = "01"});
    for (const char* course : {"30101", "30102"})
      add(Scotab{.ta_no = mech.cl_no,
                 .ta_clno = course,
                 .ta_clna = "國文",
                 .ta_sr_no = "T0001",
                 .ta_sr_na = "王老師"});
    // T0001 is the second teacher of this course, which puts it in the course lists of both
    // teachers. The framety of 6 makes its sheet a 國防通識 one, so teacher printing passes over it
    // and names it.
    add(Scotab{.ta_no = elec.cl_no,
               .ta_clno = "30201",
               .ta_clna = "電學",
               .ta_sr_no = "T0002",
               .ta_sr_na = "李老師",
               .ta_sr_no1 = "T0001",
               .framety = 6});
  }

  Texts marks() {
    return column_of(store.from<Scotab>().order_by(Scotab::by_course()).all(), &Scotab::ta_mark);
  }

  // Takes a pointer to the Text member to read, so one helper serves course marks and teacher
  // marks alike. The order is that of the query passed in.
  template <class Row>
  static Texts column_of(const std::vector<Row>& rows, Text Row::*field) {
    Texts texts;
    for (const Row& row : rows) texts.push_back((row.*field).str());
    return texts;
  }

  // Member initialisers run before the constructor body, which already needs both class codes.
  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "A"});
  const Class elec = add(Class{.cl_no = "15302111", .cl_name = "電子一甲", .cl_mark1 = "A"});
};

TEST_F(ScoreSheetScreensTest,
       TheCourseListFollowsThePickedClassWhileLinkedAndTheMarksGoOnTheSelectedCourses) {
  const Driver screen = open("scorec");
  const GridDriver classes = screen.grid("classes"), courses = screen.grid("courses");
  EXPECT_EQ(courses.column("代碼"), (Texts{"30101", "30102"}));
  classes.click(1);
  EXPECT_EQ(courses.column("代碼"), (Texts{"30201"}));
  // Unlinked, a click on another class leaves the course list alone: it still shows 30201 after
  // row 0 is picked. The link has to be pressed again before a click refreshes the list.
  screen.click("關聯");
  classes.click(0);
  EXPECT_EQ(courses.column("代碼"), (Texts{"30201"}));
  screen.click("關聯");
  classes.click(0);
  EXPECT_EQ(courses.column("代碼"), (Texts{"30101", "30102"}));

  courses.click(0).keys("b");
  EXPECT_EQ(marks(), (Texts{"B", "", ""}));
  // The control key adds the second row to the selection, so one press marks both courses. Typed
  // letters are stored in upper case.
  courses.click(0).click(1, {}, Qt::ControlModifier);
  screen.type("mark", "c").click("記");
  EXPECT_EQ(marks(), (Texts{"C", "C", ""}));
}

TEST_F(ScoreSheetScreensTest, PrintingGivesTheClassSheetsOrSavesTheWorkbooksOfTheMarkedCourses) {
  const Driver screen = open("scorec");
  screen.click("軍護").click("班級區分2").type("[♀]", "g").click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械一甲", "電子一甲"));
  EXPECT_EQ(book.sheet(1).text("C2"), "開課班級：<機械一甲>");
  EXPECT_EQ(row_text(book.sheet(1), 7), "510001|01|G林美");

  // Just one course is marked, hence one saved workbook. Its name runs teacher code, class code,
  // course code, teacher name, class name and course name; the name 王老師 is followed by four
  // blanks, ten columns in all when a character counts as two.
  store.where(&Scotab::ta_clno, "30102").set(&Scotab::ta_mark, "A");
  screen.click("科目區分").click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("1個評量表已存入")));
  const auto saved = std::filesystem::directory_iterator(office.path("scorem1"));
  // A default-made iterator is the end, so this stops the test before an empty folder is
  // dereferenced.
  ASSERT_NE(saved, std::filesystem::directory_iterator());
  EXPECT_EQ(path_text(saved->path().filename()), "T00011530111130102王老師    機械一甲國文.xlsx");

  screen.click("國防通識").click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("國防通識沒有科目區分的評量表")));
}

class TeacherSheetScreenTest : public ScoreSheetScreensTest {
 protected:
  TeacherSheetScreenTest() {
    // The three teachers differ in what the buttons look at: T0001 is marked and teaches, T0002
    // teaches but has no mark, T0003 is marked and has no course.
    add(Sir{.sr_no = "T0001", .sr_name = "王老師", .sr_mark = "A", .dp_no = "301"});
    add(Sir{.sr_no = "T0002", .sr_name = "李老師", .dp_no = "302"});
    add(Sir{.sr_no = "T0003", .sr_name = "張老師", .sr_mark = "B", .dp_no = "302"});
    add(Timetable{.ta_no = elec.cl_no, .ta_clno = "30201", .ta_sr_no = "T0002"});
  }

  Texts teacher_marks() { return column_of(store.from<Sir>().order_by(Sir::by_code()).all(), &Sir::sr_mark); }
};

TEST_F(TeacherSheetScreenTest, TheButtonsMarkAndShowTheTeachersAsTheirTwoClicksSay) {
  const Driver screen = open("scorecc");
  const GridDriver teachers = screen.grid("teachers"), courses = screen.grid("courses");
  EXPECT_EQ(teachers.column("代碼"), (Texts{"T0001", "T0003"}));
  EXPECT_EQ(courses.column("代碼"), (Texts{"30101", "30102", "30201"}));

  screen.click("篩選");
  EXPECT_EQ(teachers.column("代碼"), (Texts{"T0001"}));
  screen.right_click("篩選");
  EXPECT_EQ(teachers.size(), 3);
  screen.click("消記");
  EXPECT_EQ(teacher_marks(), (Texts{"", "", ""}));
  EXPECT_EQ(teachers.size(), 3);
  screen.click("A");
  EXPECT_EQ(teacher_marks(), (Texts{"A", "A", "A"}));
  screen.click("尋找有課教師");
  // T0003 has no course and loses the mark that A had just given to everyone.
  EXPECT_EQ(teacher_marks(), (Texts{"A", "A", ""}));
  // The left click marks T0002 alone in department 302; the right click also takes T0003, who has
  // no course.
  screen.type("department", "302").click("科別篩選");
  EXPECT_EQ(teacher_marks(), (Texts{"", "A", ""}));
  EXPECT_EQ(teachers.column("代碼"), (Texts{"T0002"}));
  screen.right_click("科別篩選");
  EXPECT_EQ(teacher_marks(), (Texts{"", "A", "A"}));
  EXPECT_EQ(teachers.column("代碼"), (Texts{"T0002", "T0003"}));

  teachers.click(1).keys("x");
  EXPECT_EQ(teacher_marks(), (Texts{"", "A", "X"}));
  teachers.click(0);
  EXPECT_EQ(courses.column("代碼"), (Texts{"30201"}));
  courses.click(0).keys("5");
  EXPECT_EQ(marks(), (Texts{"", "", "5"}));
  // The right click marks courses outside the grid as well: the list shows 30201 alone, yet all
  // three become D. The left click below touches the selected row only.
  screen.type("mark", "d").right_click("記");
  EXPECT_EQ(marks(), (Texts{"D", "D", "D"}));
  courses.click(0);
  screen.type("mark", "e").click("記");
  EXPECT_EQ(marks(), (Texts{"D", "D", "E"}));
}

TEST_F(TeacherSheetScreenTest, PrintingFillsTheFiveWorkbooksAndNamesTheCoursesItPassedOver) {
  const Driver screen = open("scorecc");
  screen.click("格式2").click("列印");
  EXPECT_EQ(clerk.documents.size(), 5U);
  EXPECT_THAT(clerk.heard(), ElementsAre("下列課程的評量表為國防通識，沒有列印：\n15302111 30201 電學"));
  const Workbook academic = read_workbook(clerk.documents.at(0));
  EXPECT_THAT(academic.sheet_names(), ElementsAre("T00013011130101", "T00013011130102"));
  EXPECT_THAT(row_text(academic.sheet(1), 6), ::testing::StartsWith("510001|01|*林美|"));
}

using ScoreSheetSampleTest = SampleScreenTest;

TEST_F(ScoreSheetSampleTest, TheSampleSchoolGivesEveryKindOfSheetAndWorkbookItsStudents) {
  const Driver screen = open("scorec");
  screen.click("A");
  for (const char* kind : {"學科", "實習", "軍護", "軍訓", "體育", "國防通識"}) {
    for (const char* layout : {"班級區分1", "班級區分2"}) {
      screen.click(kind).click(layout).click("列印");
      EXPECT_GT(clerk.workbook().size(), 10) << kind << layout;
      EXPECT_FALSE(clerk.workbook().sheet(1).text(7, 2).blank()) << kind << layout;
    }
  }
  screen.click("學科").click("科目區分").click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::ContainsRegex("^[0-9]{3,}個評量表已存入")));
  screen.picture();

  const Driver teachers = open("scorecc");
  teachers.click("尋找有課教師").click("列印");
  // Six kinds in two layouts gave 12 documents, and the saved course workbooks added none. The
  // teachers' five therefore stand at 12 to 16.
  EXPECT_EQ(clerk.documents.size() - 12, 5U);
  for (std::size_t book = 12; book < 17; ++book)
    EXPECT_FALSE(read_workbook(clerk.documents.at(book)).sheet(1).text(7, 2).blank()) << book;
  teachers.picture();
}

}  // namespace
}  // namespace ostrel::testing
