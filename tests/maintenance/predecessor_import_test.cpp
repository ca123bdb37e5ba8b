/*
 * Runs import_predecessor() on small dBase tables and compares the rows that reach the database,
 * and the report text, with expected values. The fixture first sets up a database on SQLite or
 * PostgreSQL, then the office on top of it, and last writes the predecessor's tables into the
 * office's folder. A test may overwrite or damage one of those files before it calls import(), and
 * rows_of() then turns the stored rows into text for comparison. The tests share one set of source
 * rows, so a change to a row there can alter the expectations of several tests.
 */
#include "maintenance/predecessor_import.h"

#include "platform/files/replace.h"
#include "school/tables.h"
#include "tests/maintenance/predecessor_tables.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/test_database.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace predecessor;
using testing::FailsSaying;
using testing::OfficeTest;

// The file name comes from the row type's table name, so writing a table again replaces the
// earlier file, also when another type declares the same name. write_dbf() has to return an empty
// text here. A failed ASSERT leaves this helper but not the test that called it.
template <Declared Row>
void write(const std::filesystem::path& folder, std::vector<Row> rows) {
  ASSERT_EQ(write_dbf(std::move(rows), folder / (std::string(Row::table_name) + ".dbf")), "");
}

/// Two students of the changeover, one of them twice, and one of a later cohort.
void write_predecessor(const std::filesystem::path& folder) {
  write<Clclas>(folder, {{.clas_no = "30111", .clas_name = "機械一甲"},
                         {.clas_no = "30111", .clas_name = "重複一甲"},
                         {.clas_no = "30112", .clas_name = "  "}});
  write<Clcos>(folder,
               {{.cos_no = "30101", .cos_name = "國文"}, {.cos_no = "A0102", .cos_name = "英文"}, {}});
  const Clstdn first{.stdn_no = "210001",
                     .stdn_name = "王小明",
                     .sex = "1",
                     .birthday = "770315",
                     .pr_name = "王大明",
                     .rela_ship = "父子",
                     .pr_occup = "工",
                     .address = "台北市",
                     .id_no = "A123456789",
                     .tel = "02-1234",
                     .er_q = "001",
                     .er_docd = "930801",
                     .er_docu = "北市教字第1號",
                     .gd_ctna = "台北縣",
                     .gd_schna = "中和國中",
                     .clas_no = "30111",
                     .seat_no = "05"};
  write<Clstdn>(folder, {first,
                         {.stdn_no = "210001", .stdn_name = "重複", .clas_no = "30112"},
                         {.stdn_no = "410001", .stdn_name = "後來", .clas_no = "30111"},
                         {.stdn_no = "310002",
                          .stdn_name = "李小華",
                          .sex = "2",
                          .birthday = "781340",
                          .er_q = "101",
                          .gd_docd = "930620",
                          .gd_docu = "畢字第2號",
                          .clas_no = "30111",
                          .seat_no = "06"}});
  // The rows cover the cases one by one: plain scores beside an hour that is no number (X), a
  // repeat of the same course, zero hours, two Z01 rows that complete each other, and a student of
  // the later cohort.
  write<Clscore>(
      folder,
      {{.stdn_no = "210001",
        .cos_no = "30101",
        .hour11 = "3",
        .hour21 = "2",
        .hour12 = "X",
        .score11 = 85,
        .score21 = Number::parse("90.4").value(),
        .score12 = 70},
       {.stdn_no = "210001", .cos_no = "30101", .hour11 = "4", .score11 = 10},
       {.stdn_no = "210001", .cos_no = "A0102", .hour11 = "0", .score11 = 60},
       {.stdn_no = "210001", .cos_no = "Z01", .hour11 = "3", .score11 = 80},
       {.stdn_no = "210001", .cos_no = "Z01", .hour11 = "4", .hour12 = "3", .score11 = 60, .score12 = 75},
       {.stdn_no = "410001", .cos_no = "30101", .hour11 = "3", .score11 = 85}});
  write<Cltran>(folder, {{.stdn_no = "210001",
                          .yrsm = "931",
                          .mod_no = "402",
                          .mod_date = "930901",
                          .mod_docd = "930902",
                          .mod_docu = "文1",
                          .odata1 = "王明"},
                         {.stdn_no = "410001", .yrsm = "931", .mod_no = "402"}});
  // One row has no counts, one asks for 10 + 5 periods where a day has room for 13, and one has a
  // count that is no number.
  write<Cldlv>(folder, {{.stdn_no = "210001", .lv_date = "930901", .s_lv = "2", .p_lv = "1"},
                        {.stdn_no = "210001", .lv_date = "930801", .s_lv = "1"},
                        {.stdn_no = "310002", .lv_date = "930902"},
                        {.stdn_no = "310002", .lv_date = "930903", .s_lv = "10", .f_lv = "5"},
                        {.stdn_no = "310002", .lv_date = "930904", .s_lv = "1", .p_lv = "x"}});
  write<Cldbnp>(folder, {{.stdn_no = "210001",
                          .yrsm = "931",
                          .bnp_date = "930910",
                          .bnp_desc = "熱心服務",
                          .bnp_code = "1",
                          .bnp_qty2 = 2,
                          .bnp_qty3 = 1},
                         {.stdn_no = "310002", .yrsm = "931", .bnp_date = "930911", .bnp_code = "2"}});
  // The two rows differ in the last digit of gdsm, which sends the first to Dscou and the second
  // to its twin table.
  write<Clsbgrp>(folder, {{.stdn_no = "210001",
                           .gdsm = "11",
                           .clas_no = "30111",
                           .seat_no = "05",
                           .good1 = 1,
                           .n_lv = 3,
                           .base_sco = 80,
                           .tp1 = "01",
                           .tp2 = "02"},
                          {.stdn_no = "210001",
                           .gdsm = "12",
                           .clas_no = "30111",
                           .seat_no = "05",
                           .bad3 = 2,
                           .base_sco = 75,
                           .tp2 = "02"}});
  write<Clscort>(folder, {{.stdn_no = "210001",
                           .gdsm = "11",
                           .scored = 85,
                           .scoreg = 80,
                           .scorez = Number::parse("78.6").value()}});
  write<Cltp>(folder, {{.tp_no = "01", .tp_name = "熱心"}, {.tp_no = "02", .tp_name = "負責"}});
}

using Engine = testing::TestDatabase::Engine;

/// A base of its own, so that the database is there before the office opens it.
struct OnEngine : ::testing::WithParamInterface<Engine> {
  // The constructor runs before SetUp() can skip the test, so it needs an engine that can be
  // opened; SQLite stands in until then.
  testing::TestDatabase database{testing::TestDatabase::available(GetParam()) ? GetParam() : Engine::sqlite};
};

// C++ builds bases in the order listed here, so OnEngine has to stay first: the constructor below
// passes database.location() on to OfficeTest.
class PredecessorImportTest : public OnEngine, public OfficeTest {
 protected:
  PredecessorImportTest() : OfficeTest(testing::Data::empty, database.location()) {
    write_predecessor(source());
  }

  void SetUp() override {
    if (!testing::TestDatabase::available(GetParam())) GTEST_SKIP() << "needs scripts/with-postgres";
  }

  std::filesystem::path source() const { return folder.path(); }
  // An empty list runs the whole import; otherwise the texts pick programs, by number or by name.
  // The result is the report.
  std::string import(std::vector<std::string> programs = {}) {
    return import_predecessor(store, source(), programs);
  }

  // Joins the given fields of each stored row with bars. A bar is added once there is text before
  // it, so blank fields at the start of a row leave no trace: "", "", "a" gives "a" and not "||a".
  // Pass a field that is filled first, as the callers do with a number.
  template <Declared Row>
  std::vector<std::string> rows_of(auto... fields) {
    std::vector<std::string> rows;
    for (const Row& row : store.from<Row>().all()) {
      std::string joined;
      ((joined += (joined.empty() ? "" : "|") + row.*fields), ...);
      rows.push_back(joined);
    }
    return rows;
  }
};

TEST_P(PredecessorImportTest, TakesClassesCoursesAndStudentsOfTheChangeover) {
  const std::string report = import();
  // 30111 becomes 93301111, with 93 before it and 1 after it, and the two halves of the name
  // change places. The repeat of 30111 and the class with a blank name add nothing.
  EXPECT_THAT(rows_of<Class>(&Class::cl_no, &Class::cl_name), ElementsAre("93301111|一甲機械"));
  EXPECT_THAT(rows_of<Corse>(&Corse::cr_no, &Corse::cr_name), ElementsAre("30101|國文", "C0102|英文"));
  EXPECT_THAT(rows_of<Perdata>(&Perdata::p_no, &Perdata::p_name, &Perdata::p_pname, &Perdata::p_rela),
              ElementsAre("210001|王小明|王大明|父子", "310002|李小華||"));
  const auto people = store.from<Perdata>().all();
  EXPECT_EQ(people[0].p_birth, Date::roc(77, 3, 15));
  EXPECT_EQ(people[0].p_sex, 1);
  // The birthday 781340 has a month 13, so the date stays blank while the student is still taken;
  // the report names the value.
  EXPECT_TRUE(people[1].p_birth.blank());
  // The first digit of the number gives the entry year, 2 for 92 and 3 for 93, and 410001 falls
  // outside the changeover. A document is its date followed by its text, so 930801 and its number
  // make 93/08/01北市教字第1號. The school is built around fixed characters, which is why a student
  // without one still gets 立畢.
  EXPECT_THAT(rows_of<Studata>(&Studata::st_no, &Studata::st_year, &Studata::st_code, &Studata::st_neano,
                               &Studata::st_indoc, &Studata::st_gdoc1, &Studata::st_kbsch),
              ElementsAre("210001|92|001||93/08/01北市教字第1號||台北縣縣立中和國中畢",
                          "310002|93|001|101||93/06/20畢字第2號|立畢"));
  EXPECT_THAT(rows_of<Scou>(&Scou::sc_no, &Scou::sc_stno, &Scou::sc_clno),
              ElementsAre("93301111|210001|05", "93301111|310002|06"));
  const auto changes = store.from<Stue>().all();
  ASSERT_EQ(changes.size(), 1);
  // c_name holds the old name from odata1, while c_namen, c_idn and the birthday come from the
  // student's own row in clstdn.
  EXPECT_THAT(rows_of<Stue>(&Stue::c_no, &Stue::c_non, &Stue::c_eno, &Stue::c_eyear, &Stue::c_edoc,
                            &Stue::c_name, &Stue::c_namen, &Stue::c_idn),
              ElementsAre("210001|210001|402|931|93/09/02文1|王明|王小明|A123456789"));
  EXPECT_EQ(changes[0].c_edate, Date::roc(93, 9, 1));
  EXPECT_EQ(changes[0].c_bdaten, Date::roc(77, 3, 15));
  // The 4 counts the rows of clstdn, with the repeat and the later cohort among them. The 6 agrees
  // with two students in each of Perdata, Studata and Scou.
  EXPECT_THAT(report, HasSubstr("kyt_(studata&perdata)：讀入 4 筆，寫入 6 筆"));
  EXPECT_THAT(report, HasSubstr("clstdn 第 4 筆的 birthday「781340」不是日期"));
}

TEST_P(PredecessorImportTest, TakesScoresWithOneAggregateRowAndTwoDigitCredits) {
  import();
  // Hours 3 become 03/, with the second half left open. For 30101 the hour X drops its score of
  // 70, and for C0102 zero hours drop the 60. A1 draws on both Z01 rows: 03 from the first, then
  // 03 and 75 from the second, whose 4 and 60 do not replace what is there. Its 79 is the scorez
  // 78.6 of clscort, rounded, and not the 80 of Z01.
  EXPECT_THAT(rows_of<Stusco>(&Stusco::d_no, &Stusco::d_clano, &Stusco::d_wt1, &Stusco::d_wt2,
                              &Stusco::d_scou1, &Stusco::d_scou2, &Stusco::d_scol1),
              ElementsAre("210001|30101|03/|02/| 85| 90|", "210001|C0102|||||", "210001|A1|03/03|| 79|| 75",
                          "210001|A2||| 85||", "210001|A4||| 80||"));
}

TEST_P(PredecessorImportTest, ARowThatRepeatsTheKeyOfAnEarlierOneIsNamedWithTheOneKept) {
  // The fixture's clscort and cltp hold no repeats, so both files are written again before the
  // import.
  write<Clscort>(source(), {{.stdn_no = "210001", .gdsm = "11", .scored = 85},
                            {.stdn_no = "210001", .gdsm = "11", .scored = 60}});
  write<Cltp>(source(), {{.tp_no = "01", .tp_name = "熱心"},
                         {.tp_no = "02", .tp_name = "負責"},
                         {.tp_no = "01", .tp_name = "遲到"}});
  const std::string report = import();
  for (const char* dropped : {"clclas 第 2 筆的班級 30111 與第 1 筆相同，未轉入；保留第 1 筆",
                              "clstdn 第 2 筆的學號 210001 與第 1 筆相同，未轉入；保留第 1 筆",
                              "clscore 第 2 筆的學號 210001、課程 30101 與第 1 筆相同，未轉入；保留第 1 筆",
                              "clscort 第 2 筆的學號 210001、年級學期 11 與第 1 筆相同，未轉入；保留第 1 筆",
                              "cltp 第 3 筆的評語代碼 01 與第 1 筆相同，未轉入；保留第 1 筆"})
    EXPECT_THAT(report, HasSubstr(std::string("\n") + dropped)) << dropped;
  EXPECT_THAT(report, HasSubstr("以下資料未照原樣轉入：\nclclas 第 2 筆"));
  // The aggregate's second row fills in, and is no repeat.
  EXPECT_THAT(report, ::testing::Not(HasSubstr("課程 Z01")));
  EXPECT_THAT(rows_of<Dscou>(&Dscou::ds_dsco, &Dscou::ds_cmt), ElementsAre(" 85|熱心，負責"));
}

TEST_P(PredecessorImportTest, PlannedCreditsOfACourseThatHasThemAreRewritten) {
  // Just the first half of cr_wt1 changes, to the 3 hours of hour11: hour12 is X, so its 02 stays.
  // In cr_wt2 the first half is blank, and hour21 = 2 does not fill it.
  add(Corse{.cr_no = "30101", .cr_wt1 = "02/02", .cr_wt2 = "  /01"});
  import({"4"});
  EXPECT_THAT(rows_of<Corse>(&Corse::cr_wt1, &Corse::cr_wt2), ElementsAre("03/02|  /01"));
}

TEST_P(PredecessorImportTest, AbsencesFollowOneAnotherOverThePeriods) {
  const std::string report = import();
  const auto days = store.from<Absence>().all();
  // Five rows make three days: the row of 930801 and the one without counts leave none.
  ASSERT_EQ(days.size(), 3);
  EXPECT_EQ(days[0].ab_stno, "210001");
  EXPECT_EQ(days[0].ab_date, Date::roc(93, 9, 1));
  EXPECT_EQ(days[0].ab_clno, "30111");
  // Periods are filled from the first one on, kind after kind: s_lv 2 gives two AC, then p_lv 1
  // gives one AD.
  EXPECT_EQ(days[0].ab_seg1 + "," + days[0].ab_seg2 + "," + days[0].ab_seg3 + "," + days[0].ab_seg4,
            "AC,AC,AD,");
  // Ten AC fill periods 1 to A, and three of the five AE fill B, C and D. The last two have no
  // period left and go into the report.
  EXPECT_EQ(days[1].ab_segA + "," + days[1].ab_segB + "," + days[1].ab_segD, "AC,AE,AE");
  EXPECT_EQ(days[2].ab_seg1 + "," + days[2].ab_seg2, "AC,");
  EXPECT_THAT(report, HasSubstr("cldlv 310002 的缺課共 15 節，只轉入前 13 節"));
  EXPECT_THAT(report, HasSubstr("cldlv 第 5 筆的 p_lv「x」不是數字"));
}

TEST_P(PredecessorImportTest, RewardsAndConductRecords) {
  import();
  // The number 931001 is the 931 of yrsm followed by 001. The row of 310002 carries a code but no
  // quantities, and gives no record.
  EXPECT_THAT(rows_of<Awrec>(&Awrec::a_no, &Awrec::a_stno, &Awrec::a_name, &Awrec::a_clnano, &Awrec::a_clna,
                             &Awrec::a_beca, &Awrec::a_itema1, &Awrec::a_itema2, &Awrec::a_itema3),
              ElementsAre("931001|210001|王小明|30111|一甲機械|熱心服務||2|1"));
  EXPECT_EQ(store.from<Awrec>().all()[0].a_ddate, Date::roc(93, 9, 10));
  // gdsm 11 puts the row under 92301111: the year is 92, not the 93 of the class list, and the
  // last digit is the semester. The comment joins the texts that tp1 and tp2 name in cltp.
  EXPECT_THAT(rows_of<Dscou>(&Dscou::ds_no, &Dscou::ds_stno, &Dscou::ds_clno, &Dscou::ds_aw1, &Dscou::ds_abs1,
                             &Dscou::ds_bas, &Dscou::ds_dsco, &Dscou::ds_gp, &Dscou::ds_cmt),
              ElementsAre("92301111|210001|05| 1|  3|80| 85| 80|熱心，負責"));
  // The second semester is kept in a twin table of the same shape, so it needs a query with the
  // twin's schema; store.from<Dscou>() does not show this row.
  const auto second = Query<Dscou>(store, twin_schema<Dscou>()).all();
  ASSERT_EQ(second.size(), 1);
  EXPECT_EQ(second[0].ds_no, "92301112");
  EXPECT_EQ(second[0].ds_pu3 + "|" + second[0].ds_aw1 + "|" + second[0].ds_cmt, " 2||負責");
}

// The import has to replace what an earlier run wrote. Rows that were added again, or credits
// worked out from the first run's result, would show up as a difference here.
TEST_P(PredecessorImportTest, ASecondRunGivesTheSameRows) {
  import();
  const auto scores = rows_of<Stusco>(&Stusco::d_no, &Stusco::d_clano, &Stusco::d_wt1, &Stusco::d_scou1);
  const auto courses = rows_of<Corse>(&Corse::cr_no, &Corse::cr_wt1);
  const auto days = rows_of<Absence>(&Absence::ab_stno, &Absence::ab_seg1, &Absence::ab_segD);
  const auto people = rows_of<Perdata>(&Perdata::p_no, &Perdata::p_name);
  import();
  EXPECT_EQ(rows_of<Stusco>(&Stusco::d_no, &Stusco::d_clano, &Stusco::d_wt1, &Stusco::d_scou1), scores);
  EXPECT_EQ(rows_of<Corse>(&Corse::cr_no, &Corse::cr_wt1), courses);
  EXPECT_EQ(rows_of<Absence>(&Absence::ab_stno, &Absence::ab_seg1, &Absence::ab_segD), days);
  EXPECT_EQ(rows_of<Perdata>(&Perdata::p_no, &Perdata::p_name), people);
  EXPECT_EQ(store.from<Dscou>().count(), 1);
}

TEST_P(PredecessorImportTest, AMissingTableOrFieldStopsTheRunWithNothingChanged) {
  add(Class{.cl_no = "15301111"});
  std::filesystem::remove(source() / "cldlv.dbf");
  EXPECT_THAT([&] { import(); }, FailsSaying("cldlv"));
  EXPECT_THAT(rows_of<Class>(&Class::cl_no), ElementsAre("15301111"));
  // cldlv is still missing, but these two programs do not need it. The class that was there before
  // goes, because the class program replaces the table's contents.
  EXPECT_NO_THROW(import({"kyt_(class)5", "2"}));
  EXPECT_THAT(rows_of<Class>(&Class::cl_no), ElementsAre("93301111"));

  // Same table name as Clstdn, so this overwrites the complete clstdn.dbf with one that lacks a
  // field.
  write<ClstdnWithoutSeat>(source(), {{.stdn_no = "210001"}});
  EXPECT_THAT([&] { import({"3"}); }, FailsSaying("clstdn 缺少欄位 seat_no"));
  EXPECT_TRUE(store.from<Perdata>().all().empty());
  EXPECT_THAT([&] { import({"kyt_(nothing)"}); }, FailsSaying("kyt_(nothing)"));
}

TEST_P(PredecessorImportTest, RowsMarkedDeletedAreNotSeen) {
  const auto file = source() / "clcos.dbf";
  std::string bytes = read_file(file);
  const DbfHeader header = DbfHeader::read(bytes, std::ssize(bytes), "clcos");
  // Rows count from 1 here: the mark goes on 30101, the first row. Setting this byte leaves the
  // file's length and record count as they were.
  bytes[header.start_of(1)] = DbfHeader::deleted_mark;
  replace_file(file, bytes);
  import({"2"});
  // With program 2 on its own the course keeps A0102, where the full run gives C0102.
  EXPECT_THAT(rows_of<Corse>(&Corse::cr_no), ElementsAre("A0102"));
}

TEST_P(PredecessorImportTest, BytesThatAreNoCharacterAreNamedAndATableThatBeliesItsHeadIsRefused) {
  const auto patch = [&](const char* table, auto change) {
    const auto file = source() / (std::string(table) + ".dbf");
    std::string bytes = read_file(file);
    change(bytes);
    replace_file(file, bytes);
  };
  // The character takes two bytes in Big5, and each of the two bad bytes turns into its own
  // question mark. find() meets it first in the first row, which is why the report names row 1.
  patch("clstdn", [](std::string& bytes) { bytes.replace(bytes.find(big5::encode("小")), 2, "\xFF\xFF"); });
  const std::string report = import();
  EXPECT_THAT(
      report,
      HasSubstr("以下資料未照原樣轉入：\nclclas 第 2 筆的班級 30111 與第 1 筆相同，未轉入；保留第 1 筆\n"
                "clstdn 第 1 筆的 stdn_name「王??明」有不是 Big5 的字碼，以「?」轉入"));
  EXPECT_EQ(store.from<Perdata>().all().at(0).p_name, "王??明");

  // Taken after an import that went through, so that the refused runs below can be shown to leave
  // these rows alone.
  const auto courses = rows_of<Corse>(&Corse::cr_no);
  // In a dBase header the record count starts at byte 4 with its lowest byte, so this claims 2
  // rows.
  patch("clcos", [](std::string& bytes) { bytes[4] = 2; });  // the file holds three
  EXPECT_THAT([&] { import({"2"}); }, FailsSaying("舊系統的資料表 clcos 的檔頭記載 2 筆，檔案卻有 3 筆資料"));
  // Now the header claims more rows than the file has, which fails as an unreadable table instead
  // of a wrong count.
  patch("clcos", [](std::string& bytes) { bytes[4] = 4; });
  EXPECT_THAT([&] { import({"2"}); }, FailsSaying("無法讀取舊系統的資料表 clcos"));
  // A dBase field descriptor has 11 bytes for the name and then one for the type, so name + 11 is
  // the type; M marks a memo field.
  patch("cltp", [](std::string& bytes) { bytes[bytes.find("TP_NAME") + 11] = 'M'; });
  EXPECT_THAT([&] { import({"8"}); },
              FailsSaying("舊系統的資料表 cltp 的欄位 tp_name 型態不符：是備忘欄位(M)"));
  EXPECT_EQ(rows_of<Corse>(&Corse::cr_no), courses);
  EXPECT_EQ(store.from<Dscou>().count(), 1);
}

TEST_P(PredecessorImportTest, AProgramThatFailsLeavesEveryTableAsItWas) {
  add(Class{.cl_no = "15301111"});
  {
    // A second Store on the same database plays another PC. Its hold ends with this block, so that
    // the next import meets the broken table and not the hold.
    Store other_pc(database.location(), catalog());
    const Hold in_use = other_pc.hold("stusco", Access::shared);
    EXPECT_THAT([&] { import(); }, FailsSaying("stusco"));
  }
  // The failure in awrec has to undo the whole run: the old class is back and no student is left,
  // although other programs write those tables.
  break_writes_to("awrec");
  EXPECT_THAT([&] { import(); }, FailsSaying("kyt_(awrec)"));
  EXPECT_THAT(rows_of<Class>(&Class::cl_no), ElementsAre("15301111"));
  EXPECT_TRUE(store.from<Perdata>().all().empty());
}

// The names go by position, so the order of the values and the lambda have to change together.
INSTANTIATE_TEST_SUITE_P(, PredecessorImportTest, ::testing::Values(Engine::sqlite, Engine::postgres),
                         [](const auto& each) { return each.index == 0 ? "sqlite" : "postgres"; });

}  // namespace
}  // namespace ostrel::maintenance
