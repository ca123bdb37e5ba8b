/*
 * Builds the rows of the pprvtmp work table from registry and score records, then prints them on
 * both papers. A row has room for 32 courses, so a student with more gets a further row, and each
 * row becomes a page. A print with recount set rebuilds the table and leaves it behind; a later
 * print without it reads the same table again, which lets the tests compare the two papers over
 * equal data.
 */
#include "certificates/prove1.h"

#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace certificates;

class Prove1Test : public OfficeTest {
 protected:
  Prove1Test() {
    office.settings.set_all({setting::s_ttlno.as(Text("123456")), setting::s_dir.as(3)});
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    // The two codes differ in their last digit alone, the semester, so a lookup has to choose
    // between two fitting classes.
    add(Class{.cl_no = "15301311", .cl_name = "機械三1"});
    add(Class{.cl_no = "15301312", .cl_name = "機械三2"});
    add(Studata{.st_no = student,
                .st_year = "13",
                .st_dept = "301",
                .st_grade = "3",
                .st_class = "1",
                .st_clno = "07",
                .st_ordl1 = " 5",
                .st_numu1 = "40",
                .st_numl1 = "39",
                .st_yr1 = "13"});
    add(Perdata{.p_no = student, .p_name = "王小明", .p_sex = 2});
  }

  // The codes run from 40001 upwards, so course n has code 40000 + n and a code found in a row
  // tells its place in the list.
  void courses(int count) {
    for (int number = 1; number <= count; ++number)
      add(Stusco{.d_no = student, .d_clano = Text(fmt::format("4{:04}", number)), .d_wt1 = "02/02"});
  }

  std::vector<WorkRow> built(bool without_date = false) {
    return build_pprvtmp(office, {.number = student}, without_date);
  }

  const Text student = "13001";
};

TEST_F(Prove1Test, ACourseALineAndTheAggregatesByGrade) {
  // Credits from the second half, a locked year score, a locked 100 that has only three bytes.
  add(Stusco{.d_no = student,
             .d_clano = "30101",
             .d_wt1 = "  /03",
             .d_wt2 = "02/02",
             .d_scou2 = "B100",
             .d_scol1 = " 80",
             .d_scol2 = " 65",
             .d_scot1 = "B75",
             .d_scot2 = " 66",
             .d_grasco = " 72"});
  add(Stusco{.d_no = student, .d_clano = "30102"});
  add(Stusco{.d_no = student,
             .d_clano = "A1",
             .d_scou1 = " 70",
             .d_scol1 = " 71",
             .d_scot1 = " 72",
             .d_scot2 = " 74",
             .d_grasco = " 73"});
  add(Stusco{.d_no = student, .d_clano = "A7", .d_scot1 = "1", .d_scot2 = "3", .d_scot3 = "4"});
  const std::vector<WorkRow> rows = built();
  ASSERT_EQ(rows.size(), 1U);
  const WorkRow& row = rows[0];
  // The text is 41 characters: the code, then for each of three grades two of credits and three
  // scores of three, then the overall score. For the first grade that is 03, blank, 80 and B75;
  // for the second 02, 100, 65 and 66; the third is eleven blanks. B75 keeps its letter, while
  // B100 gives it up to fit.
  EXPECT_EQ(row.padded("cr_data01"), "3010103    80B7502100 65 66            72");
  EXPECT_EQ(row.padded("cr_data02"), "30102" + std::string(36, ' '));
  EXPECT_TRUE(row.text("cr_data03").blank());
  // An aggregate gives its first semester, second semester and year scores in three characters
  // apiece, so a lone year score stands after six blanks.
  EXPECT_EQ(row.padded("a11"), " 70 71 72");
  EXPECT_EQ(row.padded("a12"), "       74");
  EXPECT_TRUE(row.text("a13").blank());
  EXPECT_EQ(row.text("g1"), " 73");
  // The A7 scores are codes: 1 and 3 have a wording, and 4 leaves the field blank.
  EXPECT_EQ(row.text("a71"), "升級");
  EXPECT_EQ(row.text("a72"), "留級");
  EXPECT_TRUE(row.text("a73").blank());
  // The first semester's class comes first, whatever the term.
  EXPECT_EQ(row.text("cl_name"), "機械三1");
  EXPECT_EQ(row.text("st_numl1"), "39");
  EXPECT_EQ(row.text("st_ordl1"), " 5");
  EXPECT_EQ(row.text("st_yr1"), "113");
  EXPECT_EQ(row.text("p_sex"), "女");
}

TEST_F(Prove1Test, TheThirtyThirdCourseOpensARowThatRepeatsTheStudent) {
  // 40 courses fill the first row's 32 places and 8 of the next.
  courses(40);
  add(Stusco{.d_no = student, .d_clano = "A1", .d_scou1 = " 70"});
  for (const bool without_date : {false, true}) {
    const std::vector<WorkRow> rows = built(without_date);
    ASSERT_EQ(rows.size(), 2U);
    const WorkRow &first = rows[0], &next = rows[1];
    EXPECT_EQ(first.text("cr_data32").left(5), "40032");
    EXPECT_EQ(next.text("cr_data01").left(5), "40033");
    EXPECT_EQ(next.text("cr_data08").left(5), "40040");
    EXPECT_TRUE(next.text("cr_data09").blank());
    // The aggregates follow the courses into the row being filled.
    EXPECT_TRUE(first.text("a11").blank());
    EXPECT_EQ(next.padded("a11"), " 70      ");
    for (const char* field : {"st_no", "p_name", "p_sex", "st_yr1", "cl_name", "sc_clno", "dp_name", "cor"})
      EXPECT_EQ(next.text(field), first.text(field)) << field;
    EXPECT_EQ(next.text("schnum"), "123456");
    // without_date blanks schnum only in the first row, while year goes from both.
    EXPECT_EQ(first.text("schnum").blank(), without_date);
    EXPECT_EQ(first.text("year").blank(), without_date);
    EXPECT_EQ(next.text("year").blank(), without_date);
  }
}

TEST_F(Prove1Test, ACertificateOverOnePageCarriesTheStudentOnAndClosesOnceOnItsLastPage) {
  store.from<Perdata>().where(&Perdata::p_no, student).set(&Perdata::p_add, Text("臺中市北區三民路三段一號"));
  courses(40);
  add(Corse{.cr_no = "40001", .cr_name = "國文"});
  add(Corse{.cr_no = "40033", .cr_name = "機件原理"});
  add(Stusco{.d_no = student, .d_clano = "A1", .d_scou1 = " 70"});
  add(Studata{.st_no = "13002", .st_year = "13", .st_dept = "301", .st_grade = "3", .st_class = "2"});
  add(Perdata{.p_no = "13002", .p_name = "李小華"});
  add(Stusco{.d_no = "13002", .d_clano = "40001", .d_wt1 = "02/02"});
  // Table order keeps both rows of 13001 ahead of 13002, and the page numbers read below depend on
  // it.
  const PrintRange in_number_order{.class_order = false};
  print_prove1(office,
               {.choice = {.entry_year = "13"}, .recount = true, .range = in_number_order, .t_word = "青成"});
  // No choice and no recount: this run prints the rows that the run above left in the table.
  print_prove1(office, {.range = in_number_order, .t_word = "青成", .continuous = true});
  using ::testing::Contains;
  using ::testing::Not;
  for (const auto& [printout, destination] : clerk.printouts) {
    ASSERT_EQ(printout.page_count(), 3);
    const std::vector<std::string> first = printout.texts(1), last = printout.texts(2),
                                   other = printout.texts(3);
    EXPECT_THAT(first, Contains("第 1 頁／共 2 頁"));
    EXPECT_THAT(last, Contains("第 2 頁／共 2 頁（續）"));
    EXPECT_THAT(other, Not(Contains(::testing::HasSubstr("頁／共"))));
    // Contains compares whole texts, so 70 must be printed as a text of its own; it is the score
    // from A1, which only the student's last row holds.
    for (const std::string text : {"總成績", "校長：", "70"}) {
      EXPECT_THAT(first, Not(Contains(text))) << text;
      EXPECT_THAT(last, Contains(text)) << text;
    }
    EXPECT_THAT(other, Contains("校長："));
    // The later page heads with the whole student and the certificate's number, as the first does.
    for (const std::string text : {"王小明", "臺中市北區三民路三段一號", "（）青成證字第號", "5/39"})
      EXPECT_THAT(last, Contains(text)) << text;
    EXPECT_THAT(last, Contains("機件原理")) << "the later page lists its own courses";
    EXPECT_THAT(last, Not(Contains("國文")));
    EXPECT_TRUE(printout.page(2).unknown_names.empty());
  }
}

TEST_F(Prove1Test, TitlesWithoutAKindOrOfScoresAreBlank) {
  EXPECT_EQ(hour_title(Kind::blank).padded(6), "      ");
  EXPECT_EQ(hour_title1(Kind::scores).padded(6), "      ");
  EXPECT_EQ(hour_title(Kind::scores).padded(6), "成　績");
  EXPECT_EQ(hour_title1(Kind::study).padded(6), "修　業");
}

TEST_F(Prove1Test, TheWorkTableIsReadBackAndPrintedOnEitherPaper) {
  courses(33);
  print_prove1(office, {.choice = {.number = student}, .recount = true});
  // Another DBF reader opens the file, with strict decoding so that a byte outside cp950 raises an
  // error. 33 courses make two rows, and the second begins with 40033.
  write_bytes(office.app_root / "check.py", R"(
import dbfread
table = dbfread.DBF('data/pprvtmp.dbf', encoding='cp950', char_decode_errors='strict', lowernames=True)
assert len(table.field_names) == 114, len(table.field_names)
rows = list(table)
assert len(rows) == 2 and rows[1]['p_name'] == '王小明' and rows[1]['cr_data01'].startswith('40033'), rows
)");
  // A failed assertion makes the script exit non-zero; so does a missing interpreter or dbfread,
  // so the test needs both installed.
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);
  print_prove1(office, {.continuous = true});
  ASSERT_EQ(clerk.printouts.size(), 2U);
  EXPECT_NEAR(clerk.printouts[0].first.layout().paper_width, 257, 0.01);
  // 228.6 mm is nine inches.
  EXPECT_NEAR(clerk.printouts[1].first.layout().paper_width, 228.6, 0.01);
  for (const auto& [printout, destination] : clerk.printouts) {
    EXPECT_EQ(printout.row_count(), 2);
    EXPECT_TRUE(printout.page(1).unknown_names.empty())
        << fmt::format("{}", fmt::join(printout.page(1).unknown_names, " "));
  }
}

}  // namespace
}  // namespace ostrel::testing
