/*
 * Checks three student lists built from the store: the registry sheets by class, the list of an
 * entry year and the class sheets with junior high data. Membership comes from Scou, personal data
 * from Perdata and registry data from Studata, joined by the student number. The fixtures leave
 * out one or another of these for some students, and the expected rows show which cells then stay
 * blank or turn into question marks.
 */
#include "statistics/registry_lists.h"

#include "framework/utility/list_sheet.h"
#include "platform/text/big5.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace statistics;

class RegistryListsTest : public OfficeTest {
 protected:
  RegistryListsTest() {
    add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
    add(Perdata{.p_no = "510001",
                .p_name = "王小明",
                .p_sex = 1,
                .p_id = "A123456789",
                .p_birth = Date::roc(100, 3, 5),
                .p_tel = "04-1",
                .p_add = "臺中市",
                .p_pname = "王大明",
                .p_rela = "父子",
                .p_task = "工"});
    add(Studata{.st_no = "510001",
                .st_year = "15",
                .st_dept = "301",
                .st_grade = "1",
                .st_class = "1",
                .st_code = "001",
                .st_entno1 = "一般生",
                .st_kbyear = "15",
                .st_kbsch = "青禾國中"});
    // 510002 has left and has no Studata, 510003 lacks Perdata, and 510004 lacks both Studata and
    // a sex; each gives one of the incomplete rows tested below.
    add(Scou{.sc_no = "15301111", .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
    add(Perdata{.p_no = "510002", .p_name = "林美", .p_sex = 2});
    add(Scou{.sc_no = "15301111", .sc_stno = "510003", .sc_clno = "03"});
    add(Studata{.st_no = "510003", .st_year = "15"});
    add(Scou{.sc_no = "15301111", .sc_stno = "510004", .sc_clno = "04"});
    add(Perdata{.p_no = "510004", .p_name = "陳明"});
  }

  // The two classes share a name, which a workbook can't use for two sheets, so the second sheet
  // has to get another one.
  std::vector<Class> classes{{.cl_no = "15301111", .cl_name = "機械一1", .cl_sir = "李老師"},
                             {.cl_no = "15302111", .cl_name = "機械一1"}};
};

// Students are added from seat 5, after the fixture's four, and sheets are built only when the
// class exactly fills the page and when it has one student more. The expected fit changes between
// the two from one page tall to 0, which leaves the height open.
TEST_F(RegistryListsTest, AClassOfUpToAPageOfStudentsPrintsOnOnePage) {
  for (int seat = 5; seat <= students_on_a_page + 1; ++seat) {
    add(Scou{.sc_no = "15301111",
             .sc_stno = Text(fmt::format("51{:04}", seat)),
             .sc_clno = Text(fmt::format("{:02}", seat))});
    if (seat < students_on_a_page) continue;
    const Workbook book = registry_list_sheets(office, classes);
    if (const auto file = picture_path("studata", ".xlsx"); file && seat == students_on_a_page)
      write_xlsx(book, *file);
    const Sheet& sheet = book.sheet(1);
    ASSERT_TRUE(sheet.page.fit);
    EXPECT_EQ(sheet.page.fit->tall, seat == students_on_a_page ? 1 : 0) << seat;
  }
}

TEST_F(RegistryListsTest, EachClassGetsASheetOfItsMembersAndTheCountOfThoseStillInClass) {
  const Workbook book = registry_list_sheets(office, classes);
  ASSERT_EQ(book.size(), 2);
  EXPECT_EQ(book.sheet_names().front(), "機械一1");
  EXPECT_NE(book.sheet_names().back(), "機械一1");
  const Sheet& sheet = book.sheet(1);
  EXPECT_EQ(sheet.text(1, 1),
            "一佰十五學年度第一學期學生基本資料一覽表    班級：<機械一1 >  - 導師：李老師  師");
  EXPECT_EQ(row_text(sheet, 3),
            "15|301|1|1|510001|01|王小明|A123456789|男||100/03/"
            "05|王大明|父子|工|臺中市|04-1|青禾國中|001|一般生|15");
  EXPECT_EQ(row_text(sheet, 4), "||||510002|02|林美||女||||||||||||退學");
  EXPECT_EQ(row_text(sheet, 5), "15|||||03|?\?--?\?");
  EXPECT_EQ(row_text(sheet, 6), "||||510004|04|陳明||?\?");
  // Only 510001 is counted: the others have left, lack personal data or lack a sex.
  EXPECT_EQ(
      sheet.text(7, 1),
      "合計人數： 1 男： 1 女： 0    以上學籍資料需呈報教育部，請同學們仔細校對後在備註欄簽名確認無誤。");
  // A class without members has its count right under the two heading rows.
  EXPECT_TRUE(book.sheet(2).text(3, 1).starts_with("合計人數： 0 男： 0 女： 0    "));
}

}  // namespace
}  // namespace ostrel::testing

namespace ostrel::testing {
namespace {

using namespace statistics;

class JuniorHighListsTest : public OfficeTest {
 protected:
  JuniorHighListsTest() {
    student("510001", "1", 1, "");
    student("510002", "1", 2, "Y");
    add(Studata{.st_no = "510003", .st_year = "15", .st_dept = "301", .st_grade = "1", .st_class = "2"});
    add(Studata{.st_no = "410001", .st_year = "14", .st_dept = "301", .st_grade = "2", .st_class = "1"});
  }

  void student(const char* number, const char* character, int sex, const char* quit) {
    add(Studata{.st_no = number,
                .st_year = "15",
                .st_dept = "301",
                .st_grade = "1",
                .st_class = character,
                .st_kbsch = "青禾國中",
                .st_kclass = " 901"});
    add(Perdata{.p_no = number, .p_name = "王小明", .p_sex = sex});
    add(Scou{.sc_no = "15301111", .sc_stno = number, .sc_clno = "01", .sc_quit = quit});
  }

  std::vector<Class> listed{{.cl_no = "15301111", .cl_name = "機械一1"}};
};

TEST_F(JuniorHighListsTest, TheEntryYearListNamesTheListedClassAndMarksThoseNoLongerInIt) {
  const Workbook book = entry_year_list(office, 115, listed);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(book.sheet_names().front(), "入學前國中資料");
  EXPECT_EQ(sheet.text(1, 1), "115學年度入學學生基本資料(國中)一覽表");
  // The name takes 8 bytes in Big5 and is filled up to 30, so the class, stored with a leading
  // blank, starts at a fixed place.
  const std::string school = big5::fit("青禾國中", 30) + "901";
  EXPECT_EQ(row_text(sheet, 3), "15|機械一1|||510001|01|王小明||男||||||||" + school);
  // sc_quit adds no mark in this list, but the student is left out of the count in row 6.
  EXPECT_EQ(row_text(sheet, 4), "15|機械一1|||510002|01|王小明||女||||||||" + school);
  EXPECT_EQ(row_text(sheet, 5), "15|?\?|||||?\?--?\?||||||||||||||已退學");
  EXPECT_EQ(sheet.text(6, 1), "合計人數：   1 男：   1 女：   0");
}

TEST_F(JuniorHighListsTest, TheClassSheetsAddTheJuniorHighsClass) {
  const Workbook book = junior_high_class_sheets(office, listed);
  EXPECT_EQ(book.sheet().text(1, 1), "一佰十五學年度第一學期學生基本資料(國中)一覽表");
  EXPECT_EQ(book.sheet().text(3, 17), big5::fit("青禾國中", 30) + "901");
  EXPECT_EQ(book.sheet().text(4, 21), "退學");
}

}  // namespace
}  // namespace ostrel::testing
