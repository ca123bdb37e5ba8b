/*
 * Drives the personal data screen: finding or adding a student, searching, filling fields by
 * button, English names, the photo and the update from the portal's file. Three students are
 * stored first, with names chosen to try the search and the spelling. The screen can also be
 * called with a number, and then returns the number of the student it was left on. Dialog steps
 * are queued before the click or call that opens the dialog.
 */
#include <QImage>

#include "basic/portal_contacts.h"
#include "basic/web_folder.h"
#include "framework/corvel/forms.h"
#include "platform/files/dbf_rows.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PerdataTest : public ScreenTest {
 protected:
  // In Big5 the second byte of 功 is "\" and that of 乙 is "A".
  Perdata first = add(Perdata{.p_no = "515001", .p_name = "林乙功", .p_add = "一路", .p_mark = "M"});
  Perdata second = add(Perdata{.p_no = "515002", .p_name = "王Ann", .p_ename = "WANG,??"});
  Perdata third = add(Perdata{.p_no = "515003", .p_name = "陳dan"});
};

TEST_F(PerdataTest, AMissingNumberIsAddedOnlyOnYes) {
  // After no the call returns an empty number without opening the screen. After yes the student is
  // added, which brings the count to 4.
  clerk.will_answer({Answer::no, Answer::yes});
  EXPECT_EQ(form::perdata(office, "515009"), "");
  in_dialog();
  EXPECT_EQ(form::perdata(office, "515009"), "515009");
  // Moving on inside the screen changes the result: called with 515001, it returns 515002.
  in_dialog([](const Driver& screen) { screen.click("下一筆"); });
  EXPECT_EQ(form::perdata(office, "515001"), "515002");
  EXPECT_EQ(store.from<Perdata>().count(), 4);
}

TEST_F(PerdataTest, SearchesMatchWholeCharactersAndRestrictTheRows) {
  const Driver screen = open("perdata");
  EXPECT_EQ(screen.text("學號"), "515003");
  // The blank before the A is ignored, but case is not: 陳dan does not match, so the last row of
  // the result is 515002.
  in_dialog([](const Driver& query) { query.type("姓名", " A").click("by_p_name"); });
  EXPECT_EQ(screen.click("查詢").text("學號"), "515002");
  EXPECT_EQ(screen.click("最後一筆").text("學號"), "515002");
  // A right click lifts the restriction, and the last student is shown again.
  EXPECT_EQ(screen.right_click("查詢").text("學號"), "515003");
  EXPECT_EQ(screen.click("??").text("學號"), "515002");
  EXPECT_THAT(clerk.heard().back(), "共計     1筆");
  EXPECT_EQ(screen.right_click("??").click("mark_filter").click("最後一筆").text("學號"), "515001");
}

TEST_F(PerdataTest, ListsAndButtonsFillTheirFields) {
  add(County{.ct_no = "01", .ct_name = "台北市"});
  const Driver screen = open("perdata");
  // No readings are stored, so the first click on 英文姓名 writes question marks for all three
  // characters. The second finds a spelling already there and leaves it, with a message.
  screen.click("第一筆").click("同上").click("英文姓名").click("英文姓名");
  screen.click("修改")
      .choose("counties", "01")
      .choose("blood_types", "AB")
      .choose("關係", "母女")
      .click("女");
  const Perdata row = fresh(first);
  EXPECT_EQ(fmt::format("{} {} {} {} {} {}", row.p_padd, row.p_bplace, row.p_blood, row.p_rela, row.p_sex,
                        row.p_ename),
            "一路 台北市 AB 母女 2 ??,?\?-??");
  EXPECT_THAT(clerk.heard().back(), "已有存在的英文姓名!");
}

TEST_F(PerdataTest, MissingReadingsAreCollectedCompletedAndUsed) {
  // The right click stores the characters that have no reading. The dialog then lists them in the
  // order of the name, and each Enter moves on to the next one. The second right click spells the
  // name with the readings typed.
  const Driver screen = open("perdata").right_click("英文姓名");
  in_dialog([](const Driver& readings) { readings.grid().click(0, "eword1").keys("LIN\nI\nKUNG\n"); });
  screen.click("義").right_click("英文姓名");
  EXPECT_EQ(fresh(first).p_ename, "LIN,I-KUNG");
}

TEST_F(PerdataTest, ThePhotoFollowsTheStudentAndItsCheckBox) {
  QImage photo(300, 400, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  // Only 515003 gets a photo, and the screen opens on that student.
  ASSERT_TRUE(photo.save(qt((office.app_root / "photo/515003.jpg").string())));
  const Driver screen = open("perdata");
  const auto has_photo = [](const Driver& shown) {
    return !shown.find<QAbstractButton>("photo").icon().isNull();
  };
  EXPECT_FALSE(has_photo(screen.click("前一筆")));
  // The box starts checked, so the first click hides the photo and the second shows it again.
  EXPECT_FALSE(has_photo(screen.click("下一筆").click("顯示照片")));
  EXPECT_TRUE(has_photo(screen.click("顯示照片")));
}

TEST_F(PerdataTest, ThePortalUpdateNamesAMissingFile) {
  office.settings.set(basic::s_wdir, "\\ostrel\\data\\");
  const Driver screen = open("perdata");
  in_dialog([&](const Driver& dialog) {
    // No file is there yet, so the first click ends in a message naming it. The file written next
    // has its name in capitals and is still found.
    dialog.click("轉入");
    ASSERT_EQ(write_dbf(std::vector<Perdata>{{.p_no = "515001", .p_add = "二路"}},
                        office.app_root / "data/PERDATA.DBF"),
              "");
    clerk.will_say_yes();
    dialog.click("轉入");
  });
  screen.click("指定更新");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("perdata.dbf"), HasSubstr("確定要麼做嗎?"),
                                         "資料轉入更新完畢，共更新     1筆資料"));
  EXPECT_EQ(fresh(first).p_add, "二路");
}

}  // namespace
}  // namespace ostrel::testing
