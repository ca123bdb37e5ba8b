/*
 * Drives the fee windows as a user would, with clicks, keys and typed text, and checks what
 * reaches the tables, grids, messages and documents. Tests seed their rows before opening a window
 * on them. clerk.heard() hands over the messages since the last time it was asked, so each check
 * covers just the steps before it, and a window whose action has closed it must be opened again
 * for the next step.
 */
#include "framework/corvel/directory.h"
#include "platform/files/dbf_rows.h"
#include "tests/fees/fees_test.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/word_documents.h"

namespace ostrel::fees {
namespace {

using testing::Driver;
using ::testing::HasSubstr;

using FeeScreensTest = WithFees<testing::ScreenTest>;

TEST_F(FeeScreensTest, TheFeeCodeScreenAddsTheNextCodeUpTo99) {
  // 97 is the highest code stored, so the first click offers 98 and the second 99; the third finds
  // no number left and gives a message instead of a row.
  add_code("97", 100);
  const Driver screen = open("feebase");
  EXPECT_EQ(screen.caption(), "(1151)學期學費代碼設定");
  screen.click("新增");
  // The leading tab passes over the code, which stays 98 as offered.
  screen.grid("codes").keys("\t學費\t12300\n");
  screen.click("新增").click("新增");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("99")));
  EXPECT_THAT(screen.grid("codes").rows(), ElementsAre("A|97|費97|100", "A|98|學費|12300", "A|99||0"));
}

TEST_F(FeeScreensTest, TheItemDialogTakesTheTermsCodesOnly) {
  add_code("01", 1200);
  add_code("02", 500);
  const Text student = add_member(home.cl_no, 1, "01");
  give(student, {"01"});
  const Driver screen = open("feefunc");
  // The steps are handed over first because the double click further down is what opens the
  // dialog.
  in_dialog([&](const Driver& dialog) {
    EXPECT_EQ(dialog.caption(), "(310001)繳費設定視窗");
    // 07 is not among the codes added above, so it is refused and the row goes back to 01.
    dialog.grid("items").keys("07\n");
    EXPECT_THAT(clerk.heard(), ElementsAre("代碼輸入錯誤!"));
    EXPECT_THAT(dialog.grid("items").rows(), ElementsAre("01|費01|1200"));
    dialog.click("新增");
    dialog.grid("items").keys("02\n");
    // This second new row never gets a code, and leaving the dialog does not store it: the student
    // ends with 01 and 02 alone.
    dialog.click("新增");
    dialog.click("離開");
  });
  screen.grid("roster").double_click(0);
  EXPECT_THAT(items_of(student), ElementsAre("01", "02"));
}

TEST_F(FeeScreensTest, TheLeftClickFillsTheClassUnderTheCursor) {
  add_code("01", 1200);
  const Text in_home = add_member(home.cl_no, 1, "01");
  const Text in_group = add_member(group.cl_no, 2, "01");
  const Driver screen = open("feefunc");
  // Rows count from 0 and the classes stand by code, so row 1 is 153013A1, the group, after
  // 15301311.
  screen.grid("classes").click(1);
  screen.click("填入");
  EXPECT_THAT(clerk.heard(), ElementsAre("共填入     1筆資料!"));
  EXPECT_THAT(items_of(in_home), IsEmpty());
  EXPECT_THAT(items_of(in_group), ElementsAre("01"));
  // The right click is not bound to the row under the cursor: the home class, passed over by the
  // left click, gets its item now.
  screen.right_click("填入");
  EXPECT_THAT(items_of(in_home), ElementsAre("01"));
}

TEST_F(FeeScreensTest, TransferBrowseAndRemove) {
  add_code("01", 1200);
  give(add_member(home.cl_no, 1, "01"), {"01"});
  give(add_member(home.cl_no, 2, "02"), {"01"});
  const Driver screen = open("feefunc");
  screen.click("轉出");
  EXPECT_THAT(clerk.heard(), ElementsAre("共轉出     2筆資料!"));
  // Row 0 is 310001. Removing it takes the student out of what was transferred, so browsing shows
  // 310002 alone, while the items given stay in Smfeetmp, as the count of 2 further down shows.
  screen.grid("roster").click(0);
  screen.click("刪除");
  EXPECT_THAT(clerk.heard(), ElementsAre("共刪除  1筆資料"));
  in_dialog([](const Driver& browse) { EXPECT_THAT(browse.grid().column("學號"), ElementsAre("310002")); });
  screen.click("流覽");
  // The right click on the same button empties the term's items and asks first. Answered no, both
  // rows stay; answered yes, they go and a closing message follows, so the question is heard twice
  // in all.
  clerk.will_say_no();
  screen.right_click("刪除");
  EXPECT_EQ(store.from<Smfeetmp>().count(), 2);
  clerk.will_say_yes();
  screen.right_click("刪除");
  EXPECT_EQ(store.from<Smfeetmp>().count(), 0);
  EXPECT_THAT(clerk.heard(), ElementsAre("您確定要刪除本學期的所有繳費資料嗎",
                                         "您確定要刪除本學期的所有繳費資料嗎", "刪除完畢!"));
}

TEST_F(FeeScreensTest, ASecondCopyIsRefused) {
  // Two offices on one folder, each with its own clerk, act as two PCs. While the other one holds
  // either table exclusively, opening the window fails with that table's name; the hold ends with
  // each turn of the loop, so the opening after it succeeds.
  testing::ScriptedClerk others;
  const testing::TempFolder shared;
  Office here(shared.path(), clerk), there(shared.path(), others);
  for (const std::string table : {"smfee", "smfeetmp"}) {
    const Hold theirs = there.store.hold(table, Access::exclusive);
    EXPECT_THAT([&] { open_screen(here, "feefunc"); }, FailsSaying(table));
  }
  open_screen(here, "feefunc");
  // The office is local to this test, so the window opened on it must go before it does.
  desk.discard_screens();
}

TEST_F(FeeScreensTest, TheRegisterTakesMembersAndAmountsAreTypedDownTheColumn) {
  // The asterisk in the name is dropped in the register, which shows 陳小華.
  add_member(home.cl_no, 1, "01", "陳*小華");
  const Text second = add_member(home.cl_no, 2, "02");
  // Mark B is what makes this student's amount 10000, where the unmarked one gets 5000.
  store.where(&Scou::sc_stno, second).set(&Scou::sc_mark, "B");
  const Driver screen = open("feedata");
  EXPECT_EQ(screen.caption(), "(115學年度第1學期) 學雜費補助造冊視窗");
  screen.grid("classes").click(0);
  screen.grid("roster").click(1);
  screen.click("個別加入");
  // The single student above was added before 台北市 was chosen and so went under 台灣省. The whole
  // class now goes under 台北市, which gives the second student a row for each body and the table
  // three rows.
  screen.click("台北市").click("全班加入");
  EXPECT_THAT(screen.grid("register").rows(),
              ElementsAre("機械三1|01|310001|陳小華|5000|申辦中", "機械三1|02|310002|王小明|10000|申辦中"));
  // The tab moves down the column and not along the row: 3000 lands in the first row and 4000 in
  // the second.
  screen.grid("register").click(0, "補助金額").keys("3000\t4000\n");
  EXPECT_THAT(screen.grid("register").column("補助金額"), ElementsAre("3000", "4000"));
  screen.click("台灣省");
  EXPECT_THAT(screen.grid("register").column("學號"), ElementsAre(std::string(second.view())));
  screen.click("刪除");
  EXPECT_THAT(screen.grid("register").rows(), IsEmpty());
  // Of the three rows only the one shown under 台灣省 was deleted; the two of 台北市 remain.
  EXPECT_EQ(store.from<Feedata>().count(), 2);
}

TEST_F(FeeScreensTest, TheRegisterShowsTheWholeApprovalDocument) {
  const Text student = add_member(home.cl_no, 1, "01");
  store.where(&Studata::st_no, student)
      .set(&Studata::st_neadoc, ApprovalDocument("115/08/01北市教中字第1150012號"));
  const Driver screen = open("feedata");
  // No class is clicked here, so the button works on the row where the cursor starts, the home
  // class.
  screen.click("台北市").click("全班加入");
  EXPECT_THAT(screen.grid("register").column("核准文號"), ElementsAre("115/08/01北市教中字第1150012號"));
  EXPECT_THAT(screen.grid("register").cut("核准文號"), IsEmpty());
  screen.picture();
}

TEST_F(FeeScreensTest, ReceiptsWriteTheRegisterAndHandOverTheBodysReceipts) {
  add_member(home.cl_no, 1, "01");
  const Driver screen = open("feedata");
  screen.click("高雄市").click("全班加入");
  screen.click("收據");
  EXPECT_THAT(clerk.heard(), IsEmpty());
  EXPECT_FALSE(screen.is_open());
  // Asking for receipts also writes the register out as a table, here with the one student added.
  EXPECT_THAT(read_dbf<Feedata>(office.app_root / "data" / "feedata.dbf"), ::testing::SizeIs(1));
  ASSERT_EQ(clerk.documents.size(), 1U);
  // The amount of 5000 is written twice, in formal numerals as 伍仟 and in digits as 5,000.
  EXPECT_EQ(testing::document_text(clerk.documents[0]),
            "高級職業學校　學雜費補助收據\n"
            "補助單位|高雄市|學年學期|115學年度第1學期\n"
            "班　　級|機械三1 01號|學　　號|310001\n"
            "學生姓名|王小明|核准文號|申辦中\n"
            "補助金額|新臺幣　伍仟　元整（5,000 元）\n"
            "上列學雜費補助款業已如數收訖。\n"
            "學生簽章||家長簽章|\n"
            "中華民國　　　年　　　月　　　日\n"
            "\n\n");

  // An empty file will do, since only the path handed over is checked: once fee_inv3.doc stands in
  // the program's folder, it is opened for 高雄市 in place of the receipts built above.
  testing::write_bytes(office.app_root / "fee_inv3.doc", "");
  open("feedata").click("高雄市").click("收據");
  EXPECT_EQ(clerk.documents.back(), office.app_root / "fee_inv3.doc") << "the school's own";
  // Nobody was added under 台北市, so this ends in a message and no document.
  open("feedata").click("台北市").click("收據");
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到台北市補助的學生。"));
}

TEST_F(FeeScreensTest, TheAidRosterSelectsByItsBoxesAndOpensItsDocuments) {
  const Text student = add_member(home.cl_no, 1, "01");
  store.where(&Studata::st_no, student).set(&Studata::st_entno2, "A");
  // The inner call seats 310002 in the home class, and the outer row seats the same student in
  // 15301312 too, while 310001 is in 15301311 alone. That lets the test tell the terms apart: with
  // 下學期 chosen, the export holds 310002 only.
  add(Scou{.sc_no = "15301312", .sc_stno = add_member(home.cl_no, 2, "02"), .sc_clno = "02"});
  add(Class{.cl_no = "15301312", .cl_name = "機械三1"});
  store.where(&Studata::st_no, "310002").set(&Studata::st_entno2, "A");
  testing::write_bytes(office.app_root / "obaw.doc", "");

  const Driver screen = open("obaw");
  EXPECT_EQ(screen.text("[學年度]"), "115");
  screen.click("下學期").click("匯出");
  const DbfTable source(office.app_root / "data" / "obaw_dbf.dbf");
  ASSERT_EQ(source.size(), 1);
  EXPECT_EQ(to_text(source.get(0, source.column("p_no"))), "310002");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("obaw_dbf")));
  // Two documents come from one export: the obaw.doc found in the program's folder, and then the
  // application form.
  ASSERT_EQ(clerk.documents.size(), 2U);
  EXPECT_EQ(clerk.documents[0], office.app_root / "obaw.doc") << "the school's own";
  EXPECT_THAT(testing::document_text(clerk.documents[1]), HasSubstr("姓　　名|王小明|學　　號|310002\n"))
      << "the application form that ships";
  EXPECT_FALSE(screen.is_open());

  const Driver victim = open("victim");
  EXPECT_EQ(victim.text("[特殊身份代碼]"), "C/Z");
  // Both students carry code A, so C/Z matches nobody, and an empty code is refused before any
  // search. The window stays open after each refusal, which lets the next code be typed into it.
  victim.click("匯出");
  victim.type("[特殊身份代碼]", "").click("匯出");
  EXPECT_THAT(clerk.heard(),
              ElementsAre("找不到特殊身份代碼為「C/Z」的在學學生。", "特殊身份代碼不可以空白"));
  victim.type("[特殊身份代碼]", "A").click("匯出");
  EXPECT_FALSE(victim.is_open());
  // Both students are listed here, since both have a seat in 15301311, the class of the current
  // term.
  EXPECT_EQ(DbfTable(office.app_root / "data" / "victim_dbf.dbf").size(), 2);
  EXPECT_THAT(
      testing::document_text(clerk.documents.back()),
      HasSubstr(
          "1|機械科|機械三1|310001|王小明||補助|申辦中\n2|機械科|機械三1|310002|王小明||補助|申辦中\n"));
}

}  // namespace
}  // namespace ostrel::fees
