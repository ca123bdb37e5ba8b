#include "rosters/status_changes.h"

#include "platform/text/big5.h"
#include "rosters/transfers_in.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/failures.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

std::string blanks(int width) {
  return std::string(width, ' ');
}

/// Changes of the term 114, batch 1, in the continuing school.
class StatusChangesTest : public RostersTest {
 protected:
  StatusChangesTest() {
    office.settings.set(setting::s_dir, 4);
    add(Class{.cl_no = "14301111", .cl_exp = "01", .t_page = 5});
    add(Class{.cl_no = "14301121", .cl_exp = "02", .t_page = 12});
    add(Class{.cl_no = "14301112", .t_page = 7});
    for (const char* number : {"410001", "410002", "410009"})
      add(Scou{
          .sc_no = "14301111", .sc_stno = number, .sc_quit = number == std::string("410009") ? "Y" : ""});
    add(Studata{.st_no = "410001", .st_entno1 = "體育"});
    add(Studata{
        .st_no = "410002", .st_indoc = "113/08/20教中字第1130002號", .st_neadoc = ApprovalDocument::preset});
    add(Perdata{.p_no = "410002", .p_id = "B200000002", .p_birth = Date::roc(98, 1, 2)});
    add(Studata{.st_no = "310007", .st_neadoc = "114/03/01教中字第1140300號"});
    add(Studata{.st_no = "310005", .st_indoc = "112/08/01教中字第1120001號"});
    change({.c_non = "410001",
            .c_namen = "陳一",
            .c_deptn = "301",
            .c_graden = "1",
            .c_classn = "1",
            .c_sexn = 1,
            .c_bdaten = Date::roc(97, 5, 6),
            .c_idn = "A100000001",
            .c_eno = "121",
            .c_oschno = "123456",
            .c_osch = "某某高中",
            .c_odeptno = "401",
            .c_odept = "資訊",
            .c_ograde = "1",
            .c_ono = "11200001",
            .c_oul = 1,
            .c_odoc = "113/09/01北教字第1130001號"});
    change({.c_non = "410002",
            .c_namen = "林二",
            .c_deptn = "301",
            .c_graden = "1",
            .c_classn = "1",
            .c_sexn = 2,
            .c_eno = "111"});
    change({.c_non = "410003",
            .c_namen = "張三",
            .c_deptn = "301",
            .c_graden = "1",
            .c_classn = "9",
            .c_bdaten = Date::roc(96, 3, 4),
            .c_idn = "C300000003",
            .c_eno = "141"});
    change({.c_no = "310007",
            .c_non = "310007",
            .c_name = "李四",
            .c_namen = "李四",
            .c_deptn = "301",
            .c_grade = "2",
            .c_graden = "2",
            .c_classn = "1",
            .c_sexn = 1,
            .c_bdaten = Date::roc(96, 7, 8),
            .c_idn = "D400000004",
            .c_eno = "212"});
    change({.c_no = "310005",
            .c_non = "310005",
            .c_namen = "王五",
            .c_dept = "302",
            .c_deptn = "301",
            .c_grade = "1",
            .c_graden = "1",
            .c_classn = "2",
            .c_sexn = 2,
            .c_bdaten = Date::roc(95, 9, 10),
            .c_idn = "E500000005",
            .c_eno = "308"});
  }

  void change(Stue row) {
    row.c_eyear = "141";
    add(row);
  }

  ChangeRun run{.year = 114, .semester = Semester::first, .batch = "1"};
};

TEST_F(StatusChangesTest, TheUploadPairHoldsEveryFieldAtItsPlace) {
  build_efile(office, change_files(office, run, change_lines(office, run, ChangeOutput::upload)), "nothing",
              glance);
  copy_efile_text(office, "異動名冊", "1151bchang", "1151bchangc", glance);
  const std::string head =
      "000000"
      "114"
      "1"
      "301";
  const std::string none = "   " + blanks(16) + blanks(16);
  EXPECT_EQ(bytes("1151bchang.txt"), head +
                                         "05"
                                         "1"
                                         "410001    " +
                                         big5_of("陳一", 24) +
                                         "A100000001"
                                         " "
                                         "1"
                                         "970506 "
                                         "113" +
                                         big5_of("北教", 16) + big5_of("1130001", 16) +
                                         "121"
                                         "123456    "
                                         "401"
                                         "11200001  "
                                         "1"
                                         "1" +
                                         blanks(24 + 1 + 7) +
                                         " "
                                         " "
                                         "0001"
                                         "01" +
                                         blanks(78) + "\r\n" + head +
                                         "05"
                                         "1"
                                         "410002    " +
                                         big5_of("林二", 24) +
                                         "B200000002"
                                         " "
                                         "2"
                                         "980102 "
                                         "113" +
                                         big5_of("教中", 16) + big5_of("1130002", 16) + "111" +
                                         blanks(10 + 3 + 10 + 1 + 1 + 24 + 1 + 7) +
                                         " "
                                         " "
                                         "0002"
                                         "01" +
                                         blanks(78) + "\r\n" + head +
                                         "??"
                                         "1"
                                         "410003    " +
                                         big5_of("張三", 24) +
                                         "C300000003"
                                         " "
                                         "?"
                                         "960304 " +
                                         none + "141" + blanks(10 + 3 + 10 + 1 + 1 + 24 + 1 + 7) +
                                         " "
                                         " "
                                         "0003"
                                         "  " +
                                         blanks(78) + "\r\n" + head +
                                         "??"
                                         "2"
                                         "310007    " +
                                         big5_of("李四", 24) +
                                         "D400000004"
                                         " "
                                         "1"
                                         "960708 "
                                         "114" +
                                         big5_of("教中", 16) + big5_of("1140300", 16) + "212" +
                                         blanks(10 + 3 + 10 + 1 + 1 + 24 + 1 + 7) +
                                         " "
                                         " "
                                         "0004"
                                         "  " +
                                         big5_of("已依行政程序處理", 78) + "\r\n" + head +
                                         "12"
                                         "1"
                                         "310005    " +
                                         big5_of("王五", 24) +
                                         "E500000005"
                                         " "
                                         "2"
                                         "950910 "
                                         "112" +
                                         big5_of("教中", 16) + big5_of("1120001", 16) + "308" + blanks(10) +
                                         "302" + blanks(10 + 1 + 1 + 24 + 1 + 7) +
                                         " "
                                         " "
                                         "0005"
                                         "02" +
                                         blanks(78) + "\r\n");
  const std::string cover =
      "000000"
      "114"
      "1";
  const std::string reported = blanks(5) + "1151015" + blanks(7 + 16 + 16);
  EXPECT_EQ(bytes("1151bchangc.txt"), cover +
                                          "1"
                                          "  "
                                          "3"
                                          "301"
                                          "    2"
                                          "    2" +
                                          blanks(5) +
                                          " -1  "
                                          "  3  "
                                          "  0  "
                                          "  1  "
                                          "  2  " +
                                          reported + "01" + blanks(90) + "\r\n" + cover +
                                          "2"
                                          "  "
                                          "3"
                                          "301"
                                          "    2"
                                          "    2" +
                                          blanks(5) +
                                          "  1  "
                                          "  0  "
                                          "  1  "
                                          "  0  "
                                          "  0  " +
                                          reported + "  " + blanks(90) + "\r\n");
  EXPECT_THAT(clerk.messages.front().text, ::testing::HasSubstr("410001   陳一" + blanks(6) + " 10體育保送"));
  check_in_python(R"(
rows = dbf('1151bchang.dbf')
assert len(rows) == 5 and rows[3]['備註'] == '已依行政程序處理' and rows[4]['原科別代碼'] == '302', rows
)");
}

TEST_F(StatusChangesTest, ACorrectionInTheReviewReachesTheTextAndADeletedRecordDoesNot) {
  build_efile(office, change_files(office, run, change_lines(office, run, ChangeOutput::upload)), "nothing",
              glance);
  const Review correct = [](Table& file, const std::string& name) {
    if (name != "1151bchang") return;
    file.set(0, *file.column_named("姓名"), Text("陳壹"));
    file.remove(1);
  };
  copy_efile_text(office, "異動名冊", "1151bchang", "1151bchangc", correct);
  const std::string text = bytes("1151bchang.txt");
  EXPECT_EQ(text.size(), 4 * 252);
  EXPECT_EQ(text.substr(26, 24), big5_of("陳壹", 24));
  EXPECT_EQ(text.find("410002"), std::string::npos);
}

TEST_F(StatusChangesTest, BadBatchesEmptySelectionsAndAMissingPairAreRefused) {
  for (const char* batch : {"", " ", "#", "中"})
    EXPECT_THROW(
        {
          try {
            change_file_name(office, Text(batch));
          } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), "期次不可為空白，請填入正確數字!");
            throw;
          }
        },
        Failure)
        << batch;
  EXPECT_EQ(change_file_name(office, Text("A")), "115Abchang");

  run.batch = "2";
  EXPECT_THROW(change_lines(office, run, ChangeOutput::day), NothingFound);
  try {
    change_lines(office, run, ChangeOutput::upload);
    ADD_FAILURE() << "found changes of batch 2";
  } catch (const NothingFound& nothing) {
    EXPECT_STREQ(nothing.what(), "114年度2次,並無任何資料 !");
  }
  run.batch = "";
  EXPECT_THROW(change_lines(office, run, ChangeOutput::continuing), NothingFound);

  copy_efile_text(office, "異動名冊", "1151bchang", "1151bchangc", glance);
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::StartsWith("要先按左鍵產生")));
  EXPECT_FALSE(std::filesystem::exists(upload("1151bchang.txt")));
}

TEST_F(StatusChangesTest, TheOutputsTakeTheirCategories) {
  const auto numbers = [&](ChangeOutput output) {
    std::vector<std::string> taken;
    for (const ChangeLine& line : change_lines(office, run, output)) taken.push_back(line.st_no.str());
    return taken;
  };
  EXPECT_THAT(numbers(ChangeOutput::day), ElementsAre("310007", "310005"))
      << "the day format leaves entries out";
  run.categories = "23";
  EXPECT_THAT(numbers(ChangeOutput::continuing), ElementsAre("310007", "310005"));
  run.categories = " 1 ";
  EXPECT_THAT(numbers(ChangeOutput::upload), ElementsAre("410001", "410002", "410003"));
}

TEST_F(StatusChangesTest, TheTransferredInRosterHasASheetForEachGradeAndDepartment) {
  change({.c_non = "410010", .c_namen = "趙六", .c_deptn = "301", .c_graden = "2", .c_eno = "131"});
  TransferInRun in{.year = 114, .batch = ""};
  EXPECT_THROW(transfers_in(office, in), NothingFound);
  in.batch = "1";
  const Workbook book = transfer_in_sheet(office, in, transfers_in(office, in));
  keep(book, "tranin");
  EXPECT_THAT(book.sheet_names(), ElementsAre("<1-1>機械科", "<1-2>機械科"));
  const Sheet& first = book.sheet(1);
  EXPECT_EQ(row_text(first, 5),
            "410001|陳一|A100000001|1|男|97/05/06|123456|11200001|"
            "113/09/01北教字第1130001號|一|121|??121||10體育保送");
  EXPECT_EQ(first.text(6, 7) + first.text(6, 8) + first.text(6, 10), "某某高中資訊上");
  EXPECT_EQ(row_text(first, 9), "410003|張三|C300000003|0|??|96/03/04|||||141|??141");
  EXPECT_EQ(first.text(10, 10), "??");
  EXPECT_EQ(first.number(5, 4), Number(1)) << "the sex as the work table's number, not a text";
  EXPECT_EQ(first.number(9, 4), Number(0));
  EXPECT_EQ(first.text(1, 11) + first.text(1, 14) + first.text(2, 4) + first.text(2, 12),
            "代碼：000000-301114年度第1學期機械科 - 一年級");
  EXPECT_EQ(first.text(11, 1) + first.text(11, 2), "合計  3名");
}

class HeldPairTest : public RostersTest {
 protected:
  HeldPairTest() : RostersTest("") {}
};

TEST_F(HeldPairTest, APairHeldOnAnotherPcIsNeitherBuiltNorCopied) {
  const EfilePair pair{.title = "異動名冊",
                       .roster = {"1151bchang", {{"學號", 10}}, {{"310001"}}},
                       .cover = {"1151bchangc", {{"科別代碼", 3}}, {{"301"}}}};
  build_efile(office, pair, "nothing", glance);
  const std::string before = bytes("1151bchang.dbf");
  Store other((office.app_root / "data" / "ostrel.db").string(), catalog());
  {
    const Hold theirs = other.hold("1151BCHANGC.DBF", Access::exclusive);
    EfilePair changed = pair;
    changed.roster.rows[0][0] = "310002";
    EXPECT_THAT([&] { build_efile(office, changed, "nothing", glance); }, FailsSaying("1151BCHANGC.DBF"));
    EXPECT_THAT([&] { copy_efile_text(office, "異動名冊", "1151bchang", "1151bchangc", glance); },
                FailsSaying("1151BCHANGC.DBF"));
  }
  EXPECT_EQ(bytes("1151bchang.dbf"), before);
  EXPECT_FALSE(std::filesystem::exists(upload("1151bchang.txt")));
  copy_efile_text(office, "異動名冊", "1151bchang", "1151bchangc", glance);
  EXPECT_EQ(bytes("1151bchang.txt"), "310001    \r\n") << "free again once the other PC lets go";
}

TEST_F(StatusChangesTest, ALineCutsTheIdNumberAndTheNoteToTheirTenBytes) {
  change({.c_no = "310008",
          .c_non = "310008",
          .c_name = "王六",
          .c_namen = "王六",
          .c_deptn = "301",
          .c_grade = "2",
          .c_graden = "2",
          .c_ido = "XY1234567890",
          .c_idn = "AB1234567890",
          .c_eno = "304"});
  const std::vector<ChangeLine> lines = change_lines(office, run, ChangeOutput::day);
  const auto line = std::ranges::find(lines, Text("310008"), &ChangeLine::st_no);
  ASSERT_NE(line, lines.end());
  EXPECT_EQ(line->p_id, "XY12345678");
  EXPECT_EQ(line->note, "AB12345678");
}

TEST(ChangeNotes, TheFirstDifferenceOrTheFormerValueOfTheContinuingSchool) {
  const Stue same{.c_no = "310001",
                  .c_non = "310001",
                  .c_name = "王小明",
                  .c_namen = "王小明",
                  .c_sex = 1,
                  .c_sexn = 1,
                  .c_ido = "A1",
                  .c_idn = "A1"};
  Stue renumbered = same, renamed = same, reborn = same, changed_sex = same;
  renumbered.c_non = "310099";
  renamed.c_namen = "王大明明明";
  reborn.c_bdaten = Date::roc(100, 3, 5);
  changed_sex.c_sexn = 2;
  EXPECT_EQ(change_note(same), "");
  EXPECT_EQ(change_note(renumbered), "310099");
  EXPECT_EQ(change_note(renamed), "王大明明");
  EXPECT_EQ(change_note(reborn), "100/03/05");
  EXPECT_EQ(change_note(changed_sex), "女");

  Stue before{
      .c_no = "310001", .c_name = "王小明", .c_dept = "302", .c_sex = 3, .c_bdate = Date::roc(99, 12, 31)};
  const std::pair<const char*, const char*> cases[]{{"301", "310001"}, {"302", "王小明"}, {"303", "?"},
                                                    {"305", "991231"}, {"308", "302"},    {"311", ""}};
  for (const auto& [code, former] : cases) {
    before.c_eno = code;
    EXPECT_EQ(former_value(before, 4), former) << code;
    EXPECT_EQ(former_value(before, 3), "") << code;
  }
}

TEST_F(StatusChangesTest, PagesOfTheTwoFormats) {
  for (int each = 1; each <= 17; ++each)
    change({.c_no = Text(fmt::format("3200{:02}", each)),
            .c_non = Text(fmt::format("3200{:02}", each)),
            .c_name = "學生",
            .c_namen = "學生",
            .c_deptn = "302",
            .c_grade = "2",
            .c_graden = "2",
            .c_eno = each <= 6 ? "211" : "311",
            .c_edate = Date::roc(114, 9, 1),
            .c_oschno = each == 1 ? "0123" : "",
            .c_osch = each == 1 ? " 某校" : ""});
  Workbook day = change_day_sheet(office, run, change_lines(office, run, ChangeOutput::day));
  keep(day, "stueprn");
  EXPECT_THAT(day.sheet_names(), ElementsAre("<22>機械科", "<22>電子科", "<31>機械科", "<32>電子科"));
  const Sheet& removed = day.sheet(2);
  EXPECT_EQ(row_text(removed, 5), "320001|學生|||211|??211");
  EXPECT_EQ(removed.text(6, 7), "114/09/01");
  EXPECT_EQ(
      removed.text(1, 7) + removed.text(1, 8) + removed.text(2, 4) + removed.text(2, 5) + removed.text(2, 7),
      "代碼：000000-302114年度第1學期電子科二");
  const Sheet& corrected = day.sheet(4);
  EXPECT_EQ(corrected.text(5 + 10 * 2, 1) + corrected.text(27, 1) + corrected.text(27, 2), "320017合計 11名");

  run.categories = "23";
  Workbook continuing =
      change_continuing_sheet(office, run, change_lines(office, run, ChangeOutput::continuing));
  keep(continuing, "stueprb");
  const Sheet& six = continuing.sheet(2);
  EXPECT_EQ(six.text(18, 3), "53020000   0006名    註銷陸人") << "a full page's footer in one cell";
  EXPECT_EQ(six.text(3, 10), "第  1頁");
  EXPECT_EQ(six.text(2, 5), "114 年度第 1 學期 302電子科   二年級");
  EXPECT_EQ(six.text(6, 6), "0123  某校") << "the school code at its width, the name trimmed";
  const Sheet& eleven = continuing.sheet(4);
  EXPECT_EQ(eleven.text(32, 1), "320017");
  EXPECT_EQ(eleven.text(21, 10), "第  2頁");
  EXPECT_EQ(eleven.text(34, 1) + eleven.text(34, 3) + eleven.text(35, 1),
            "53020000"
            "0011名"
            "更正拾壹人");
  EXPECT_EQ(eleven.text(6, 10), "審核符合");
}

}  // namespace
}  // namespace ostrel::testing
