/*
 * Runs the two score exports, required (uvcode2, R.txt) and elective (uvcode3, Choise.txt),
 * through their screens, together with the windows that edit, import and export the definitions
 * behind them. The definitions in the store decide which slots of a record are filled, so the
 * tests change them in the editor or by an import and then look at the preview, the file or the
 * store. Dialog steps are queued before the click that opens the window. The last test runs both
 * screens on the sample data and checks that an open screen keeps its table from a second office.
 */
#include "exports/export_file.h"
#include "exports/score_definitions.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Starts from a definition that cannot be exported: slot 77 lies outside 03 to 76. A test that
// wants a required file has to mend it first.
class RecommendationScoresScreensTest : public ScreenTest {
 protected:
  RecommendationScoresScreensTest() {
    add(Class{.cl_no = "15301311", .cl_name = "機械三1", .cl_mark1 = "3"});
    add(Scou{.sc_no = "15301311", .sc_stno = "310001", .sc_clno = "01"});
    // This member has left and has no scores. The score exports keep such members, so two records
    // are expected.
    add(Scou{.sc_no = "15301311", .sc_stno = "310002", .sc_clno = "02", .sc_quit = "Y"});
    add(Stusco{.d_no = "310001", .d_clano = "ZZZ01", .d_scou1 = " 81"});
    add(Uvcode{.uvcode = "77", .name = "國文", .cr_no = "ZZZ01", .grade = 1, .sem = 1});
  }

  std::string file(const char* name) const { return read_file(exports::export_file(office, name)); }
};

TEST_F(RecommendationScoresScreensTest, ARowTheFileCannotTakeStopsTheExportUntilTheGridMendsIt) {
  const Driver screen = open("uvcode2");
  EXPECT_EQ(screen.caption(), "推薦入學成績檔(必修)列印視窗");
  screen.fill("班級記號", "3");
  screen.click("93年格式列印");
  // The definitions are checked before the preview and before anything is written, so no R.txt
  // exists after this click.
  EXPECT_THAT(clerk.heard(), ElementsAre("項次「77」國文：項次必須是 03 到 76，檔案沒有這個欄位"));
  EXPECT_FALSE(std::filesystem::exists(exports::export_file(office, "R.txt")));

  in_dialog([](const Driver& editor) {
    EXPECT_EQ(editor.caption(), "推薦(必修)成績定義作業視窗");
    EXPECT_THAT(editor.grid("definitions").rows(), ElementsAre("77|國文|ZZZ01|1|1"));
    // The line feed ends the cell edit. Slot 77 becomes 03, which the next export accepts.
    editor.grid("definitions").click(0, "項次").keys("03\n");
    editor.picture();
  });
  screen.click("編輯");
  in_dialog([](const Driver& preview) {
    EXPECT_EQ(preview.grid().size(), 2);
    EXPECT_EQ(preview.caption(), "推薦入學必修成績 R.txt 預覽（可修改或刪除，關閉後寫入檔案）");
    EXPECT_THAT(preview.grid().headings(4), ElementsAre("班級座號", "姓名", "03 國文", "04"))
        << "slot 04 is filled by no definition";
    // Row 1 is 310002, who has no score row. The 7 typed here must come out as two blanks and a 7.
    preview.grid().click(1, "03 國文").keys("7\n");
    preview.picture();
  });
  screen.click("93年格式列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("系統會先預覽資料，然後輸出文字檔<" +
                                             path_text(exports::export_file(office, "R.txt")),
                                         "注意班級的分頁編號請重新確認(編班作業中)"));
  const std::string text = file("R.txt");
  // 00001 is page 000 and seat 01, then come 12 blanks for the missing name and the score of slot
  // 03.
  EXPECT_EQ(text.substr(0, 20), "00001" + std::string(12, ' ') + " 81");
  // A record has 239 bytes and a line end of 2, so the second one starts at 241.
  EXPECT_EQ(text.substr(241, 20), "00002" + std::string(12, ' ') + "  7")
      << "the withdrawn member is kept, and the score typed in the preview is right-aligned";
}

TEST_F(RecommendationScoresScreensTest, AFileThatCannotBeWrittenStopsTheRunAndLeavesTheEarlierOne) {
  // Moves the definition to a valid slot. Otherwise the run would stop at the check and never try
  // to write.
  store.from<Uvcode>().set(&Uvcode::uvcode, "03");
  write_bytes(exports::export_file(office, "R.txt"), "earlier");
  const Driver screen = open("uvcode2");
  screen.fill("班級記號", "3");
  in_dialog();
  {
    // The limit holds only inside this block, so what follows runs on a normal disk again.
    const SmallDisk full(100);
    screen.click("93年格式列印");
  }
  // Only the last message matters here, since the run has already spoken about the preview.
  EXPECT_THAT(clerk.messages.back().text, HasSubstr("R.txt：磁碟空間不足"));
  EXPECT_EQ(clerk.messages.back().icon, Icon::stop);
  EXPECT_EQ(file("R.txt"), "earlier");
}

TEST_F(RecommendationScoresScreensTest, TheImportTakesOnlyAnOpenedSourceWithTheNeededFields) {
  const std::filesystem::path source = folder / "source.dbf";
  // The table lacks cr_no, which the import needs.
  MemoryTable lacking("lacking", {{.name = "uvcode", .width = 2}, {.name = "name", .width = 20}});
  lacking.add({Text("05"), Text("英文")});
  ASSERT_EQ(write_dbf(lacking, source), "");
  const Driver screen = open("uvcode2");
  // Four clicks lead to the four messages below. Import and browse both ask for a file, choosing
  // this source reports the missing field, and the last import asks again: the path stays in its
  // box, but a refused source does not count as opened.
  in_dialog([&](const Driver& import) {
    EXPECT_EQ(import.caption(), "匯入資料作業視窗");
    import.click("匯入");
    import.click("流覽");
    clerk.will_choose(source);
    import.click("choose");
    EXPECT_EQ(import.text("[來源]"), path_text(source));
    import.picture();
    import.click("匯入");
  });
  screen.click("匯入");
  EXPECT_THAT(clerk.heard(), ElementsAre("請先選擇檔案開啟", "請先選擇檔案開啟", HasSubstr("缺少欄位 cr_no"),
                                         "請先選擇檔案開啟"));
  // The refused import has left the earlier definition in place.
  EXPECT_EQ(exports::definitions<Uvcode>(store).at(0).uvcode, "77");

  ASSERT_EQ(write_dbf(std::vector<Uvcode>{{.uvcode = "05", .cr_no = "ZZZ02", .grade = 2, .sem = 2}}, source),
            "");
  in_dialog([&](const Driver& import) {
    clerk.will_choose(source);
    import.click("choose");
    // Both windows belong to the import click that follows. The first takes an edit, the second
    // must already show it.
    in_dialog([](const Driver& rows) { rows.grid().click(0, "cr_no").keys("ZZZ03\n"); });
    in_dialog([](const Driver& rows) { EXPECT_EQ(rows.grid().column("cr_no").at(0), "ZZZ03"); });
    import.click("匯入");
  });
  screen.click("匯入");
  EXPECT_THAT(clerk.heard(), ElementsAre());
  const auto rows = exports::definitions<Uvcode>(store);
  // Size 1 shows that the import replaced the earlier row 77 and did not add to it.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cr_no, "ZZZ03") << "an edit in the first look is imported";
}

TEST_F(RecommendationScoresScreensTest, TheElectiveScreenExportsItsDefinitionsUnderTheWholeYear) {
  add(Uvcodes{.uvcode = "08", .name = "數學", .cr_no = "ZZZ01"});
  const Driver screen = open("uvcode3");
  EXPECT_EQ(screen.caption(), "推薦入學(選修)成績檔列印視窗");
  in_dialog([&](const Driver& out) {
    EXPECT_EQ(out.caption(), "匯出資料作業視窗");
    out.picture();
    // The year in the file name is written in full, as 115.
    EXPECT_EQ(out.text("file"), path_text(office.app_root / "data" / "uvcds-115.dbf"));
    out.click("匯出");
    // An emptied file box is answered with the same request for a file as on the import window.
    out.type("file", "").click("匯出");
  });
  screen.click("匯出");
  EXPECT_THAT(clerk.heard(), ElementsAre("匯出完畢", "請先選擇檔案開啟"));
  const DbfTable written(office.app_root / "data" / "uvcds-115.dbf");
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(to_text(written.get(0, written.column("CR_NO"))), "ZZZ01");

  in_dialog([](const Driver& editor) {
    EXPECT_EQ(editor.caption(), "推薦(選修)成績定義作業視窗");
    EXPECT_THAT(editor.grid("definitions").rows(), ElementsAre("08|數學|ZZZ01"));
  });
  screen.click("編輯");
  screen.fill("班級記號", "3");
  // Every block takes five headings: the subject, then four terms. Slot 08 shows the name from its
  // definition, while slot 03 has no definition and shows the general heading.
  in_dialog([](const Driver& preview) {
    EXPECT_THAT(preview.grid().headings(9),
                ElementsAre("班級座號", "姓名", "03 科目名稱", "04 一上", "05 一下", "06 二上", "07 二下",
                            "08 數學", "09 一上"));
  });
  screen.click("92年格式列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("系統會先預覽資料，然後輸出文字檔<" +
                                             path_text(exports::export_file(office, "Choise.txt")),
                                         ::testing::_));
  // Block 2 starts at byte 39, after 5 bytes of class and seat, 12 of name and a first block of
  // 22. Its subject name is blank because no course row names ZZZ01. A score row exists, so its
  // empty cells count as 0, not -1.
  EXPECT_EQ(file("Choise.txt").substr(39, 22), std::string(10, ' ') + " 81  0  0  0") << "ZZZ01 has no name";
}

}  // namespace
}  // namespace ostrel::testing

namespace ostrel::testing {
namespace {

// Gives the test on the sample data a suite name of its own.
class RecommendationScoresSampleTest : public SampleScreenTest {};

TEST_F(RecommendationScoresSampleTest,
       TheSampleSchoolsDefinitionsFillBothFilesAndAreHeldWhileTheirScreenIsOpen) {
  ScriptedClerk their_clerk;
  // A second office on the same folder stands in for another user. Its shared hold has to fail for
  // as long as the screen is open.
  Office another_pc(office.app_root, their_clerk, "");
  for (const auto& [screen_name, table, button, file, width] :
       {std::tuple{"uvcode2", "uvcode", "93年格式列印", "R.txt", 239},
        {"uvcode3", "uvcodes", "92年格式列印", "Choise.txt", 237}}) {
    const Driver screen = open(screen_name);
    const std::string held = table;
    EXPECT_THAT([&] { std::ignore = another_pc.store.hold(held, Access::shared); }, FailsSaying(held));
    screen.fill("班級記號", "A");
    in_dialog();
    screen.click(button);
    std::istringstream text(read_file(exports::export_file(office, file)));
    int records = 0;
    for (std::string line; std::getline(text, line); ++records)
      ASSERT_EQ(std::ssize(line), width + 1) << line;
    EXPECT_GT(records, 50) << file;
    screen.close();
  }
}

}  // namespace
}  // namespace ostrel::testing
