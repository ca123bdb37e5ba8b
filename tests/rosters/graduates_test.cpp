/*
 * Checks graduate rosters in their four outputs: the upload pair, the day format, the continuing
 * format and the completers' sheet. The tests share one path: the fixture stores students, taken()
 * selects the graduates of the senior class for one output, and a builder turns them into files or
 * a workbook whose cells or bytes are compared. The selection depends on the output, so the same
 * students can be counted differently from one format to another. The last test covers how a
 * student's origin and document are chosen, without a store.
 */
#include "rosters/graduates.h"

#include "platform/text/big5.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

// Widths count Big5 bytes, two to a Chinese character: 王小明 takes 6 bytes and is filled up to 24
// with blanks. Fitting comes before encoding, so the result has the exact length of the field.
std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class GraduatesTest : public RostersTest {
 protected:
  GraduatesTest() {
    add(Perdata{.p_no = "310001",
                .p_name = "王小明",
                .p_sex = 1,
                .p_id = "A123456789",
                .p_birth = Date::roc(97, 1, 2)});
    add(Scou{.sc_no = senior.cl_no, .sc_stno = "310001", .sc_clno = "01"});
    add(Studata{.st_no = "310001",
                .st_dept = "301",
                .st_code = "001",
                .st_entno1 = "僑",
                .st_indoc = "112/08/01教中字第1120001號",
                .st_gpap1 = "115/06/10本畢證字第000001號"});
    // The second student differs where the formats branch: transferred in with a document of her
    // own, no certificate number, and a category that has no upload code.
    add(Perdata{.p_no = "310002",
                .p_name = "林美",
                .p_sex = 2,
                .p_id = "B223456789",
                .p_birth = Date::roc(96, 12, 31)});
    add(Scou{.sc_no = senior.cl_no, .sc_stno = "310002", .sc_clno = "02"});
    add(Studata{.st_no = "310002",
                .st_dept = "301",
                .st_entno1 = "體育",
                .st_neano = "115",
                .st_neadoc = "99/12/31府教字第0991234號"});
  }

  // The output must match the builder the result goes to, because it affects who is selected.
  std::vector<Graduate> taken(GraduateOutput output, const GraduateRun& run) {
    return graduates(office, run, {senior}, output);
  }

  GraduateRun run{.term = {115, Semester::second}};
  Class senior = add(Class{.cl_no = "15301312", .cl_exp = "01", .t_page = 5});
};

TEST_F(GraduatesTest, TheUploadPairHoldsEveryFieldAtItsPlace) {
  // The text copy is made from the built files, so the build has to come first.
  build_efile(office, graduate_files(office, run, taken(GraduateOutput::upload, run)), "nothing", glance);
  copy_efile_text(office, "畢業名冊", "115bgradu", "115bgraduc", glance);
  const std::string tail =
      "0"
      "01" +
      std::string(50, ' ') + "\r\n";
  // The record is 200 bytes before the line end. The class field 05 comes from t_page and the 01
  // near the end from cl_exp. The certificate date shrinks to its year in brackets, (115), and the
  // second student, who has no certificate, keeps just that year. Her document is the transfer
  // one, so the year reads 99 with a blank after it.
  EXPECT_EQ(bytes("115bgradu.txt"),
            "000000115301"
            "05"
            "310001    " +
                big5_of("王小明", 24) +
                "A123456789"
                " "
                "1"
                "970102 "
                "112" +
                big5_of("教中", 16) + big5_of("1120001", 16) + " " + big5_of("(115)本畢證字第000001號", 40) +
                "5"
                "000"
                "1"
                "01" +
                std::string(50, ' ') + "\r\n" +
                "000000115301"
                "05"
                "310002    " +
                big5_of("林美", 24) +
                "B223456789"
                " "
                "2"
                "961231 "
                "99 " +
                big5_of("府教", 16) + big5_of("0991234", 16) + "1" + big5_of("(115)", 40) +
                " "
                "000"
                "2" +
                "01" + std::string(50, ' ') + "\r\n");
  EXPECT_EQ(bytes("115bgraduc.txt"),
            "000000115"
            "2"
            "3"
            "  "
            "4"
            "301"
            "    1"
            "    1" +
                std::string(30, ' ') +
                "    2"
                "1151015" +
                std::string(39, ' ') + "01" + std::string(90, ' ') + "\r\n");
  // The unmatched category is left blank in the record and reported here with the student's name.
  EXPECT_THAT(clerk.messages.front().text, ::testing::HasSubstr("310002   林美       10 體育"));
  check_in_python(R"(
rows = dbf('115bgradu.dbf')
assert rows[0]['畢業證書'] == '(115)本畢證字第000001號' and rows[1]['備查年度'] == '99', rows
)");
}

TEST_F(GraduatesTest, TheDayFormatPrintsScoresAsStoredAndCreditsEarnedByScore) {
  // The student's st_entno3 of 9 picks this row, whose 50 is the score to reach. Course 30101 has
  // 45 and 49, which fall short, and 50, which is enough, so it earns the 2 of 02/03. Course 30102
  // has no score and earns nothing, and the 5 of A1 is not counted: the sheet shows 2.
  add(Ent2{.et_num = "9", .et_sco2 = 50});
  add(Stusco{.d_no = "310001", .d_clano = "A1", .d_wt1 = "05/05", .d_scou1 = " 90", .d_grasco = " 85"});
  add(Stusco{.d_no = "310001", .d_clano = "A2", .d_grasco = "B100"});
  add(Stusco{.d_no = "310001",
             .d_clano = "30101",
             .d_wt2 = "02/03",
             .d_scou2 = " 45",
             .d_scol2 = " 49",
             .d_scoub2 = " 50"});
  add(Stusco{.d_no = "310001", .d_clano = "30102", .d_mslt = "4", .d_wt1 = "03/03"});
  store.where(&Studata::st_no, "310001").set(&Studata::st_entno3, Text("9"));
  run.with_scores = run.with_credits = true;
  const Workbook book = graduate_day_sheet(office, run, taken(GraduateOutput::day, run));
  keep(book, "grastu_st");
  const Sheet& sheet = book.sheet(1);
  // A student takes two rows, so two students fill rows 5 to 8 and the total starts on row 9.
  // Scores keep their stored form, with the leading blank of 85 and the letter of B100. The
  // certificate year stands in angle brackets here, in round ones in the upload.
  EXPECT_EQ(row_text(sheet, 5),
            "310001|1|男|97/01/02|001|112/08/01| 85|B100|||||<115>本畢證字第000001號||2|5僑生");
  EXPECT_EQ(row_text(sheet, 6), "王小明|||A123456789||教中字第1120001號");
  EXPECT_EQ(sheet.text(1, 13) + sheet.text(2, 14) + sheet.text(1, 15), "代碼：000000-機械科301");
  EXPECT_EQ(sheet.text(9, 1) + sheet.text(10, 1), "合計  2名");
}

TEST_F(GraduatesTest, PagesOfTheTwoFormats) {
  for (int seat = 3; seat <= 18; ++seat) student(senior, fmt::format("3100{:02}", seat), "學生");
  student(senior, "310019", "延修", {.st_neano = "235"});
  Workbook day = graduate_day_sheet(office, run, taken(GraduateOutput::day, run));
  keep(day, "grastu");
  const Sheet& sheet = day.sheet(1);
  // Seventeen students at two rows each fill rows 5 to 38. The second page starts on row 40 with
  // its own headings, which puts the 18th on row 44.
  EXPECT_EQ(sheet.text(44, 1), "310018");
  EXPECT_EQ(sheet.text(40, 7) + sheet.text(41, 2) + sheet.text(41, 5) + sheet.text(41, 8),
            "代碼：000000-本校115學年度機械科");
  EXPECT_EQ(sheet.text(46, 1) + sheet.text(47, 1), "合計 18名")
      << "the student on extended study is left out";
  for (const auto& [scores, credits] :
       {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    run.with_scores = scores, run.with_credits = credits;
    // The text before the bar is the page footer, where &P and &N stand for the page number and
    // the page count; 40 is the row of the break. It must be the same for all four templates.
    EXPECT_THAT(pages_as_written(graduate_day_sheet(office, run, taken(GraduateOutput::day, run))),
                ElementsAre("&C&9第 &P 頁，共 &N 頁|40"))
        << scores << credits;
  }
  run.with_scores = run.with_credits = false;

  Workbook continuing = graduate_continuing_sheet(office, run, taken(GraduateOutput::continuing, run));
  keep(continuing, "grastu_B");
  const Sheet& pages = continuing.sheet(1);
  // This format gives a student one row and a page ten of them. The 11th opens page 2 on row 22,
  // and nine students later the total falls on row 31. It says 19, because the student on extended
  // study counts here.
  EXPECT_EQ(pages.text(22, 1) + pages.text(19, 10), "310011第  2頁");
  EXPECT_EQ(row_text(pages, 6),
            "310001|王小明|1|A123456789|97/01/02|0|新生|112|教中字第1120001號|<115>本畢證字第000001號");
  EXPECT_EQ(row_text(pages, 7), "310002|林美|2|B223456789|96/12/31|1|轉學(插班)|99|府教字第0991234號|<115>");
  EXPECT_EQ(pages.text(31, 1) + pages.text(31, 2),
            "13010000"
            "0019名");
}

TEST_F(GraduatesTest, CompletersShowTheirFirstYearScoresWithoutThePhysicalOne) {
  // A3 is the score that must not appear: its column stays empty between 80 and 75.
  add(Stusco{.d_no = "310001", .d_clano = "A1", .d_scot1 = "B100"});
  add(Stusco{.d_no = "310001", .d_clano = "A2", .d_scot1 = " 80"});
  add(Stusco{.d_no = "310001", .d_clano = "A3", .d_scot1 = " 70"});
  add(Stusco{.d_no = "310001", .d_clano = "A5", .d_scot1 = " 75"});
  add(Stusco{.d_no = "310001", .d_clano = "A6", .d_scot1 = " 90"});
  student(senior, "310003", "聽生", {.st_entno1 = "聽障", .st_neano = "235"});
  student(senior, "310004", "退學");
  // Even with with_withdrawn set, the completers' sheet leaves this student out. That makes 17 of
  // the 18, and the last one, 310018, stands on row 41.
  memberships(store, Semester::second).where(&Scou::sc_stno, "310004").set(&Scou::sc_quit, Text("Y"));
  for (int seat = 5; seat <= 18; ++seat) student(senior, fmt::format("3100{:02}", seat), "學生");
  run.with_withdrawn = true;
  const Workbook book = completer_sheet(office, run, taken(GraduateOutput::completers, run));
  keep(book, "grastu_1");
  const Sheet& sheet = book.sheet(1);
  EXPECT_EQ(row_text(sheet, 5),
            "310001|1||97/01/02|001|112/08/01|B100| 80|| 75| 90|<115>本畢證字第000001號||5僑生");
  EXPECT_EQ(row_text(sheet, 6), "王小明|男||A123456789||教中字第1120001號");
  EXPECT_EQ(sheet.text(9, 1) + sheet.text(9, 5) + sheet.text(9, 14), "3100032352視障生");
  EXPECT_EQ(sheet.text(41, 1), "310018") << "the 17th, without the one who withdrew";
  EXPECT_EQ(sheet.text(37, 12) + sheet.text(38, 2) + sheet.text(38, 7),
            "代碼：000000-本校(實用技能班)115學年度");
  EXPECT_EQ(sheet.text(43, 1) + sheet.text(44, 1), "合計 17名");
}

TEST(Origins, ByTheContinuingSchemeAndOtherwiseTheStudentsDocument) {
  const auto origin = [](const char* change, const char* document) {
    const Origin found =
        origin_of({.st_indoc = "112/08/01教中字第1號", .st_neano = change, .st_neadoc = document});
    return fmt::format("{}{}|{}|{}", found.code, found.name, found.year, found.document);
  };
  // Without a change code the intake document is used, even though another one is given.
  EXPECT_EQ(origin("", "115/01/01教中字第9號"), "0新生|112|教中字第1號");
  EXPECT_EQ(origin("134", "100/02/03教中字第9號"), "2本校轉科|100|教中字第9號");
  // A change document holding just a date does not count, so the year and text come from the
  // intake document.
  EXPECT_EQ(origin("151", "115/01/01"), "4留級重讀|112|教中字第1號");
  EXPECT_EQ(origin("301", "115/01/01教中字第9號"), "5更正學籍|115|教中字第9號");
  // An unlisted code leaves code and name empty but still takes the change document. The blank
  // form on the next line counts as no document.
  EXPECT_EQ(origin("171", "115/01/01教中字第9號"), "|115|教中字第9號");
  EXPECT_EQ(origin("171", "  /  /  教中  字第            號"), "|112|教中字第1號");
}

}  // namespace
}  // namespace ostrel::testing
