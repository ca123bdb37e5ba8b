/*
 * Drives the course screen through its filter, delete guard, dialogs and workbook buttons. The
 * fixture opens the screen over two courses, and each test clicks through it and compares the
 * grid, the stored rows and what the clerk heard. Workbooks are written into the installation's
 * folder during the test, because the buttons look for them when clicked.
 */
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CorseTest : public ScreenTest {
 protected:
  Corse second = add(Corse{.cr_no = "30201", .cr_name = "電學"});
  Corse first = add(Corse{.cr_no = "30101", .cr_name = "製圖"});
  // Declared after the two courses, so that they are stored by the time the screen opens.
  const Driver screen = open("corse");
};

TEST_F(CorseTest, FiltersListsAndTheDeleteGuard) {
  screen.fill("請輸入指定的科別代碼", "302").click("科別篩選");
  EXPECT_THAT(screen.grid().column("課程碼"), ElementsAre("30201"));
  screen.grid().choose(0, "必修記號", "認證");
  screen.grid().click(0, "切");
  // Both choices in one number: 認證 is stored as 4 and the click on 切 as 1, which makes 41.
  EXPECT_EQ(fresh(second).cr_mlslt * 10 + fresh(second).cr_sep, 41);

  // A Stusco row makes the course one in use, so the first 刪除 is refused with a message that names
  // that file.
  add(Stusco{.d_clano = "30201"});
  clerk.will_say_yes();
  screen.click("刪除").right_click("科別篩選").click("刪除");
  EXPECT_THAT(screen.grid().column("課程碼"), ElementsAre("30201"));
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("學籍成績檔"), HasSubstr("自行負責")));
}

TEST_F(CorseTest, TheDialogsLeaveNoStrayRows) {
  // The second 新增 finds an empty form and must add no row: the grid then has the two old courses
  // and 303A1. The digits 0203 are stored as 02/03.
  in_dialog([](const Driver& dialog) {
    dialog.fill("代碼", "303A1")
        .fill("學分2", "0203")
        .choose("種類", "實習")
        .click("新增")
        .click("新增")
        .click("結束");
  });
  screen.click("新增");
  EXPECT_THAT(screen.grid().column("學分2"), ElementsAre("", "", "02/03"));
  EXPECT_EQ(screen.grid().column("課程種類").back(), "(實習)");

  // Both rounds must write to the same CorseR row, one filling the first semester and the other
  // the sixth, so one row is found at the end and not two.
  for (const char* semester : {"第1學期代碼", "第6學期代碼"}) {
    in_dialog([&](const Driver& dialog) { dialog.fill(semester, "ab1"); });
    screen.grid().click(1);
    screen.click("code_map");
    EXPECT_EQ(screen.grid().position(), 0);
  }
  const auto codes = store.from<CorseR>().all();
  ASSERT_EQ(codes.size(), 1);
  EXPECT_EQ(codes[0].cr_no + codes[0].cr_no_r1 + codes[0].cr_no_r6, "30201AB1AB1");
}

TEST_F(CorseTest, WorkbooksAreFoundUnderEitherExtensionOrAskedFor) {
  // The button is closed until the screen has been put into editing.
  EXPECT_FALSE(screen.enabled("轉入EXCEL課表"));
  clerk.will_answer({Answer::yes, Answer::yes});
  screen.click("特殊轉入").click("修改").click("流覽").click("轉入EXCEL課表");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("確定要載入"), HasSubstr("corse.xls")));

  // The file is now there as .xlsx. Its one course makes the grid three rows long, and the
  // conversion writes 30301 out as 303A1.
  write_rows(office.app_root / "課程代碼(新).xlsx", {{"", "代碼"}, {"", "30301", "會計"}});
  EXPECT_EQ(screen.click("特殊轉入").click("特殊轉換").grid().size(), 3);
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 2), "|303A1|會計");

  // The code 99999 is not stored, so one name of two is loaded; the blank before Drawing is
  // dropped.
  write_rows(office.app_root / "names.xls", {{"代碼"}, {"30101", "", " Drawing"}, {"99999", "", "None"}});
  clerk.will_choose(office.app_root / "names.xls");
  screen.right_click("特殊轉入");
  EXPECT_EQ(fresh(first).cr_namee, "Drawing");
  EXPECT_THAT(clerk.heard(), ElementsAre("共新增   1筆資料", HasSubstr("英文課程名稱"), "共載入   1筆資料"));
}

}  // namespace
}  // namespace ostrel::testing
