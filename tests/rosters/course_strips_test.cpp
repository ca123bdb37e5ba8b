#include "rosters/course_strips.h"

#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class CourseStripsTest : public RostersTest {
 protected:
  const Class& opening(const Class& each, std::initializer_list<std::pair<const char*, const char*>> courses,
                       const Text& mark = {}) {
    for (const auto& [code, name] : courses)
      add(Scotab{.ta_no = each.cl_no, .ta_clno = code, .ta_clna = name, .ta_mark = mark});
    return each;
  }

  /// Takes the course with a seat each, from 01 on and 100 after 99, every one a boy with personal data.
  void takers(const Class& each, const Text& course, int count, const Class& home) {
    for (int seat = 1; seat <= count; ++seat) {
      const std::string number = fmt::format("6{:05}", seat);
      add(Sltcor{.cl_no = each.cl_no,
                 .cr_no = course,
                 .sc_stno = number,
                 .ocl_no = home.cl_no,
                 .sc_clno = fmt::format("{:02}", seat)});
      add(Perdata{.p_no = number, .p_name = "學生", .p_sex = sex_code::male});
    }
  }

  Workbook print(CoursePrintout printout, const Text& course_mark = {}) {
    return course_name_strips(office, {&mech, 1}, course_mark, printout, "*");
  }

  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
  const Class mech_b = add(Class{.cl_no = "15301211", .cl_name = "機械一乙"});
};

TEST_F(CourseStripsTest, EachPrintoutWritesItsHeadingsColumnsAndTotalsLine) {
  opening(mech, {{"C0001", "國文  "}});
  add(Sltcor{
      .cl_no = mech.cl_no, .cr_no = "C0001", .sc_stno = "510002", .ocl_no = mech.cl_no, .sc_clno = "02"});
  add(Sltcor{
      .cl_no = mech.cl_no, .cr_no = "C0001", .sc_stno = "510001", .ocl_no = mech.cl_no, .sc_clno = "01"});
  add(Sltcor{
      .cl_no = mech.cl_no, .cr_no = "C0001", .sc_stno = "510003", .ocl_no = mech.cl_no, .sc_clno = "03"});
  add(Perdata{.p_no = "510001", .p_name = "王小明", .p_sex = sex_code::male});
  add(Perdata{.p_no = "510002", .p_name = "林美", .p_sex = sex_code::female});

  struct Case {
    CoursePrintout printout;
    const char* name;
    std::vector<std::string> headings;  ///< A1, A2 and I2
    int first_row;
    std::vector<std::string> rows;
    int totals_row;
    const char* totals;
  };
  const std::string term = "一佰十五學年度第一學期", unknown = R"(??--??)";
  const Case cases[]{
      {CoursePrintout::simple_strips,
       "scoxlst_s",
       {term, "班級：機械一甲<國文>", ""},
       5,
       {"機械一甲|01| 王小明", "機械一甲|02|*林美", "機械一甲|03|" + unknown},
       60,
       "合計人數： 2 男： 1 女： 1"},
      {CoursePrintout::full_strips,
       "scoxlst1_s",
       {term, "班級：機械一甲<國文>", ""},
       5,
       {"機械一甲|510001|01| 王小明", "機械一甲|510002|02|*林美", "機械一甲|510003|03|" + unknown},
       60,
       "合計人數： 2 男： 1 女： 1"},
      {CoursePrintout::attendance,
       "empabs8_s",
       {term + "  點名條", "班級：機械一甲<國文>", ""},
       6,
       {"機械一甲|01|510001| 王小明", "機械一甲|02|510002|*林美", "機械一甲|03|510003|" + unknown},
       56,
       "合計人數：  3 男：  1 女：  1"},
      {CoursePrintout::score_sheet,
       "empsco_as",
       {term + "  教師成績評量表", "班級：機械一甲", "科目：國文"},
       6,
       {"機械一甲|510001|01| 王小明", "機械一甲|510002|02|*林美", "機械一甲|510003|03|" + unknown},
       66,
       "合計人數：  3 男：  1 女：  1"}};
  for (const Case& expected : cases) {
    const Workbook book = print(expected.printout);
    const Sheet& sheet = book.sheet(1);
    EXPECT_EQ(sheet.name(), "1");
    EXPECT_THAT(
        (std::vector<std::string>{sheet.text("A1").str(), sheet.text("A2").str(), sheet.text("I2").str()}),
        ElementsAreArray(expected.headings))
        << expected.name;
    std::vector<std::string> rows;
    for (int row = expected.first_row; row < expected.first_row + 4; ++row)
      rows.push_back(row_text(sheet, row));
    EXPECT_THAT(rows, ElementsAre(expected.rows[0], expected.rows[1], expected.rows[2], "")) << expected.name;
    EXPECT_EQ(sheet.text(expected.totals_row, 1), expected.totals) << expected.name;
    keep(book, expected.name);
  }
}

TEST_F(CourseStripsTest, TheAttendanceAndScoreSheetsNameTheCoursesTeachersWhereItHasThem) {
  add(Scotab{.ta_no = mech.cl_no, .ta_clno = "C0001", .ta_clna = "國文", .ta_sr_na = "李大同"});
  add(Scotab{.ta_no = mech.cl_no, .ta_clno = "C0002", .ta_clna = "英文"});
  for (const CoursePrintout printout : {CoursePrintout::attendance, CoursePrintout::score_sheet}) {
    const Workbook book = print(printout);
    EXPECT_THAT(row_text(book.sheet(1), 2), ::testing::HasSubstr("|任課教師：李大同 師"));
    EXPECT_THAT(row_text(book.sheet(2), 2), ::testing::HasSubstr("|任課教師：＿＿＿＿＿＿＿＿"))
        << "the form's line for a name by hand";
    keep(book, "teachers");
  }
}

TEST_F(CourseStripsTest, EveryCourseOfEveryClassHasTheNextSheetAndACourseMarkNarrowsThem) {
  opening(mech, {{"C0001", "國文"}, {"C0003", "數學"}}, "Y");
  opening(mech, {{"C0002", "英文"}});
  opening(mech_b, {{"C0001", "國文"}, {"C0004", "物理"}});
  const Class mech_c = opening(add(Class{.cl_no = "15301311", .cl_name = "機械一丙"}), {{"C0005", "化學"}});
  const std::vector<Class> classes{mech, mech_b, mech_c};

  const auto lines = [&](const Text& mark) {
    const Workbook book = course_name_strips(office, classes, mark, CoursePrintout::simple_strips, "*");
    std::vector<std::string> named;
    for (const std::string& name : book.sheet_names())
      named.push_back(name + " " + book.sheet(name).text("A2").str());
    return named;
  };
  EXPECT_THAT(lines(" "),
              ElementsAre("1 班級：機械一甲<國文>", "2 班級：機械一甲<英文>", "3 班級：機械一甲<數學>",
                          "4 班級：機械一乙<國文>", "5 班級：機械一乙<物理>", "6 班級：機械一丙<化學>"));
  EXPECT_THAT(lines("Y"), ElementsAre("1 班級：機械一甲<國文>", "2 班級：機械一甲<數學>"));
  // A course without takers still has its headings and a totals line of zeros.
  EXPECT_EQ(course_name_strips(office, classes, "Y", CoursePrintout::attendance, "*").sheet(2).text(56, 1),
            "合計人數：  0 男：  0 女：  0");
}

TEST_F(CourseStripsTest, AnElectiveGroupNamesEachTakersHomeClassInCourseSeatOrder) {
  const Class group = opening(add(Class{.cl_no = "15301A11", .cl_name = "機械選A"}), {{"C0009", "專題"}});
  const auto take = [&](const char* number, const ClassCode& home, const char* seat) {
    add(Sltcor{.cl_no = group.cl_no, .cr_no = "C0009", .sc_stno = number, .ocl_no = home, .sc_clno = seat});
  };
  take("510001", mech.cl_no, "02");
  take("510101", mech_b.cl_no, "01");
  take("510201", ClassCode("14301111"), "03");
  const Workbook book = course_name_strips(office, {&group, 1}, {}, CoursePrintout::full_strips, "*");
  EXPECT_EQ(book.sheet(1).text("A2"), "班級：機械選A <專題>");
  EXPECT_THAT(
      (std::vector{row_text(book.sheet(1), 5), row_text(book.sheet(1), 6), row_text(book.sheet(1), 7)}),
      ElementsAre(R"(機械一乙|510101|01|??--??)", R"(機械一甲|510001|02|??--??)",
                  R"(14301111|510201|03|??--??)"));
}

TEST_F(CourseStripsTest, ALongerListHasItsTotalsRightBelowIt) {
  struct Case {
    CoursePrintout printout;
    int takers;
    int last_row;
    int totals_row;
    const char* totals;
  };
  const Case cases[]{{CoursePrintout::simple_strips, 55, 59, 60, "合計人數：55 男：55 女： 0"},
                     {CoursePrintout::simple_strips, 56, 60, 61, "合計人數：56 男：56 女： 0"},
                     {CoursePrintout::full_strips, 120, 124, 125, "合計人數：120 男：120 女： 0"},
                     {CoursePrintout::attendance, 50, 55, 56, "合計人數： 50 男： 50 女：  0"},
                     {CoursePrintout::attendance, 52, 57, 58, "合計人數： 52 男： 52 女：  0"},
                     {CoursePrintout::score_sheet, 58, 63, 66, "合計人數： 58 男： 58 女：  0"},
                     {CoursePrintout::score_sheet, 62, 67, 68, "合計人數： 62 男： 62 女：  0"}};
  for (int course = 0; const Case& expected : cases) {
    const std::string code = fmt::format("C{:04}", ++course);
    store.from<Scotab>().remove();
    opening(mech, {{code.c_str(), "國文"}});
    takers(mech, code, expected.takers, mech);
    const Workbook book = print(expected.printout);
    const Sheet& sheet = book.sheet(1);
    const std::string last_seat = fmt::format("{:02}", expected.takers);
    EXPECT_THAT(row_text(sheet, expected.last_row), ::testing::HasSubstr("|" + last_seat + "|"))
        << expected.takers;
    EXPECT_EQ(sheet.text(expected.totals_row, 1), expected.totals) << expected.takers;
    if (expected.takers == 62) keep(book, "empsco_as");
    for (const int row : {56, 60, 66})
      if (row != expected.totals_row && row > expected.last_row) {
        EXPECT_TRUE(sheet.text(row, 1).blank()) << row;
      }
    store.from<Sltcor>().remove();
    store.from<Perdata>().remove();
  }
}

}  // namespace
}  // namespace ostrel::testing
