/*
 * Drives the list screens by their captions, the way an operator would, and checks what reaches
 * the clerk: workbooks, documents and messages. ListsScreensTest stores a few records of its own
 * and compares exact rows. ListsSampleTest runs the same screens on the sample school, where it
 * mostly asks that the first row of each printout is filled.
 */
#include "tests/support/form/screen_test.h"
#include "tests/support/word_documents.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ListsScreensTest = ScreenTest;

TEST_F(ListsScreensTest, TheRegistrationListPrintsTheClassesOfTheMarkWithTheOperatorsGirlMarker) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "B"});
  add(Class{.cl_no = "15302111", .cl_name = "電子一甲", .cl_mark1 = "C"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
  add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = sex_code::female});

  const Driver screen = open("reglst");
  EXPECT_EQ(screen.text("女生記號"), "*");
  // Lower-case entries work as capitals: g is printed as G, and b finds the class marked B but not
  // the one marked C.
  screen.type("女生記號", "g").type("班級記號", "b").click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_THAT(book.sheet_names(), ::testing::ElementsAre("機械一甲"));
  EXPECT_EQ(book.sheet(1).text(5, 3), "G林美");
  EXPECT_EQ(book.sheet(1).text(60, 8), "合計人數： 1 男： 0 女： 1");
}

TEST_F(ListsScreensTest, TheNameStripsPrintTheChosenFormatAndTheNamelessButtonRefillsTheReadings) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "B"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
  add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = sex_code::female, .p_ename = "LIN,MEI"});

  const Driver screen = open("scoxlst");
  screen.type("班級記號", "b").click("英文姓名").click("列印");
  EXPECT_EQ(row_text(clerk.workbook().sheet(1), 5), "01|510001|*林美|LIN,MEI");

  // Nothing here provides a 訂義表, so the button answers with a message that names it.
  screen.click("由訂義表重建羅馬拼音對照表");
  EXPECT_THAT(clerk.heard(), ::testing::ElementsAre(::testing::HasSubstr("訂義表")));
}

TEST_F(ListsScreensTest, TheCourseNameStripsPrintTheMarkedCoursesOfTheChosenOrShownClasses) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "B"});
  add(Class{.cl_no = "15302111", .cl_name = "電子一甲", .cl_mark1 = "C"});
  add(Scotab{.ta_no = "15301111", .ta_clno = "C0001", .ta_clna = "國文", .ta_mark = "Y"});
  add(Scotab{.ta_no = "15301111", .ta_clno = "C0002", .ta_clna = "英文"});
  add(Scotab{.ta_no = "15302111", .ta_clno = "C0001", .ta_clna = "國文"});
  add(Sltcor{
      .cl_no = "15301111", .cr_no = "C0001", .sc_stno = "510001", .ocl_no = "15301111", .sc_clno = "01"});
  add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = sex_code::female});

  const Driver screen = open("scoxxlst");
  EXPECT_EQ(screen.caption(), "班級開課選課名條印視窗");
  // Both marks apply together: b leaves 機械一甲 and y leaves its course C0001, so one sheet remains
  // out of three courses.
  screen.type("班級記號", "b").type("課程記號", "y").type("女生記號", "g").click("複式").click("名條列印");
  EXPECT_THAT(clerk.workbook().sheet_names(), ::testing::ElementsAre("1"));
  EXPECT_EQ(row_text(clerk.workbook().sheet(1), 5), "機械一甲|510001|01|G林美");

  // Without a class mark, the classes that the list shows.
  screen.type("班級記號", " ").type("課程記號", " ").click("點名條列印");
  // The two courses of 機械一甲 come first, then the one of 電子一甲. The girl marker typed earlier still
  // holds, as the G below shows.
  EXPECT_THAT(clerk.workbook().sheet_names(), ::testing::ElementsAre("1", "2", "3"));
  EXPECT_EQ(clerk.workbook().sheet(3).text("A2"), "班級：電子一甲<國文>");
  EXPECT_EQ(row_text(clerk.workbook().sheet(1), 6), "機械一甲|01|510001|G林美");

  screen.click("空白成績表列印");
  EXPECT_EQ(clerk.workbook().sheet(1).text("I2"), "科目：國文");
  EXPECT_EQ(clerk.workbook().sheet(1).text(66, 1), "合計人數：  1 男：  0 女：  1");
  EXPECT_THAT(clerk.heard(), ::testing::IsEmpty());
}

TEST_F(ListsScreensTest, TheAddressBookPrintsAndTheLabelsComeFilledAndCloseTheScreen) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "B"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
  add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = sex_code::female, .p_add = "臺北市"});

  const Driver screen = open("communi");
  screen.type("班級記號", "b").click("不含退學").click("分班列印").type("[地址關鍵字]", "臺北").click("列印");
  // After the click on 分班列印 the classes share one list, so each row starts with the class name.
  // The brackets are empty because no postal code is on file.
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 3), "機械一甲|510001|01|林美||女||||()臺北市");
  EXPECT_EQ(clerk.workbook().sheet().text(4, 1), "合計人數：  1 男：  0 女：  1");

  screen.type("班級記號", "b").click("列印標籤");
  // The first label starts with a slash because its postal code is empty. The second student has
  // no Perdata, so three empty lines precede class and seat.
  EXPECT_EQ(document_text(clerk.documents.back()),
            "/臺北市/林美 同學家長 收/機械一甲 01號 林美||///機械一甲 02號\n");
  // Handing over the labels closes the screen, so this step has to come last.
  EXPECT_FALSE(screen.is_open());
}

using ListsSampleTest = SampleScreenTest;

TEST_F(ListsSampleTest, EveryNameStripFormatOfTheSampleSchoolHasRowsAndItsReadingsRefill) {
  const Driver screen = open("scoxlst");
  screen.click("A").type("班級記號", "A");
  for (const char* format : {"簡式", "複式", "新生印領格式", "畢業生印領格式", "英文姓名"}) {
    screen.click(format).click("列印");
    EXPECT_FALSE(clerk.workbook().sheet().text(5, 1).blank()) << format;
  }
  screen.picture();
  const int readings = store.from<Cncvt>().count();
  // Set up before the click, because the dialog opens during it and has to be closed from within.
  in_dialog([](const Driver& table) { table.close(); });
  screen.click("由訂義表重建羅馬拼音對照表");
  EXPECT_THAT(clerk.heard(), ::testing::IsEmpty());
  // A refill replaces the readings: the same count as before shows that none were lost or added
  // twice.
  EXPECT_EQ(store.from<Cncvt>().count(), readings);
}

TEST_F(ListsSampleTest, EveryCoursePrintoutOfTheSampleSchoolHasRows) {
  const Driver screen = open("scoxxlst");
  screen.click("A").type("班級記號", "A");
  screen.picture();
  // The name is in column C of the simple strips, in D of the others.
  for (const auto& [button, first_row] :
       std::vector<std::pair<const char*, int>>{{"名條列印", 5}, {"點名條列印", 6}, {"空白成績表列印", 6}}) {
    screen.click(button);
    // The std::string makes this a comparison of text; two plain literals would compare addresses.
    EXPECT_FALSE(clerk.workbook().sheet(1).text(first_row, button == std::string("名條列印") ? 3 : 4).blank())
        << button;
  }
  screen.click("複式").click("名條列印");
  EXPECT_FALSE(clerk.workbook().sheet(1).text(5, 4).blank());
}

TEST_F(ListsSampleTest, TheAddressBookAndTheLabelsOfTheSampleSchoolHaveRows) {
  const Driver screen = open("communi");
  screen.click("A").type("班級記號", "A");
  screen.picture();
  screen.click("列印");
  // Column 9 is the address when each class has its own sheet, as it follows number, seat, name,
  // identity number, sex, birth date, parent and relation.
  EXPECT_FALSE(clerk.workbook().sheet().text(3, 9).blank());
  screen.click("列印標籤");
  const std::string labels = document_text(clerk.documents.back());
  // Each row of labels ends with a line break, so this asks for more than 14 line ends; the ==
  // below marks the change to another sheet.
  EXPECT_THAT(std::ranges::count(labels, '\n'), ::testing::Gt(14));
  EXPECT_THAT(labels, ::testing::HasSubstr("==\n")) << "more than one sheet";
}

TEST_F(ListsSampleTest, TheRegistrationListOfTheSampleSchoolHasRows) {
  const Driver screen = open("reglst");
  screen.click("A").type("班級記號", "A");
  screen.picture();
  screen.click("列印");
  // Row 5 is the first student row of this list, as in the small test above, where the name stands
  // in its column 3.
  EXPECT_FALSE(clerk.workbook().sheet().text(5, 1).blank());
}

}  // namespace
}  // namespace ostrel::testing
