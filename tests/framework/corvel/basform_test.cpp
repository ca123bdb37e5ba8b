/*
 * Tries the record-by-record window Basform on a small screen of teachers. The fixture stores two
 * rows and opens the screen, which starts on A1; the tests then move, add, edit, delete, search,
 * browse and export through its buttons, checking the boxes, the stored rows and the messages.
 */
#include "framework/corvel/corvel.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TeachersScreen : public Basform<Sir> {
 public:
  explicit TeachersScreen(Office& office)
      : Basform(office, "教師", office.store.from<Sir>().order_by(Sir::by_code())) {
    // A box made with field is closed until the row is edited; the one made with open_field can be
    // used straight away.
    lay_out_record(Column{Box{"代碼", field(&Sir::sr_no)}, Box{"姓名", field(&Sir::sr_name)},
                          Check{"已離職", open_field(&Sir::sr_quit)}},
                   {look_button()});
  }
};

const Offer<TeachersScreen> teachers{"teachers"};

class BasformTest : public ScreenTest {
 protected:
  // B1 is stored before A1, so only the ordering by code puts A1 first on the screen.
  Sir second = add(Sir{.sr_no = "B1", .sr_name = "李四", .pwd = "hash"});
  Sir first = add(Sir{.sr_no = "A1", .sr_name = "張三"});
  const Driver screen = open("teachers");
};

TEST_F(BasformTest, TheEndsAreMetOnlyByGoingPastThem) {
  // This click reaches B1, the last row, but the button stays enabled. Only the next click, which
  // finds nothing further, gives the message and disables it.
  screen.click("下一筆");
  EXPECT_TRUE(screen.enabled("下一筆"));
  screen.click("下一筆");
  EXPECT_EQ(screen.text("代碼"), "B1");
  EXPECT_FALSE(screen.enabled("下一筆"));
  screen.click("前一筆").click("前一筆");
  EXPECT_FALSE(screen.enabled("第一筆"));
  EXPECT_THAT(clerk.heard(), ElementsAre("已至檔尾", "已至檔首"));
}

TEST_F(BasformTest, ANewRowIsTypedInEditModeAndStoredAsItsBoxesAreLeft) {
  EXPECT_FALSE(screen.enabled("代碼"));
  EXPECT_TRUE(screen.enabled("已離職"));
  screen.click("新增").keys("C1\n王五");
  EXPECT_FALSE(screen.enabled("離開"));
  screen.click("流覽");
  EXPECT_EQ(store.where(&Sir::sr_no, "C1").first()->sr_name, "王五");
  EXPECT_FALSE(screen.enabled("已離職"));
}

TEST_F(BasformTest, AnEditDoesNotUndoAnotherPcs) {
  screen.click("修改").type("姓名", "張山");
  // Stands for another PC writing a different field of the row while it is being edited. Storing
  // the edit on moving away must write the name alone, or the telephone number would be lost.
  store.set(first, &Sir::sr_tel, "123");
  screen.click("下一筆");
  EXPECT_EQ(fresh(first).sr_name + fresh(first).sr_tel, "張山123");
  EXPECT_EQ(fresh(second).sr_name, "李四");
}

TEST_F(BasformTest, DeletingMovesOnAndLeavesABlankScreenAtLast) {
  // The no keeps B1, the first yes deletes it and the screen falls back to A1, and the second yes
  // deletes that. With no row left, 修改 opens no box.
  clerk.will_answer({Answer::no, Answer::yes, Answer::yes});
  screen.click("最後一筆").click("刪除").click("刪除");
  EXPECT_EQ(screen.text("代碼"), "A1");
  screen.click("刪除").click("修改");
  EXPECT_EQ(screen.text("代碼"), "");
  EXPECT_FALSE(screen.enabled("代碼"));
}

TEST_F(BasformTest, TheSearchTakesTheStartOfAKey) {
  screen.click("查詢").keys("B\n");
  EXPECT_FALSE(screen.has("開始"));
  // No code starts with Z, so the screen stays on B1, which the search before had found.
  screen.click("查詢").keys("Z").click("開始");
  EXPECT_EQ(screen.text("代碼"), "B1");
  EXPECT_THAT(clerk.heard(), ElementsAre("查不到您所輸入的資料<Z>"));
}

TEST_F(BasformTest, TheBrowseWindowHidesPasswordsWritesThroughAndLeavesTheScreenOnItsRow) {
  in_dialog([](const Driver& window) {
    // The column is left out of the grid altogether, so asking for it throws.
    EXPECT_THROW(window.grid().column("pwd"), std::logic_error);
    window.grid().click(1, "sr_name").keys("李世");
  });
  screen.click("看看");
  // The screen stood on A1 before; it now shows B1, the row clicked in the window, with the name
  // typed there.
  EXPECT_EQ(screen.text("姓名"), "李世");
}

TEST_F(BasformTest, AnExportThatFailsDoesNotSayItIsDone) {
  // A plain file stands where the third export needs a folder, so its output cannot be created.
  write_bytes(office.app_root / "plain", "");
  in_dialog([&](const Driver& dialog) {
    in_dialog();
    dialog.click("純文字檔").click("開始轉出");
    dialog.fill("[來源]", "lost").click("開始轉出");
    in_dialog();
    dialog.fill("[來源]", "").fill("[輸出檔名]", "plain/DATA1").click("開始轉出");
  });
  screen.click("列印");
  // Of the three exports only the first is reported as done; the missing source and the impossible
  // folder are named instead.
  EXPECT_THAT(clerk.heard(), ElementsAre("匯出完畢", HasSubstr("lost.dbf"), HasSubstr("DATA1.txt")));
  EXPECT_TRUE(bytes_of(office.app_root / "DATA1.txt").starts_with("A1   "));
}

}  // namespace
}  // namespace ostrel::testing
