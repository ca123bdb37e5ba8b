/*
 * Checks the two ways in which scores come from outside: scorebook workbooks in the score1 folder,
 * and the portal's dbf file, to which semester totals are also sent back. The tests put known
 * scores in the store, write a file, run the import and compare what is stored afterwards. For
 * scorebooks the exact text told to the clerk counts too: a cell or workbook that cannot be used
 * is named, and the rest still goes in.
 */
#include "basic/web_folder.h"
#include "platform/files/dbf_rows.h"
#include "platform/sheet/workbook.h"
#include "scores/portal_scores.h"
#include "scores/scorebook_import.h"
#include "tests/scores/school_scores.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

class ScorebookTest : public WithScores<OfficeTest> {
 protected:
  /// Saved by LibreOffice. Seats 1, 2, 3 and 9; the totals are formulas, and seat 2's is adjusted.
  void hand_in(const char* course, const std::string& extension) {
    // The courses share one workbook, so the import has to tell them apart by the file name, which
    // joins teacher number, class and course.
    write_bytes(file_of(course, extension), bytes_of(fixture("scores/files/scorebook" + extension)));
  }

  std::filesystem::path file_of(const char* course, const std::string& extension) {
    std::filesystem::create_directories(office.path("score1"));
    return office.path(fmt::format("score1/T0001{}{}王老師機械一1{}", home_class, course, extension));
  }
};

TEST_F(ScorebookTest, BothFormatsAreReadAndAnUnreadableOneIsPassedOver) {
  const Scotab broken = offer("30100"), untaken = offer("30103"), read = offer("30101");
  store.from<Scotab>().set(&Scotab::ta_signal, "1   5");
  // 30101 starts without position 5, so finding it there later shows that the import handed the
  // course in; 30103 starts with it and loses it, as nobody takes the course.
  store.where(&Scotab::ta_clno, "30101").set(&Scotab::ta_signal, "1");
  for (const char* course : {"30100", "30101", "30102"}) take(course, 5, {"0", "-1", "0"});
  write_bytes(file_of("30100", ".xls"), "not a workbook");
  hand_in("30101", ".xls");
  hand_in("30102", ".xlsx");
  hand_in("30103", ".xls");

  import_scorebooks(office, {.exam = 5});
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::HasSubstr("30100王老師")));
  // Without overwriting, 0 and -1 both count as free places, so 85.5 and 70 go in.
  EXPECT_EQ(scores_of("30101", 5), "85.5 70 0");
  EXPECT_EQ(scores_of("30102", 5), "85.5 70 0");
  EXPECT_THAT((std::vector{fresh(broken).ta_signal, fresh(read).ta_signal, fresh(untaken).ta_signal}),
              ElementsAre("1   5", "1   5", "1"));
}

TEST_F(ScorebookTest, ScoresThatAreThereAreKeptAskedAboutOrReplaced) {
  take("30101", 1, {"11", "12", "13"});
  hand_in("30101", ".xlsx");
  import_scorebooks(office, {});
  EXPECT_EQ(scores_of("30101", 1), "11 12 13");
  // By default the import names the unreadable 缺考 but not seat 9, which no student has; with quiet
  // set to false below it names both.
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::HasSubstr("第9列 學號<510003  > 成績<缺考>不是數字")));
  clerk.will_answer({Answer::no, Answer::yes});
  import_scorebooks(office, {.overwrite = Overwrite::ask, .quiet = false});
  EXPECT_THAT(clerk.heard(),
              ElementsAre("原成績 11要以 80取代碼", "原成績 12要以 60取代碼",
                          "下列成績沒有轉入：\nT00011530111130101王老師機械一1.xlsx 第9列 學號<510003  > "
                          "成績<缺考>不是數字\n找不到班級代碼<15301111>科目代碼<30101>+座號<09>"));
  // The questions come row by row: no keeps the 11, yes turns 12 into 60.
  EXPECT_EQ(scores_of("30101", 1), "11 60 13");
  import_scorebooks(office, {.overwrite = Overwrite::always});
  EXPECT_EQ(scores_of("30101", 1), "80 60 13");
  EXPECT_THROW(import_scorebooks(office, {.exam = 3}), Failure);
  EXPECT_THROW(import_scorebooks(office, {.kind = 2}), Failure);
}

TEST_F(ScorebookTest, ScoresThatTypingWouldRefuseAndEmptySheetsAreNamedAndTheRestGoIn) {
  offer("30101");
  take("30101", 1, {"11", "-1", "0", "0"});
  hand_in("30101", ".xlsx");
  {
    Workbook book = read_workbook(file_of("30101", ".xlsx"));
    Sheet& sheet = book.sheet();
    // Rows 7 to 10 are seats 1, 2, 3 and 9; column 2 holds the seat and column 16 the score of
    // exam 1.
    sheet.set(7, 16, 150);
    sheet.set(8, 16, -5);
    sheet.set(9, 16, "abc");
    sheet.set(10, 2, 4);  // seat 9 becomes 510004's, whose score is sound
    sheet.set(10, 16, Number::parse("95.5").value());
    write_xlsx(book, file_of("30101", ".xlsx"));
  }
  hand_in("30102", ".xlsx");
  {
    Workbook book = read_workbook(file_of("30102", ".xlsx"));
    for (int row = 7; row <= 10; ++row) book.sheet().set_row(row, 2, {"", ""});
    write_xlsx(book, file_of("30102", ".xlsx"));
  }

  import_scorebooks(office, {.overwrite = Overwrite::always});
  // Even Overwrite::always leaves the old score where the new one is refused, the -1 included. The
  // messages come as one text, with a line for each refused cell or sheet.
  EXPECT_EQ(scores_of("30101", 1), "11 -1 0 95.5");
  const std::string first = "T00011530111130101王老師機械一1.xlsx";
  EXPECT_THAT(clerk.heard(), ElementsAre("下列成績沒有轉入：\n" + first +
                                         " 第7列 學號<510001  > 成績<150>不在0到100分之間\n" + first +
                                         " 第8列 學號<510002  > 成績<-5>不在0到100分之間\n" + first +
                                         " 第9列 學號<510003  > 成績<abc>不是數字\n"
                                         "T00011530111130102王老師機械一1.xlsx 的工作表沒有學生資料"));
}

TEST_F(ScorebookTest, ATimeATruthValueAndAFormulaWithoutItsResultAreNamedAndTheRestGoIn) {
  take("30101", 1, {"11", "12", "13", "0"});
  hand_in("30101", ".xlsx");
  {
    Workbook book = read_workbook(file_of("30101", ".xlsx"));
    Sheet& sheet = book.sheet();
    // 17/48 of a day is 8.5 hours. As a bare number, about 0.35, it would pass for a score; the
    // format of the cell is what makes it a time.
    sheet.set(7, 16, Number(17) / 48);  // 08:30
    sheet.restyle({7, 16}, [](CellStyle& style) { style.number_format = "hh:mm"; });
    sheet.set(8, 16, true);
    sheet.set_formula(9, 16, "=P7*100", {});
    sheet.set(10, 2, 4);
    // A plain number takes the place of the formula, so that dropping the formula results leaves
    // it alone.
    sheet.set(10, 16, 77);
    write_xlsx(book, file_of("30101", ".xlsx"));
    drop_formula_results(file_of("30101", ".xlsx"));
  }

  import_scorebooks(office, {.overwrite = Overwrite::always});
  EXPECT_EQ(scores_of("30101", 1), "11 12 13 77");
  const std::string book = "T00011530111130101王老師機械一1.xlsx";
  EXPECT_THAT(
      clerk.heard(),
      ElementsAre(
          "下列成績沒有轉入：\n" + book + " 第7列 學號<510001  > 成績<08:30>不是數字\n" + book +
          " 第8列 學號<510002  > 成績<TRUE>不是數字\n" + book +
          " 第9列 學號<510003  > 成績<=P7*100>是沒有計算結果的公式，請以試算表程式開啟、存檔後再轉入"));
}

TEST_F(ScorebookTest, AnXlsWorkbookNamesItsTimeTruthValueAndDateAlike) {
  take("30101", 1, {"11", "12", "13", "0"});
  // The fixture saved again by LibreOffice with 08:30, TRUE and 115/03/05 in P7 to P9, and seat 4 on row 10.
  write_bytes(file_of("30101", ".xls"), bytes_of(fixture("scores/files/scorebook_cells.xls")));

  import_scorebooks(office, {.overwrite = Overwrite::always});
  EXPECT_EQ(scores_of("30101", 1), "11 12 13 77");
  const std::string book = "T00011530111130101王老師機械一1.xls";
  EXPECT_THAT(clerk.heard(),
              ElementsAre("下列成績沒有轉入：\n" + book + " 第7列 學號<510001  > 成績<08:30>不是數字\n" +
                          book + " 第8列 學號<510002  > 成績<TRUE>不是數字\n" + book +
                          " 第9列 學號<510003  > 成績<115/03/05>不是數字"));
}

class PortalTest : public WithScores<OfficeTest> {
 protected:
  void publish(const char* course, const std::vector<const char*>& totals) {
    // Rows pile up over the calls and the file is written again with all of them, so a second
    // publish keeps the first course. Student numbers start at 510001 each time.
    for (int number = 510001; const char* total : totals)
      rows.push_back(
          {.cl_no = home_class, .cr_no = course, .sc_stno = std::to_string(number++), .tat = total});
    tell_losses(clerk, write_dbf(rows, file));
  }

  // Reads the file and not rows, to see what the tested code wrote there.
  Texts totals() const {
    Texts all;
    for (const PortalScore& row : read_dbf<PortalScore>(file)) all.push_back(row.tat.str());
    return all;
  }

  std::vector<PortalScore> rows;
  const std::filesystem::path file = folder / "SCOREC.DBF";
};

TEST_F(PortalTest, ZeroIsImportedButNeitherBlankNorAbsence) {
  take("30101", 5, {"50", "50", "50", "50"});
  publish("30101", {"  0", "", " -1", " 50", " 99"});
  const auto import = [&](PortalImport options) {
    options.exam = 5;
    return import_portal_scores(office, file, options).size();
  };
  // Narrowed without a criterion selects nothing, not everything.
  EXPECT_EQ(import({.narrowed = true}), 0);
  EXPECT_EQ(import({.narrowed = true, .class_code = home_class, .grade = "2"}), 0);
  EXPECT_EQ(import({.narrowed = true, .grade = "1", .course = "30102"}), 0);
  // only_show counts what would change without writing it, so the next import still finds the same
  // score to do.
  EXPECT_EQ(import({.narrowed = true, .class_code = home_class, .only_show = true}), 1);
  // Of the five totals, the blank and the -1 are skipped, 50 is there already, and 99 belongs to a
  // student without a selection.
  EXPECT_EQ(import({}), 1);
  EXPECT_EQ(scores_of("30101", 5), "0 50 50 50");
}

TEST_F(PortalTest, OnlyCoursesOfZerosAndBlanksAreCleared) {
  for (const char* course : {"30101", "30102"}) offer(course);
  publish("30101", {"  0", ""});
  publish("30102", {"  1", " -1", "  0"});
  EXPECT_EQ(clear_portal_zeros(office, file, 5), 1);
  // 30102 keeps its 0 because the 1 shows that the course has real scores.
  EXPECT_THAT(totals(), ElementsAre("", "", "  1", " -1", "  0"));
}

TEST_F(PortalTest, TheUploadNeedsBothFilesAndChangesOnlyWhatDiffers) {
  office.settings.set(basic::s_wdir, folder.path().string() + "\\");
  take("30101", 5, {"85.5", "-1", "0", "0", "70"});
  tell_losses(clerk, write_dbf(store.from<Sltcor>().all(), folder / "sltcor.dbf"));
  // Makes one selection differ from the file written just above, which is the 1 expected in
  // selections. scorec.dbf is not there yet, so the first upload throws.
  store.where(&Sltcor::sc_stno, "510005").set(&Sltcor::sco5, 71);
  EXPECT_THROW(upload_semester_totals(office, classes), Failure);

  publish("30101", {"", " 40", "", " 75"});
  // The second upload runs on the files that the first has changed and finds nothing left to do.
  const UploadCounts first = upload_semester_totals(office, classes),
                     second = upload_semester_totals(office, classes);
  EXPECT_THAT((std::vector{first.selections, first.scores, second.selections, second.scores}),
              ElementsAre(1, 2, 0, 0));
  // 85.5 goes up as 86 and a 0 replaces 75, which are the two changed scores. The absence leaves
  // 40 alone, and a 0 against a blank is no difference.
  EXPECT_THAT(totals(), ElementsAre(" 86", " 40", "", "  0"));
}

}  // namespace
}  // namespace ostrel::testing
