/*
 * Prints exam and year score sheets into workbooks and checks cells, ranks and award lists. The
 * fixture collects classes in a vector and puts courses, students and scores into the store; a
 * test then prints and reads the workbooks back from the clerk's documents, where the award list
 * comes last and the score sheets just before it. Printing also writes to the store: printed
 * courses get the mark "A", and exam ranks are kept in Proaw. A run that fails must therefore
 * leave neither documents nor changed rows.
 */
#include "scores/score_sheet/score_sheets.h"

#include "platform/sheet/workbook.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

Number decimal(const char* text) {
  return Number::leading(text);
}

class ScoreSheetsTest : public OfficeTest {
 protected:
  // The class goes into the vector handed to the print calls, not into the store. It is returned
  // by value, so the result stays valid when the vector grows.
  Class add_class(const char* code) {
    return classes.emplace_back(Class{.cl_no = code, .cl_name = "機械一甲", .cl_sir = "陳大文"});
  }

  // A blank mark keeps the course off the sheet. Printing turns the mark of a printed course into
  // "A", so the default "2" lets a test see the change.
  Scotab offer(const Text& code, const Text& course, const char* credits, const char* memo = "11",
               const char* mark = "2") {
    return add(Scotab{.ta_no = code,
                      .ta_clno = course,
                      .ta_clna = "課" + course,
                      .ta_wt = credits,
                      .ta_memo = memo,
                      .ta_mark = mark});
  }

  /// With these scores at the first two exams.
  void enrol(const Text& code, const Text& student, std::map<Text, const char*> scores,
             const char* quit = "") {
    // Seats follow the order of the calls within a class, so the count must be taken before the
    // student is added. The name is made from the seat as well.
    const Text seat = seat_number(store.where(&Perdata::p_id, code).count() + 1);
    add(Perdata{.p_no = student, .p_name = "生" + seat, .p_id = code});
    add(Scou{.sc_no = code, .sc_stno = student, .sc_clno = seat, .sc_quit = quit});
    for (const auto& [course, score] : scores)
      add(Sltcor{.cl_no = code,
                 .cr_no = course,
                 .sc_stno = student,
                 .ocl_no = code,
                 .sco1 = decimal(score),
                 .sco2 = decimal(score)});
  }

  // With fewer than two documents the index wraps round to a huge number and at() throws, so a
  // missing workbook fails the test instead of reading out of bounds.
  Workbook sheets() const { return read_workbook(clerk.documents.at(clerk.documents.size() - 2)); }

  /// Without the empty course columns before the average.
  static std::string line(const Sheet& sheet, int row, int courses) {
    std::vector<Text> cells;
    // Columns 1 and 2 hold number and name, and the courses start at 3. After the last course the
    // loop jumps to 22, the average: with 4 courses it reads 1 to 6, then 22 to 26, which makes 11
    // cells.
    for (int column = 1; column <= 26; column = column == 2 + courses ? 22 : column + 1)
      cells.push_back(sheet.text(row, column));
    return fmt::format("{}", fmt::join(cells, "|"));
  }

  Texts kept_ranks() {
    Texts ranks;
    for (const Proaw& row : store.from<Proaw>().all())
      ranks.push_back(fmt::format("{} {} {} {}", row.sc_stno, row.sc_clno, row.ord1, row.ord2));
    return ranks;
  }

  std::vector<Class> classes;
};

// The classes' ranks compare averages rounded to one decimal, so 90.25 and 90.3 tie for first and
// the next student is third.
TEST_F(ScoreSheetsTest, AveragesRanksAndAwardsOfAClass) {
  add_class("15301111");
  add(Deptno{.dp_no = "301", .dp_name = "機械科"});
  const Scotab printed = offer("15301111", "30101", "03");
  offer("15301111", "30102", "01");
  offer("15301111", "30103", "02", "31");
  offer("15301111", "A2", "01");
  const Scotab unmarked = offer("15301111", "30104", "02", "11", "");
  enrol("15301111", "51000001",
        {{"30101", "90"}, {"30102", "91"}, {"30103", "10"}, {"30104", "5"}, {"A2", "50"}});
  enrol("15301111", "51000002", {{"30101", "90.3"}, {"30102", "-1"}});
  enrol("15301111", "510003", {{"30101", "90"}, {"30102", "90"}});
  enrol("15301111", "510004", {{"30101", "80"}, {"30102", "0"}});
  enrol("15301111", "510005", {{"30101", "99"}}, "Y");

  print_exam_sheets(office, classes, {.class_rank_limit = 4});

  const Workbook book = sheets();
  const Sheet& sheet = book.sheet("3011");
  EXPECT_EQ(sheet.text("A1"), "高級職業學校115學年度第1學期(第一次段考)成績表");
  EXPECT_EQ(sheet.text("A2"), "班級：<機械一甲>     導師：陳大文  師      列印日期：115/10/15");
  EXPECT_EQ(sheet.text("F3"), "課A2");
  // 30103 shows no credits, because a course with memo "31" is listed but not averaged. A2 shows
  // its credit and still stays out of the average.
  EXPECT_THAT(row_text(sheet, 4), ::testing::HasSubstr("|3|1||1"));
  // (90×3 + 91×1) / 4 = 90.25; the 10 and the 50 do not enter.
  EXPECT_EQ(line(sheet, 5, 4), "51000001(01 )|生01|90|91|10|50|90.25|0|1|1|");
  // A score of -1 prints as blank in a course and takes its credits out of the average. A zero
  // counts, as 510004 shows: 80×3 / 4 = 60, with one failed course.
  EXPECT_EQ(line(sheet, 6, 4), "51000002(02 )|生02|90.3|||-1|90.3|0|1|1|");
  EXPECT_EQ(line(sheet, 7, 4), "510003(03 )|生03|90|90||-1|90|0|3|3|");
  EXPECT_EQ(line(sheet, 8, 4), "510004(04 )|生04|80|0||-1|60|1|4|4|");
  // A student who quit shows no course scores. The class rank of 5 is above the limit of 4 and is
  // left blank here, though it is still kept in the store.
  EXPECT_EQ(line(sheet, 9, 4), "510005(05 )|生05--休(退)學--||||-1|0|0||5|");

  const Workbook awards = clerk.workbook();
  // The award list shows the average as the score sheet rounds it, under the school, term and exam.
  EXPECT_EQ(awards.sheet().text("A1"), "高級職業學校第一次段考獎狀名單");
  EXPECT_EQ(row_text(awards.sheet(), 2), "115學年度第1學期|||||||中華民國115年10月15日編製");
  EXPECT_EQ(row_text(awards.sheet(), 4), "15301111|機械一甲|01|生01|第一名|90.3|50|機械科|一|甲|0||0|0");
  EXPECT_EQ(row_text(awards.sheet(), 5), "15301111|機械一甲|02|生02|第一名|90.3|-1|機械科|一|甲|0||0|0");
  EXPECT_EQ(awards.sheet().last_row(), 5);
  EXPECT_EQ(fresh(printed).ta_mark, "A");
  EXPECT_EQ(fresh(unmarked).ta_mark, "");
  EXPECT_THAT(kept_ranks(), ElementsAre("51000001 01 1 0", "51000002 02 1 0", "510003 03 3 0",
                                        "510004 04 4 0", "510005 05 5 0"));
}

TEST_F(ScoreSheetsTest, ClassesOfADepartmentShareASheetAndItsRanks) {
  for (const char* code : {"15301111", "15301121", "15301131", "15305111"})
    offer(add_class(code).cl_no, "ZZZ01", "02");
  enrol("15301111", "510001", {{"ZZZ01", "70"}});
  enrol("15301131", "510002", {{"ZZZ01", "95"}});
  enrol("15305111", "510003", {{"ZZZ01", "60"}});
  // The same course in an elective group: a second column, which does not count again.
  offer("153011A1", "ZZZ01", "02");
  add(Sltcor{.cl_no = "153011A1",
             .cr_no = "ZZZ01",
             .sc_stno = "510003",
             .ocl_no = "15305111",
             .sco1 = 99,
             .sco2 = 99});
  // Lowers the regular row from 60 to a failing 50. Both columns then show 50, never the 99 of the
  // elective row, and the failure is counted once.
  store.where(&Sltcor::cl_no, "15305111").set(&Sltcor::sco1, 50);

  print_exam_sheets(office, classes, {.lengthened = true, .class_rank_limit = 0});

  const Workbook book = sheets();
  EXPECT_THAT(book.sheet_names(), ElementsAre("3011", "3051"));
  EXPECT_EQ(line(book.sheet(1), 5, 1), "510001(01 )|生01|70|70|0||2|");
  // In the lengthened form each class block takes 84 rows. The class without students takes none,
  // so the third class follows directly after the first. The department rank runs across both
  // blocks: 95 comes before 70.
  EXPECT_EQ(line(book.sheet(1), 84 + 5, 1), "510002(01 )|生01|95|95|0||1|");
  EXPECT_EQ(line(book.sheet(2), 5, 2), "510003(01 )|生01|50|50|50|1||1|");
  // Entries start at row 4, so a last row of 3 means an empty list, as a class rank limit of 0
  // demands.
  EXPECT_EQ(clerk.workbook().sheet().last_row(), 3);

  // Prints one class again for two later exams. Exam 2 fills ord2 for its student, exam 3 adds
  // nothing, and the ranks of the other classes stay.
  for (office.exam = 2; office.exam <= 3; ++office.exam) print_exam_sheets(office, {classes[0]}, {});
  EXPECT_THAT(kept_ranks(), ElementsAre("510001 01 1 1", "510002 01 1 0", "510003 01 1 0"));
}

TEST_F(ScoreSheetsTest, ARunThatCannotBeFinishedLeavesNoTrace) {
  EXPECT_THROW(print_exam_sheets(office, {}, {}), NothingFound);
  add_class("15301111");
  EXPECT_THROW(print_exam_sheets(office, classes, {}), NothingFound);
  std::map<Text, const char*> scores;
  // Codes 30110 to 30129 make 20 courses, one more than the form holds, and 56 students are
  // likewise one too many.
  for (int course = 10; course < 30; ++course)
    scores[offer("15301111", fmt::format("301{}", course), "02").ta_clno] = "88.5";
  for (int student = 0; student < 56; ++student) enrol("15301111", std::to_string(510001 + student), scores);

  EXPECT_THAT([&] { print_exam_sheets(office, classes, {.lengthened = true}); },
              FailsSaying("(15301111)有 20 個科目，超過表格的 19 欄"));
  EXPECT_THAT([&] { print_exam_sheets(office, classes, {.wide = true}); },
              FailsSaying("56 位學生，超過表格的 55 列"));
  break_writes_to("scotab");
  // Wide and lengthened together get past both limits, so the run reaches its writes and fails
  // there. The checks below then cover documents, ranks and marks alike.
  EXPECT_THROW(print_exam_sheets(office, classes, {.wide = true, .lengthened = true}), Failure);
  EXPECT_THAT(clerk.documents, ElementsAre());
  EXPECT_THAT(kept_ranks(), ElementsAre());
  EXPECT_FALSE(store.where(&Scotab::ta_mark, "A").exists());
}

TEST_F(ScoreSheetsTest, EveryFormTakesAFullClass) {
  using enum ScoreSheetOptions::Paper;
  offer(add_class("15301111").cl_no, "30101", "02");
  int members = 0;
  // The count of members carries over between the forms, so the class grows from 55 to 65 for the
  // lengthened one. It is filled exactly, since students start at row 5: the last is at 4 +
  // members and the row after must be empty.
  for (const auto& [lengthened, paper] : {std::pair{false, b4}, {false, a4}, {true, a4}}) {
    while (members < (lengthened ? 65 : 55))
      enrol("15301111", std::to_string(510001 + members++), {{"30101", "77"}});
    for (const bool wide : {false, true}) {
      print_exam_sheets(office, classes, {.wide = wide, .lengthened = lengthened, .paper = paper});
      const Workbook book = sheets();
      EXPECT_EQ(book.sheet().text(3, wide ? 29 : 22), "平均");
      EXPECT_EQ(book.sheet().number(4 + members, wide ? 29 : 22), 77);
      EXPECT_TRUE(book.sheet().empty(5 + members, 1));
    }
  }
}

TEST_F(ScoreSheetsTest, TheYearSheetReadsTheScoreRecordsAndShowsEveryRank) {
  office.term.semester = Semester::second;
  add_class("15301112");
  const Scotab earlier = offer("15301111", "30101", "09");
  offer("15301112", "30101", "09");
  offer("15301112", "30102", "09");
  enrol("15301112", "510001", {{"30101", "1"}, {"30102", "1"}}, "Y");
  enrol("15301112", "510002", {{"30101", "1"}, {"30102", "1"}});
  enrol("15301112", "510003", {{"30101", "1"}, {"30102", "1"}}, "Y");
  // Lets 510002 take the course in the first half of the year as well, which gives 30101 two
  // columns.
  add(Sltcor{.cl_no = "15301111", .cr_no = "30101", .sc_stno = "510002", .ocl_no = "15301111"});
  add(Stusco{.d_no = "510001", .d_clano = "30101", .d_wt1 = "01/01", .d_scot1 = " 95"});
  add(Stusco{.d_no = "510002", .d_clano = "30101", .d_wt1 = "03/02", .d_scot1 = "B56"});
  add(Stusco{.d_no = "510002", .d_clano = "30102", .d_wt1 = "01/01"});
  add(Stusco{.d_no = "510003", .d_clano = "A7", .d_scot1 = "  2"});

  print_year_sheets(office, classes, {.class_rank_limit = 0, .department_rank_limit = 1});

  const Workbook book = sheets();
  EXPECT_EQ(book.sheet().text("A1"), "高級職業學校115學年度 (學年總)成績表");
  // Credits are the mean of the two halves in the score record, "03/02" giving 2.5; the 09 of the
  // offered courses is not used.
  EXPECT_THAT(row_text(book.sheet(), 4), ::testing::HasSubstr("|2.5|2.5|1"));
  EXPECT_EQ(line(book.sheet(), 5, 3), "510001(01 )|生01|95|95||95|0|1|1|退(休)");
  // (56×2.5 + 0×1) / 3.5 = 40: "B56" is read as 56, and the blank 30102 counts as zero.
  EXPECT_EQ(line(book.sheet(), 6, 3), "510002(02 )|生02|56|56|0|40|2|2|2|");
  // The limits bound the awards, not the ranks on this sheet, so the third place is printed. The
  // A7 value of 2 shows 補 here, although this student has quit just like the first.
  EXPECT_EQ(line(book.sheet(), 7, 3), "510003(03 )|生03||||0|0|3|3|補");
  EXPECT_EQ(clerk.workbook().sheet().text("A1"), "高級職業學校學年總獎狀名單");
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 4), "15301112|機械一甲|01|生01|第一名|95|0");
  EXPECT_EQ(fresh(earlier).ta_mark, "A");
  // Unlike an exam sheet, the year sheet stores no ranks.
  EXPECT_THAT(kept_ranks(), ElementsAre());
}

TEST_F(ScoreSheetsTest, AYearOfMoreCoursesThanTheFormHasColumnsGoesOnRightOfIt) {
  office.term.semester = Semester::second;
  add_class("15301112");
  std::map<Text, const char*> taken;
  for (int course = 10; course < 25; ++course) {
    const Text code = fmt::format("301{}", course);
    for (const char* home : {"15301111", "15301112"}) offer(home, code, "02");
    taken[code] = "1";
    add(Sltcor{.cl_no = "15301111", .cr_no = code, .sc_stno = "510001", .ocl_no = "15301111"});
    // Scores run from 60 to 74 with equal credits, so the average is 67. The width of 3 pads them
    // the way the score record holds them.
    add(Stusco{
        .d_no = "510001", .d_clano = code, .d_wt1 = "02/02", .d_scot1 = fmt::format("{:3}", 50 + course)});
  }
  enrol("15301112", "510001", taken);
  print_year_sheets(office, classes, {});

  // Each course of both halves of the year takes two columns: 30 in all. The first 19 stay where the form
  // has them, and so do the average, the ranks and the status.
  const Workbook book = sheets();
  const Sheet& sheet = book.sheet();
  const auto column = [&](int number) {
    return fmt::format("{}:{}:{}", sheet.text(3, number), sheet.text(4, number), sheet.text(5, number));
  };
  EXPECT_EQ(column(3), "課30110:2:60");
  EXPECT_EQ(column(4), "課30110:2:60");
  EXPECT_EQ(column(21), "課30119:2:69");
  EXPECT_EQ(column(22), "平均::67");
  EXPECT_EQ(sheet.number(5, 24), 1);
  EXPECT_EQ(sheet.text(3, 26), "備註");
  // The other 11 follow the status column.
  EXPECT_EQ(column(27), "課30119:2:69");
  EXPECT_EQ(column(28), "課30120:2:70");
  EXPECT_EQ(column(37), "課30124:2:74");
  EXPECT_EQ(column(38), "::");
}

}  // namespace
}  // namespace ostrel::testing
