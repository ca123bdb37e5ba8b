/*
 * Checks the ranking, award and overview reports by reading cells back from the workbooks they
 * hand to the clerk. `enrol` and `rank_by` write into the class added last, so the order of calls
 * decides who sits where. `record` needs no membership, which lets a student have scores without a
 * seat, or a seat without scores. `cells` cuts a sheet down to the columns under test.
 */
#include "reports/department_ranking.h"
#include "reports/progress_award.h"
#include "reports/score_overview.h"
#include "reports/study_semesters.h"
#include "reports/subject_ranking.h"
#include "reports/top_graduates.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace reports;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RankingsTest : public OfficeTest {
 protected:
  void add_class(const char* code, const char* name) {
    classes.push_back(add(Class{.cl_no = code, .cl_name = name}));
  }

  /// Into the class that was added last.
  void enrol(const Text& student, int seat, int sex = 1, const char* quit = "") {
    add(Scou{
        .sc_no = classes.back().cl_no, .sc_stno = student, .sc_clno = seat_number(seat), .sc_quit = quit});
    add(Perdata{.p_no = student, .p_name = "生" + student, .p_sex = sex});
  }

  /// From the first semester on, with two credits each.
  Stusco record(const Text& student, const Text& course, std::initializer_list<const char*> scores) {
    // Scores fill the semesters in study order, so the list must not be longer than
    // study_semesters. A blank score still brings its two credits, on which the averages below
    // depend; aggregates such as A1 get none.
    Stusco row{.d_no = student, .d_clano = course};
    for (auto each = study_semesters.begin(); const char* score : scores) {
      row.score(each->grade, each->semester) = score;
      if (!is_aggregate(course)) row.credit_text(each->grade).set_half(each->semester, "02");
      ++each;
    }
    return add(row);
  }

  void rank_by(const Text& course, int category) {
    add(Crtable{
        .cl_no = classes.back().cl_no, .cr_no = course, .cr_name = "課" + course, .cr_kind1 = category});
  }

  static Texts cells(const Sheet& sheet, int first_row, std::initializer_list<int> columns) {
    Texts lines;
    for (int row = first_row; row <= sheet.last_row(); ++row) {
      std::vector<Text> line;
      for (const int column : columns) line.push_back(sheet.text(row, column));
      lines.push_back(fmt::format("{}", fmt::join(line, "|")));
    }
    return lines;
  }

  std::vector<Class> classes;
};

TEST_F(RankingsTest, SubjectsRankBySumAndMembersByMeanRank) {
  add_class("15301311", "機械三甲");
  for (int member = 1; member <= 4; ++member) enrol(std::to_string(member), 5 - member);
  for (const auto& [course, category] :
       {std::pair{"30101", 4}, {"30102", 4}, {"A1", 0}, {"ZZZ01", 1}, {"ZZZ02", 1}})
    rank_by(course, category);
  record("2", "30101", {"90"});
  record("2", "ZZZ01", {"80", "80", "10"});
  record("2", "ZZZ02", {"70", "71"});
  record("3", "30102", {"65", ""});
  record("3", "ZZZ01", {"90", "70"});
  record("3", "A1", {"81"});
  Stusco retaken = record("4", "ZZZ01", {"40", "59"});
  // These scores replace the first ones even when lower: 55 and 45 give the 50 on the sheet, where
  // 40 and 59 would give 49.5.
  store.update(retaken, [](Stusco& row) { row.d_scoub1 = "55", row.d_scolb1 = "45"; });

  // Only two semesters count, so the 10 is ignored. A blank with credits counts as zero: 65 / 2 =
  // 32.5. A1 is divided by the semesters asked for, though it has one score: 81 / 2 = 40.5.
  print_subject_ranking(office, classes, {.semesters = 2, .places = 2});

  const Workbook dump = read_workbook(office.app_root / "ordnum.xlsx");
  EXPECT_EQ(row_text(dump.sheet(), 1),
            "班級代碼|班級名稱|科目代碼|科目名稱|種類|學號|座號|姓名|學期數|學分數|成績|人數|名次|序");
  EXPECT_THAT(cells(dump.sheet(), 2, {6, 3, 5, 9, 10, 11, 12, 13, 14}),
              ElementsAre("2|30101|專|1|2|90|1|1|1", "2|ZZZ01|國|2|4|80|3|1|1", "2|ZZZ02|國|2|4|70.5|1|1|1",
                          "3|30102|專|2|4|32.5|1|1|2", "3|A1||2|0|40.5|1|1|2", "3|ZZZ01|國|2|4|80|3|1|2"));
  const Workbook book = clerk.workbook();
  EXPECT_EQ(book.sheet("機械三甲").text("A1"), "機械三甲成績排名");
  // 國文 adds both courses of category 1: 80 + 70.5 = 150.5. Member 4 is third in ZZZ01 and outside
  // the dump's two places, yet has a row here; member 1 has no scores and gets none.
  EXPECT_THAT(cells(book.sheet(), 2, {1, 2, 4, 10, 11, 24}),
              ElementsAre("學號|座號|國文|課30101|課30102|智育", "2|03|150.5|90||", "3|02|80||32.5|40.5",
                          "4|01|50|||"));
  EXPECT_THAT(clerk.heard(), IsEmpty());
}

TEST_F(RankingsTest, AThirteenthSpecialisedCourseStaysOffTheSheet) {
  for (const char* code : {"15301311", "15301321"}) {
    add_class(code, "機械三");
    enrol(code, 1);
    for (int course = 30110; course <= 30122; ++course)
      rank_by(record(code, std::to_string(course), {"70"}).d_clano, 4);
  }
  print_subject_ranking(office, classes, {});
  // Column 21 is the last of twelve for category 4, so 30122 is dropped here, with one warning for
  // both classes. The dump keeps it: 13 courses in two classes make 26 rows.
  EXPECT_THAT(cells(clerk.workbook().sheet(1), 2, {21, 22}), ElementsAre("課30121|實習", "70|"));
  EXPECT_EQ(read_workbook(clerk.documents[0]).sheet().last_row(), 1 + 26);
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("超過 12 科")));
}

TEST_F(RankingsTest, ADumpThatCannotBeReplacedEndsTheRun) {
  Texts said;
  clerk.status_line = [&](std::string_view text) { said.emplace_back(text); };
  // A directory that is not empty cannot be replaced by a file, so it blocks the dump of that
  // name.
  for (const char* name : {"ordnum.xlsx", "ordnum_dept.xlsx"})
    std::filesystem::create_directories(office.app_root / name / "in use");
  EXPECT_THAT([&] { print_subject_ranking(office, classes, {}); }, FailsSaying("ordnum.xlsx"));
  EXPECT_THAT([&] { print_department_ranking(office, classes, {}); }, FailsSaying("ordnum_dept.xlsx"));
  EXPECT_THAT(clerk.documents, IsEmpty());
  EXPECT_THAT(said, IsEmpty());
}

TEST_F(RankingsTest, DepartmentsAreRankedApartUnlessAskedOtherwise) {
  add_class("15301311", "機械三甲");
  for (int member = 1; member <= 7; ++member)
    enrol(record(std::to_string(member), "A1", {"50", "", "99"}).d_no, member);
  enrol("no row", 8);
  add_class("15301321", "機械三乙");
  enrol(record("8", "A1", {"B60", "30"}).d_no, 1, 1, "Y");
  add_class("15305311", "電機三甲");
  enrol(record("9", "A1", {"95"}).d_no, 1);
  const auto listed = [&](const DepartmentRankingOptions& options) {
    print_department_ranking(office, classes, options);
    return cells(clerk.workbook().sheet(), 2, {3, 4, 7, 8, 9, 10});
  };

  // Rank 1 of 8 is 12.5, shown as 13 and admitted by a limit of 13. The eight include the member
  // marked Y but not the one without scores. The B is ignored: 60 + 30 = 90.
  EXPECT_THAT(listed({.semesters = 2, .percent = 13}), ElementsAre("301|8|90|8|1|13"));
  EXPECT_THAT(listed({.semesters = 2, .percent = 22, .across_departments = true}),
              ElementsAre("305|9|95|9|1|11", "301|8|90|9|2|22"));
  classes[0].cl_mark1 = "B";
  // All seven tie at 50 + 99 and share rank 1, and 1/7 is shown as 14. The mark is set only on the
  // classes passed in, not in the store.
  EXPECT_THAT(listed({.semesters = 3, .class_mark = "B"}),
              ::testing::AllOf(::testing::SizeIs(7), ::testing::Each(::testing::EndsWith("|149|7|1|14"))));
}

TEST_F(RankingsTest, TopGraduatesAreThoseWhoSitInTheClass) {
  add_class("15301311", "機械三甲");
  for (int member = 1; const char* score : {"70", "80", "85", "80", "90", "0"}) {
    const Text number = std::to_string(member);
    add(Studata{.st_no = number, .st_year = "13", .st_dept = "301", .st_grade = "3", .st_class = "1"});
    record(number, "A1", {score, score, score, score, score, score});
    if (member != 3) enrol(number, member);
    ++member;
  }
  Stusco conduct = record("1", "A2", {"60"});
  store.set(conduct, &Stusco::d_grasco, "B85");
  const auto listed = [&](const TopGraduateOptions& options) {
    print_top_graduates(office, options);
    return cells(clerk.workbook().sheet(), 3, {3, 6, 7, 12, 13});
  };

  // Student 3 would come second but has no seat. Students 2 and 4 tie at 4 × 80 = 320 and share
  // second place.
  EXPECT_THAT(listed({.entry_year = 113, .semesters = 4, .weights = {100}}),
              ElementsAre("5|90|0|360|1", "2|80|0|320|2", "4|80|0|320|2"));
  EXPECT_EQ(clerk.workbook().sheet().text("A1"), "115學年度畢業成績前Ｎ名一覽表");
  // Student 1 gets 7 from A1 in each of six semesters and 30 once from conduct: 42 + 30 = 72,
  // ahead of 54 for student 5.
  EXPECT_THAT(listed({.entry_year = 113, .places = 1, .weights = {10, 50}}), ElementsAre("1|7|30|72|1"));
  EXPECT_THAT(listed({.entry_year = 113, .by_graduation_score = true}), ElementsAre("1|0|85|85|1"));
}

TEST_F(RankingsTest, TheGreatestRiseComesFirstAndAMissingRankLast) {
  add_class("15301111", "機械一甲");
  enrol("a", 1);
  for (const auto& [student, seat, first, second] : {std::tuple{"e", "05", 30, 0},
                                                     {"d", "04", 2, 9},
                                                     {"c", "03", 5, 2},
                                                     {"a", "01", 4, 1},
                                                     {"b", "02", 20, 10}})
    add(Proaw{.cl_no = "15301111", .sc_stno = student, .sc_clno = seat, .ord1 = first, .ord2 = second});
  print_progress_awards(office, classes, 4);
  const Workbook book = clerk.workbook();
  EXPECT_EQ(book.sheet().text("A1"), "高級職業學校一佰十五學年度第1學期進步獎名單");
  // The order goes by the signed rise: d fell from 2 to 9 and stands behind the threes, although
  // the column shows a plain 7. e has no second rank, comes after d and so misses the four places.
  EXPECT_THAT(cells(book.sheet(), 3, {2, 4, 5, 6, 7}),
              ElementsAre("b||20|10|10", "a|生a|4|1|3", "c||5|2|3", "d||2|9|7"));
}

TEST_F(RankingsTest, TheOverviewDividesByEachMembersOwnCredits) {
  for (const char* course : {"30101", "30102", "A1"}) add(Corse{.cr_no = course, .cr_name = "製圖"});
  add_class("15301311", "機械三甲");
  EXPECT_THROW(print_score_overview(office, classes, "#"), NothingFound);
  enrol(record("1", "30102", {"99"}).d_no, 1, 2, "Y");
  enrol(record("2", "A1", {"99"}).d_no, 2);
  enrol(record("3", "30101", {"70", "75"}).d_no, 3, 2);
  record("3", "30199", {"70"});
  enrol(record("4", "30101", {"80", "80", "80", "80", "80", ""}).d_no, 4);
  add_class("15301321", "機械三乙");
  for (int seat = 1; seat <= 58; ++seat) enrol(std::to_string(100 + seat), seat);

  print_score_overview(office, classes, "#");

  const Workbook book = clerk.workbook();
  const Sheet& sheet = book.sheet("機械三甲");
  EXPECT_EQ(sheet.text("A1"), "高級職業學校一佰十五學年度第一學期班級學籍成績一覽表　班級：機械三甲");
  // 30102 was taken only by a member who left, 30199 has no Corse row and A1 is an aggregate,
  // which leaves one course column.
  EXPECT_EQ(row_text(sheet, 2), "學號|科目代碼|30101");
  EXPECT_EQ(sheet.number(4, 3), 4);
  EXPECT_EQ(row_text(sheet, 5), "1|#生1--退學--");
  EXPECT_EQ(row_text(sheet, 7), "3|#生3|73");
  // Member 4 is divided by twelve credits, not by the 4 shown above: 800 / 12 = 66.7. Member 3 has
  // 290 / 4 = 72.5, shown as 73.
  EXPECT_EQ(row_text(sheet, 8), "4| 生4|67");
  // The total leaves out the member who left. It stands in row 60 for a short class, while 58
  // members fill rows 5 to 62 and push it to row 63.
  EXPECT_EQ(sheet.text(60, 1), "合計人數： 3 男： 2 女： 1");
  EXPECT_THAT(cells(book.sheet(2), 62, {1}), ElementsAre("158", "合計人數：58 男：58 女： 0"));
}

}  // namespace
}  // namespace ostrel::testing
