/*
 * Checks the student change report by storing change records, building a workbook and reading
 * single cells. A change is counted when its date lies in the semester and its class exists with
 * the chosen mark; its code picks the row, its grade and sex the column. The day sheet has
 * separate columns for boys and girls, the two other sheets separate rows. Questions and
 * complaints go through the clerk, whose answers must be queued before the report is built.
 */
#include "statistics/change_report.h"

#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ChangeReportTest : public OfficeTest {
 protected:
  ChangeReportTest() {
    // A class code is made of the two-digit year, department, grade, class and semester: 15 301 2
    // 1 1. 15301112 is the second-semester twin of 15301111, without which the second semester
    // would find no class.
    for (const char* code : {"15301111", "15301211", "15301311", "15301511", "15101111", "15301112"})
      add(Class{.cl_no = code, .cl_mark1 = "A"});
    // Class 2 of grade 2 exists but carries no mark, so it can be left out without being reported
    // missing.
    add(Class{.cl_no = "15301221"});
  }

  /// A boy's change in class 1 of grade 1, dated in the first semester of 115.
  Stue change(Stue row) {
    // The counter is shared by the tests of one run, so a test that needs a student's number takes
    // it from the returned row. Sex and grade are not filled in here, which lets a test leave them
    // blank.
    static int next = 0;
    if (row.c_non.blank()) row.c_non = std::to_string(510001 + next++);
    if (row.c_deptn.blank()) row.c_deptn = "301";
    if (row.c_classn.blank()) row.c_classn = "1";
    if (row.c_edate.blank()) row.c_edate = Date::roc(115, 10, 1);
    return add(std::move(row));
  }

  Workbook report(ChangeSheet sheet = ChangeSheet::day, Semester semester = Semester::first) {
    options.semester = semester;
    return change_report(office, sheet, options);
  }

  ChangeReportOptions options{.frame = {.year = 115, .report_date = "115/12/29", .school_code = " 999401"},
                              .school_name = "青禾工商"};
};

TEST_F(ChangeReportTest, EachSemesterTakesItsOwnDaysFromAugustToJanuaryAndFebruaryToJuly) {
  // The six days sit on both sides of each limit: 115/8/1 and 116/1/31 belong to the first
  // semester, 116/2/1 and 116/7/31 to the second, and the outer two to neither.
  for (const Date day : {Date::roc(115, 7, 31), Date::roc(115, 8, 1), Date::roc(116, 1, 31),
                         Date::roc(116, 2, 1), Date::roc(116, 7, 31), Date::roc(116, 8, 1)})
    change({.c_graden = "1", .c_sexn = 1, .c_eno = "311", .c_edate = day});
  EXPECT_EQ(report().sheet().text(9, 10), "2");
  EXPECT_EQ(report(ChangeSheet::day, Semester::second).sheet().text(9, 10), "2");
}

// Columns 10 to 15 hold boys and girls of grades 1 to 3 in pairs, 16 and 17 their totals, 18 and
// 19 extended study. A grade 2 girl is therefore in column 13 and again in 17.
TEST_F(ChangeReportTest, TheDaySheetCountsByRowGradeAndSex) {
  change({.c_graden = "1", .c_sexn = 1, .c_eno = "311"});
  change({.c_graden = "2", .c_sexn = 2, .c_eno = "341"});
  change({.c_graden = "2", .c_sexn = 2, .c_eno = "341"});
  change({.c_graden = "3", .c_sexn = 2, .c_eno = "222"});  // resumption
  change({.c_graden = "3", .c_sexn = 1, .c_eno = "361"});
  change({.c_graden = "1", .c_sexn = 1, .c_eno = "402"});  // not reported
  const Workbook book = report();
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.text(9, 10), "1");
  EXPECT_EQ(sheet.text(9, 11), "0");
  EXPECT_EQ(sheet.text(19, 13), "2");
  EXPECT_EQ(sheet.text(19, 17), "2");  // the girls of all grades
  EXPECT_EQ(sheet.text(24, 15), "1");
  EXPECT_EQ(sheet.text(28, 14), "1");
  EXPECT_EQ(sheet.text(28, 16), "1");
  EXPECT_EQ(sheet.text(5, 1), "999401");
  EXPECT_EQ(sheet.text(5, 4), "");
  EXPECT_EQ(sheet.text(1, 16), "青禾工商(教務處)");
  EXPECT_EQ(sheet.text(5, 9), "中華民國一佰十五學年第一學期");
  EXPECT_EQ(sheet.text(34, 19), "中華民國115年12月29日編製");
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(ChangeReportTest, ExtendedStudyTakesItsOwnColumnsWhateverTheDateOfItsRecord) {
  // This record lies years before the semester, yet it marks the student as extended.
  const Stue extended =
      change({.c_graden = "3", .c_sexn = 2, .c_eno = "235", .c_edate = Date::roc(110, 8, 1)});
  // The shared number links the two records. With a number of its own this change would land in
  // column 15 instead of 19.
  change({.c_non = extended.c_non, .c_graden = "3", .c_sexn = 2, .c_eno = "341"});
  // Grade 5 counts as extended study without an earlier record.
  change({.c_graden = "5", .c_sexn = 1, .c_eno = "341"});
  const Workbook book = report();
  EXPECT_EQ(book.sheet().text(19, 15), "0");
  EXPECT_EQ(book.sheet().text(19, 19), "1");
  EXPECT_EQ(book.sheet().text(19, 18), "1");
}

TEST_F(ChangeReportTest, ATransferInFromAGeneralProgrammeToAnotherTypeHasItsOwnRow) {
  // Row 26 needs both conditions: coming from 101 and entering another type. The next change comes
  // from 301 and the third stays within 101, so both go to row 27.
  change({.c_graden = "2", .c_sexn = 1, .c_eno = "121", .c_odeptno = "101"});
  change({.c_graden = "2", .c_sexn = 1, .c_eno = "124", .c_odeptno = "301"});
  change({.c_deptn = "101", .c_graden = "1", .c_sexn = 2, .c_eno = "122", .c_odeptno = "101"});
  const Workbook book = report();
  EXPECT_EQ(book.sheet().text(26, 12), "1");
  EXPECT_EQ(book.sheet().text(27, 12), "1");
  EXPECT_EQ(book.sheet().text(27, 11), "1");
}

TEST_F(ChangeReportTest, OtherMarksAreLeftOutAndAMissingClassIsNamedAtTheEnd) {
  change({.c_graden = "2", .c_classn = "2", .c_sexn = 1, .c_eno = "311"});
  change({.c_non = "519999",
          .c_namen = "王小明",
          .c_graden = "2",
          .c_classn = "9",
          .c_sexn = 1,
          .c_eno = "311"});
  // Neither change is counted, but only class 9, whose code 15301291 is not stored, is reported.
  EXPECT_EQ(report().sheet().text(9, 12), "0");
  EXPECT_THAT(clerk.heard(), ElementsAre(AllOf(HasSubstr("新學號：519999  新姓名：王小明    異動代碼：(311)"),
                                               HasSubstr("找不到班號：<15301291>"))));
  // An empty mark selects classes whatever their mark, so the change in class 2 now counts; the
  // one in class 9 still has no class.
  options.frame.class_mark = "";
  EXPECT_EQ(report().sheet().text(9, 12), "1");
}

TEST_F(ChangeReportTest, ABlankSexOrGradeIsFilledOnYesAndOtherwiseNamedAndLeftOut) {
  const Stue no_sex = change({.c_graden = "1", .c_eno = "311"});
  const Stue no_grade = change({.c_sexn = 2, .c_eno = "311"});
  // A blank grade leaves a blank in the class code too, so the class is stored under that code for
  // the change to be found.
  add(Class{.cl_no = "15301 11", .cl_mark1 = "A"});
  change({.c_graden = "4", .c_sexn = 1, .c_eno = "311"});
  add(Class{.cl_no = "15301411", .cl_mark1 = "A"});
  change({.c_graden = "1", .c_sexn = 3, .c_eno = "311"});
  // The answers are used in order: yes to the sex of the first student, then no to both grades
  // offered for the second.
  clerk.will_answer({Answer::yes, Answer::no, Answer::no});
  EXPECT_EQ(report().sheet().text(9, 10), "1");
  EXPECT_EQ(fresh(no_sex).c_sexn, 1);
  EXPECT_EQ(fresh(no_grade).c_graden, "");
  const Texts heard = clerk.heard();
  ASSERT_EQ(heard.size(), 4);
  EXPECT_THAT(heard[0], HasSubstr("目前的性別欄為空白，系統自動加入性別為男"));
  EXPECT_THAT(heard[2], HasSubstr("系統自動加入班級為二年級"));
  EXPECT_THAT(heard[3],
              AllOf(HasSubstr(no_grade.c_non.str() + " "), HasSubstr("年級：4"), HasSubstr("性別：3")));

  // The sex saved in the first run is not asked for again, so both answers go to the missing
  // grade: no to the first offer, yes to grade 2.
  clerk.will_answer({Answer::no, Answer::yes});
  // Column 12 is for boys; the student now in grade 2 is a girl.
  EXPECT_EQ(report().sheet().text(9, 12), "0");
  EXPECT_EQ(fresh(no_grade).c_graden, "2");
}

// Boys stand on row 8 and girls on row 9 beneath. Columns 10, 12 and 14 are the grades, and 16
// adds them up.
TEST_F(ChangeReportTest, TheTwoRowSheetsCountBoysAndGirlsOnRowsOfTheirOwn) {
  change({.c_graden = "2", .c_sexn = 2, .c_eno = "201"});
  change({.c_graden = "3", .c_sexn = 1, .c_eno = "115"});
  change({.c_graden = "1", .c_sexn = 1, .c_eno = "312"});
  const Workbook continuing = report(ChangeSheet::continuing);
  EXPECT_EQ(continuing.sheet().text(9, 12), "1");
  EXPECT_EQ(continuing.sheet().text(8, 12), "0");
  EXPECT_EQ(continuing.sheet().text(27, 14), "1");
  EXPECT_EQ(continuing.sheet().text(27, 16), "1");
  EXPECT_EQ(continuing.sheet().text(5, 4), "B");
  EXPECT_EQ(continuing.sheet().text(1, 14), "青禾工商(教務處)");
  EXPECT_EQ(continuing.sheet().text(40, 15), "中華民國115年12月29日編製");
  const Workbook practical = report(ChangeSheet::practical);
  EXPECT_EQ(practical.sheet().text(8, 10), "1");
  EXPECT_EQ(practical.sheet().text(27, 14), "1");
}

TEST(DateLine, ADateIsWrittenInFullAndAnythingElseAsItWasTyped) {
  EXPECT_EQ(date_line("115/12/29"), "中華民國115年12月29日編製");
  EXPECT_EQ(date_line("95/3/5"), "中華民國95年03月05日編製");
  // Month and day are padded but not checked against the calendar.
  EXPECT_EQ(date_line("115/13/40"), "中華民國115年13月40日編製");
  // Without three parts nothing is padded, and the missing day leaves its place empty.
  EXPECT_EQ(date_line("民國/1"), "中華民國民國年1月日編製");
}

TEST_F(ChangeReportTest, TheFrameStartsAtTheCurrentYearAndToday) {
  // The clock is replaced before the frame is made, because the frame takes its year and date from
  // it.
  office.today = [] { return Date::roc(115, 12, 29); };
  const StatisticsFrame frame = StatisticsFrame::of(office);
  EXPECT_EQ(frame.year, 115);
  EXPECT_EQ(date_line(frame.report_date), "中華民國115年12月29日編製");
  EXPECT_EQ(frame.class_mark, "A");
}

}  // namespace
}  // namespace ostrel::testing
