/*
 * Drives the export screens as a user would: a test opens a screen by name, fills boxes, clicks
 * buttons, and then checks the clerk's messages and the file or workbook that came out. The
 * fixture seeds the classes and members, and the test and the screen share the inherited office,
 * store and clerk. The steps for a preview window are handed to in_dialog before the click that
 * opens it. clerk.heard() yields what was said since its previous call, so each expectation covers
 * one stretch of the test.
 */
#include "exports/ability_test.h"
#include "exports/export_file.h"
#include "exports/technical_college.h"
#include "platform/files/replace.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class ExportsScreensTest : public ScreenTest {
 protected:
  // Both classes carry the mark 3, so the mark alone does not tell them apart. A test that expects
  // only 15301311 in the grid therefore relies on the filter a screen opens with, not on the mark.
  ExportsScreensTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械", .code42 = "A01"});
    add(Class{.cl_no = "15301111", .cl_name = "機械一1", .cl_mark1 = "3"});
    add(Class{.cl_no = "15301311", .cl_name = "機械三1", .cl_mark1 = "3", .t_page = 7});
    for (const char* number : {"310001", "310002", "310003"}) {
      // The seat is cut from the student number, and mid counts from 1: characters 5 and 6 of
      // 310001 give seat 01.
      add(Scou{.sc_no = "15301311", .sc_stno = number, .sc_clno = Text(number).mid(5, 2)});
      add(Perdata{.p_no = number, .p_name = "王小明", .p_sex = 1});
    }
    // This member gets no Perdata row here, so a test that needs a name for 510001 has to add one
    // itself.
    add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
  }

  // Keeps the first 8 characters of each line, enough to tell who is in the file and in what
  // order. The exact record layouts are pinned by the tests of the single exports.
  std::vector<std::string> records(const char* file = exports::technical_college_file_name) const {
    std::vector<std::string> lines;
    std::istringstream text(read_file(exports::export_file(office, file)));
    for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, 8));
    return lines;
  }
};

TEST_F(ExportsScreensTest, TheTechnicalCollegeFileTakesTheShownClassesAndWhatThePreviewLeaves) {
  const Driver screen = open("42dataprn");
  EXPECT_EQ(screen.caption(), "四技二專報名資料檔列印視窗");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301311"));
  EXPECT_FALSE(screen.enabled("1") || screen.enabled("2") || screen.enabled("A"));
  EXPECT_EQ(screen.text("學制"), "1");

  screen.click("96學年格式列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("請填上學校代碼"));

  // The only class listed is 15301311, so row 2 of the roster is 310003. Its mark X differs from
  // the empty student mark box, which keeps it out of the export and leads to the message about
  // one member below.
  screen.grid("roster").click(2).keys("X");
  screen.fill("school_code", "123").fill("班級記號", "3");
  // The code is stored as soon as the box is filled, before any export has run.
  EXPECT_EQ(office.settings.get(exports::s_42ttlno), "123");
  screen.picture();
  // The preview starts with 310001 and 310002. Deleting without choosing a row takes the first, so
  // only seat 002 reaches the file, as 007,002, with the page number 7 padded to three digits.
  in_dialog([](const Driver& preview) {
    EXPECT_EQ(preview.caption(), "四技二專報名資料 stu_42.txt 預覽（可修改或刪除，關閉後寫入檔案）");
    EXPECT_THAT(preview.grid().column("座號"), ElementsAre("001,", "002,"));
    EXPECT_THAT(preview.grid().column("畢業年月"), Each(StartsWith("1606,")));
    EXPECT_EQ(preview.grid().size(), 2);
    preview.picture();
    preview.click("刪除");
  });
  screen.click("96學年格式列印");
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("系統會先預覽資料，然後輸出文字檔<"),
                                         "匯出的班級中有1位學生的學生記號與指定的不同，沒有列入"));
  EXPECT_THAT(records(), ElementsAre("007,002,")) << "310001 deleted in the preview, 310003 marked";
}

TEST_F(ExportsScreensTest, TheGradeButtonLiftsTheOpeningFilterAndMarksTheThirdGradeOfEveryTerm) {
  // A class of another term. It never shows up in the grid, so its mark has to be read from the
  // store.
  add(Class{.cl_no = "14301312", .cl_name = "機械三1"});
  const Driver screen = open("42dataprn");
  screen.click("記號");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301111", "15301311"));
  screen.click("記號").click("3");
  // The grade button marks 14301312 although the grid does not list it.
  EXPECT_EQ(store.where(&Class::cl_no, Text("14301312")).first()->cl_mark1, "3");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301111", "15301311"));
  // Clearing reaches less far than marking: the grid ends up empty, while 14301312 keeps its 3.
  screen.click("clear_class_marks");
  EXPECT_EQ(screen.grid("classes").size(), 0);
  EXPECT_EQ(store.where(&Class::cl_no, Text("14301312")).first()->cl_mark1, "3");
}

TEST_F(ExportsScreensTest, TheLibraryFileTakesEveryShownClassAndMemberWhileTheMarkBoxesAreEmpty) {
  const Driver screen = open("spc_outprn");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301111", "15301311"));
  EXPECT_TRUE(screen.enabled("1") && screen.enabled("A"));
  EXPECT_FALSE(screen.has("班級代碼"));
  // With the mark boxes empty a member's mark excludes nobody, so all four members are still
  // expected after this X.
  screen.grid("roster").click(0).keys("X");
  screen.picture();
  in_dialog([](const Driver& preview) { EXPECT_EQ(preview.grid().size(), 4); });
  screen.click("列印");
  // The order follows the class number first, which puts 510001 of class 15301111 ahead of the
  // lower student numbers. The trailing blanks belong to the wider number field.
  EXPECT_THAT(records("lib_ck.txt"), ElementsAre("510001  ", "310001  ", "310002  ", "310003  "));
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("系統會先預覽資料，然後輸出文字檔<")));
}

TEST_F(ExportsScreensTest, TheEnglishTestRosterTakesTheShownClassesWhenNoMarkIsTyped) {
  add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = 2});
  const Driver screen = open("css");
  EXPECT_EQ(screen.caption(), "全民英檢名冊列印視窗");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301311"));
  EXPECT_FALSE(screen.enabled("1") || screen.enabled("2") || screen.enabled("A"));
  EXPECT_FALSE(screen.has("班級代碼"));
  screen.click("列印");
  // Reads the name in column 2 and the seat in column 14 of the workbook handed over last. It is
  // called after each run, so it must fetch the workbook anew every time.
  const auto rows = [this] {
    std::vector<std::string> texts;
    const Workbook book = clerk.workbook();
    const Sheet& sheet = book.sheet();
    for (int row = 2; row <= sheet.last_row(); ++row)
      texts.push_back(sheet.text(row, 2).str() + " " + sheet.text(row, 14).str());
    return texts;
  };
  EXPECT_THAT(rows(), ElementsAre("王小明 01", "王小明 02", "王小明 03"));
  // The class name 機械三1 is split over three cells: 機械, 三 and 1.
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 2), "|王小明|||||||本校|??|機械|三|1|01");
  EXPECT_THAT(clerk.heard(), ElementsAre("列印完畢!"));

  // Two clicks leave the opening filter lifted, so class 15301111 joins the second run and 林美
  // comes first.
  screen.click("記號").click("記號");
  screen.click("列印");
  EXPECT_THAT(rows(), ElementsAre("林美 01", "王小明 01", "王小明 02", "王小明 03"));
  clerk.heard();
}

TEST_F(ExportsScreensTest, TheAbilityTestFileIsNamedAfterAUnitCodeOfThreeLettersOrDigits) {
  // Set before the screen opens. Page number 0 shows up as 000 in the records: 123, 000 and seat
  // 01 make 12300001.
  store.where(&Class::cl_no, Text("15301311")).set(&Class::t_page, 0);
  const Driver screen = open("uvcode1");
  screen.fill("unit_code", "12");
  EXPECT_EQ(screen.text("unit_code"), "???");
  EXPECT_EQ(office.settings.get(exports::s_uschno), "???");
  screen.fill("學力代碼", "abc").fill("考區代碼", "010").fill("班級記號", "3");
  screen.click("116年度格式列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("代碼不得小於3碼", "請填上學校代碼"));

  screen.fill("unit_code", "123");
  in_dialog([](const Driver& preview) { EXPECT_EQ(preview.grid().size(), 3); });
  screen.click("116年度格式列印");
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("系統會先預覽資料，然後輸出文字檔<"),
                                         "注意班級的分頁編號請重新確認(請至編班作業中處理)!",
                                         StartsWith("已將指定的學生資料輸出至：\n")));
  // The unit code also forms the file name, S123.dat for 123.
  EXPECT_THAT(records("S123.dat"), ElementsAre("12300001", "12300002", "12300003"));
}

TEST_F(ExportsScreensTest, TheRecommendationListSharesTheUnitCodeAndWritesWhatATooShortOneLeaves) {
  office.settings.set(exports::s_uschno, Text("123"));
  const Driver screen = open("uvcode1b");
  EXPECT_EQ(screen.text("unit_code"), "123");
  screen.fill("unit_code", "45").fill("班級記號", "3");
  EXPECT_EQ(office.settings.get(exports::s_uschno), "???");
  in_dialog();
  screen.click("92年格式列印");
  EXPECT_THAT(records("LIST.txt"), ElementsAre("???00701", "???00702", "???00703"));
  screen.click("clear_class_marks");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301111", "15301311"));
}

// One row of the table below: the boxes to fill before the button is pressed, the file that has to
// survive, and the single message expected.
struct EmptyRun {
  const char* screen;
  const char* button;
  const char* file;
  std::vector<std::pair<const char*, const char*>> boxes;
  const char* heard;
};

TEST_F(ExportsScreensTest, ARunThatFindsNothingSaysWhatItLookedForAndLeavesTheEarlierFile) {
  // The rows below keep only a pointer into this string, so it has to outlive them.
  const std::string blank_mark = "找不到班級（班級記號是空白的，請先填入要列印的班級記號）。";
  // A blank class mark finds no class on the first six screens, but the library screen would then
  // take every shown class, so its row types the unused mark Z. The row with student mark Q does
  // find the class and fails on its members, so its message names both marks.
  const EmptyRun runs[] = {
      {"42dataprn", "96學年格式列印", "stu_42.txt", {{"school_code", "123"}}, blank_mark.c_str()},
      {"42dataprn",
       "96學年格式列印",
       "stu_42.txt",
       {{"school_code", "123"}, {"班級記號", "3"}, {"student_mark", "Q"}},
       "找不到班級記號為「3」的班級中學生記號為「Q」的在學學生。"},
      {"uvcode1",
       "116年度格式列印",
       "S123.dat",
       {{"unit_code", "123"}, {"學力代碼", "ABC"}, {"考區代碼", "01"}},
       blank_mark.c_str()},
      {"uvcode1b", "92年格式列印", "LIST.txt", {{"unit_code", "123"}}, blank_mark.c_str()},
      {"uvcode2", "93年格式列印", "R.txt", {}, blank_mark.c_str()},
      {"uvcode3", "92年格式列印", "Choise.txt", {}, blank_mark.c_str()},
      {"spc_outprn", "列印", "lib_ck.txt", {{"班級記號", "Z"}}, "找不到班級記號為「Z」的班級。"},
  };
  for (const EmptyRun& run : runs) {
    SCOPED_TRACE(run.screen);
    const std::filesystem::path file = exports::export_file(office, run.file);
    write_bytes(file, "earlier");
    const Driver screen = open(run.screen);
    for (const auto& [box, value] : run.boxes) screen.fill(box, value);
    // Drops whatever was said while the boxes were filled, so that the next call returns only the
    // answer to the button.
    clerk.heard();
    screen.click(run.button);
    EXPECT_THAT(clerk.heard(), ElementsAre(run.heard));
    EXPECT_EQ(read_file(file), "earlier");
    screen.close();
  }

  const Driver roster = open("css");
  roster.fill("班級記號", "Z").click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到班級記號為「Z」的班級。"));
  EXPECT_TRUE(clerk.documents.empty()) << "no workbook is handed over";
}

using ExportsSampleTest = SampleScreenTest;

TEST_F(ExportsSampleTest, TheEnglishTestRosterOfTheSampleSchoolHasRows) {
  const Driver screen = open("css");
  screen.click("3");
  screen.picture();
  screen.click("列印");
  // Row 2 is the first row below the headings and column 2 holds the name.
  EXPECT_FALSE(clerk.workbook().sheet().text(2, 2).blank());
  EXPECT_THAT(clerk.heard(), ElementsAre("列印完畢!"));
}

}  // namespace
}  // namespace ostrel::testing
