/*
 * Follows a cohort through its school year on the screens: import from a workbook and a text file,
 * changes of status, and promotion at the end of each semester. The three helpers each open a
 * screen, work it and close it again, so the next one starts from what is in the store.
 * office.term decides which term a promotion starts from, and the test moves it on by hand.
 */
#include "tests/registry/rows.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class SchoolYearTest : public ScreenTest {
 protected:
  // The script is queued before 轉入 is clicked, since the import dialog opens and runs within that
  // click.
  void in_import(Script script) {
    const Driver registry = open("studata");
    in_dialog(std::move(script));
    registry.click("轉入").click("離開");
  }

  void change_status(const char* code) {
    const Driver changes = open("stue");
    // The change is always for student 510002 in term 151, whatever the office's term.
    changes.click("新增").fill("c_eno", code).fill("c_eyear", "151").type("c_no", "510002").click("look_up");
    clerk.will_answer({Answer::yes, Answer::yes});
    changes.click("更新").click("流覽").click("離開");
  }

  void promote_from(const char* semester) {
    clerk.will_say_no();
    const Driver promotion = open("remote");
    EXPECT_TRUE(promotion.click(semester).click("開始升級").shows("班級人數統計完畢"));
    promotion.click("結束");
  }
};

TEST_F(SchoolYearTest, ACohortIsImportedChangedAndPromoted) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
  write_rows(office.app_root / "studata.xlsx",
             {{"新生"}, {"年度"}, {115, 301, 1, 1, 510001, 1, "王明", "", 1, "", "99/12/31"}});
  // The line has fixed columns counted in Big5 bytes, so it is encoded before it is written. Its
  // tail splits into A123456789, sex 2 and birth date 1000305.
  write_bytes(folder / "new.txt", big5::encode("1530111510002  02 林美      A12345678921000305\r\n"));
  in_import([&](const Driver& import) {
    import.click("EXCEL").click("開始轉入").click("EXCEL");
    clerk.will_choose(folder / "new.txt");
    in_dialog();
    import.click("choose").click("開始轉入");
  });
  EXPECT_THAT(clerk.heard(), ElementsAre("轉入    1筆，新增    1筆資料", "轉入    1筆，新增    1筆資料"));
  EXPECT_THAT(listed(store.from<Perdata>(), &Perdata::p_name, &Perdata::p_sex, &Perdata::p_birth),
              ElementsAre("王明|1|99/12/31", "林美|2|100/03/05"));

  // This change takes 510002 out of the class, so the first promotion carries over 510001 alone.
  change_status("341");
  promote_from("上學期");
  EXPECT_THAT(seats(store, office.term), ElementsAre("15301111|510001|01|", "15301111|510002|02|Y"));
  // Moves on to the second semester, which both seats() below and the next promotion read.
  office.term = office.term.next();
  EXPECT_THAT(seats(store, office.term), ElementsAre("15301112|510001|01|"));
  change_status("221");
  promote_from("下學期");
  // Class 15301112 becomes 16301211: year 15 to 16, grade 1 to 2, semester 2 back to 1. 510002 is
  // seated again after the second change.
  EXPECT_THAT(seats(store, office.term.next()), ElementsAre("16301211|510001|01|", "16301211|510002|02|"));
  EXPECT_THAT(listed(store.from<Studata>(), &Studata::st_year, &Studata::st_grade, &Studata::st_neano),
              ElementsAre("15|2|", "15|2|221"));
}

TEST_F(SchoolYearTest, OldStagedRowsAreNotImportedUnderAnotherName) {
  // Stands for a row left over from an earlier import; it must be neither transferred nor deleted
  // when no new file could be read.
  add(Pertemp{.tp_snum = "410001"});
  in_import([&](const Driver& import) {
    import.type("[來源]", "typed.txt").click("開始轉入");
    clerk.will_choose(folder / "missing.txt");
    import.click("choose").click("開始轉入");
  });
  EXPECT_THAT(clerk.heard(),
              ElementsAre("請先選擇檔案開啟", ::testing::HasSubstr("missing.txt"), "請先選擇檔案開啟"));
  EXPECT_EQ(store.from<Studata>().count(), 0);
  EXPECT_EQ(store.from<Pertemp>().count(), 1);
}

}  // namespace
}  // namespace ostrel::testing
