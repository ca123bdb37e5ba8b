/*
 * Works the student and status change screens as a clerk would, then checks both what they show
 * and what reached the store. A script for a dialog is queued with in_dialog before the click that
 * opens it, and answers to questions are likewise given beforehand. The order of those calls is
 * therefore part of each test.
 */
#include "tests/registry/rows.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class RecordsTest : public ScreenTest {
 protected:
  // The first digit of the number gives the year: "410001" becomes "14" and "510001" becomes "15".
  RecordsTest() {
    for (const char* number : {"410001", "410002", "510001"})
      add(Studata{.st_no = number, .st_year = std::string("1") + *number});
    add(Perdata{.p_no = "410002", .p_name = "林美"});
    add(Stue{.c_non = "510001", .c_eno = "121", .c_eyear = "151", .c_oschno = "000001", .c_osch = "他校"});
    add(Stue{.c_non = "410002", .c_eno = "341", .c_eyear = "151"});
    // This number has no student row, which the test on stamping relies on.
    add(Stue{.c_non = "999999", .c_eno = "402", .c_eyear = "151"});
  }
};

TEST_F(RecordsTest, StudentsAreAddedDeletedAndFoundAgain) {
  const Driver screen = open("studata");
  // Nothing is filled in, so the store must still hold the three students of the constructor.
  in_dialog([](const Driver& adding) { adding.click("新增"); });
  screen.click("新增");
  EXPECT_EQ(store.from<Studata>().count(), 3);
  EXPECT_FALSE(screen.enabled("realign_years"));
  in_dialog([](const Driver& adding) { adding.fill("學號", "410003").type("姓名", "王明").click("新增"); });
  screen.click("新增");
  EXPECT_EQ(screen.text("姓名") + screen.text("入學年度"), "王明115");
  screen.type("入學年度", "114").click("流覽");
  // The typed 114 is stored as "14", which makes three with the two students the fixture put in
  // that year.
  EXPECT_EQ(store.where(&Studata::st_year, "14").count(), 3);
  EXPECT_TRUE(screen.enabled("realign_years"));

  clerk.will_say_yes();
  EXPECT_EQ(screen.click("刪除").text("學號"), "410002");
  EXPECT_THAT(clerk.heard(), ElementsAre("您確定要刪除(410003-王明)?(連同個人基本資料)"));
  // The one left is the fixture's own for 410002; the record of 410003 went with the student.
  EXPECT_EQ(store.from<Perdata>().count(), 1);
  screen.click("離開");
  // Opening the screen again returns to the student shown last, not to the first in the list.
  EXPECT_EQ(open("studata").text("學號"), "410002");
}

TEST_F(RecordsTest, AnEditOfAStudentDeletedOnAnotherPcWritesNothingAnywhere) {
  const Driver screen = open("studata");
  screen.click("修改");
  // Removes the row straight from the store while the screen is still editing it, as another PC
  // would.
  store.remove(*store.where(&Studata::st_no, "410001").first());
  screen.type("入學年度", "113").click("流覽");
  EXPECT_THAT(clerk.heard(), ElementsAre("這筆資料已被其他使用者刪除，所做的修改沒有寫入"));
  EXPECT_EQ(screen.text("學號"), "410001");
  EXPECT_FALSE(screen.click("修改").enabled("入學年度"));
  EXPECT_EQ(store.where(&Studata::st_year, "13").count(), 0);
  // The refusal concerns the deleted row alone: the next student can be edited and saved as usual.
  EXPECT_EQ(screen.click("下一筆").text("學號"), "410002");
  screen.click("修改").type("入學年度", "113").click("流覽");
  EXPECT_THAT(listed(store.where(&Studata::st_year, "13"), &Studata::st_no), ElementsAre("410002"));
}

TEST_F(RecordsTest, FiltersNarrowTheListAndTheHistoryWritesNothing) {
  const Driver screen = open("studata");
  // Without the filter the last student would be 510001.
  EXPECT_EQ(screen.click("2").click("最後一筆").text("學號"), "410002");
  in_dialog([](const Driver& list) { list.grid().click(0); });
  EXPECT_EQ(screen.click("看看").text("學號"), "410001");
  in_dialog([](const Driver& query) { query.fill("姓名", "美").keys(" "); });
  EXPECT_EQ(screen.click("查詢").text("學號"), "410002");
  EXPECT_EQ(screen.click("全").text("學號"), "510001");
  screen.click("異動");
  // The history is not modal, so the test fetches the window after the click rather than queuing a
  // script for it.
  const Driver history = newest();
  EXPECT_FALSE(history.widget().isModal());
  history.picture();
  history.fill("原校碼", "000002");
  // The value typed above must not have reached the store, though the history window accepted the
  // typing.
  EXPECT_THAT(listed(store.where(&Stue::c_non, "510001"), &Stue::c_oschno, &Stue::c_osch),
              ElementsAre("000001|他校"));
  history.click("離開");
}

TEST_F(RecordsTest, ChangesAreSearchedByNumberAndStampedByTerm) {
  const Driver screen = open("stue");
  EXPECT_TRUE(screen.has("原校碼"));
  screen.click("查詢").keys("410002\n");
  EXPECT_EQ(screen.text("c_eno"), "341");
  EXPECT_TRUE(screen.shows("[學號排序]"));
  EXPECT_FALSE(screen.has("原校碼"));
  in_dialog([](const Driver& stamp) {
    // The three changes belong to term 151, so the stamp reaches them all. Two are passed on to
    // their students; 999999 has none and is reported instead.
    stamp.fill("異動學期次", "151").type("異動文號", "115/10/01A1").click("沒錯了!");
  });
  EXPECT_EQ(screen.click("文號").text("異動文號"), "115/10/01A1");
  EXPECT_THAT(clerk.heard(),
              ElementsAre("下列異動記錄的核准文號沒有寫入學籍資料：\n學號：(999999  )找不到學籍資料"));
  EXPECT_THAT(listed(store.from<Studata>(), &Studata::st_neadoc),
              ElementsAre("", "115/10/01A1", "115/10/01A1"));
}

using SampleRecordsTest = SampleScreenTest;

TEST_F(SampleRecordsTest, GraduatesAreNumberedListedAndRanked) {
  const Driver screen = open("studata");
  screen.click("3").click("修改");
  in_dialog([](const Driver& documents) {
    EXPECT_THAT(documents.click("畢(結)業證書字號<自動續編>").text("畢(結)啟始證書字號"),
                ::testing::EndsWith("畢證字第000001號"));
    documents.click("沒錯了!");
  });
  // The three scripts are used up in the order queued, matching the clicks on 文號, 證書 and 名次 below.
  in_dialog([](const Driver& certificates) { certificates.click("證書資料"); });
  in_dialog([](const Driver& ranks) { ranks.click("開始計算"); });
  screen.click("文號").click("證書").click("名次").picture();
  EXPECT_EQ(clerk.workbook().sheet().text("F3"), "000002");
  EXPECT_NE(screen.text("st_ord"), "");

  open("clstat").click("A").type("班級記號", "a").click("列印");
  EXPECT_EQ(clerk.workbook().sheet().text("C3"), "15301111");
}

}  // namespace
}  // namespace ostrel::testing
