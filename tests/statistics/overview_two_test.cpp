/*
 * Checks how ages and class sizes fall into buckets, and then the second overview that counts by
 * them. The bucket functions are tested alone at their limits; the fixture then gives its students
 * different ages and conditions, so that a cell of 1 or 0 can be traced to one person. The detail
 * is a second book that is returned only on request, and it is also written as a dBASE file, which
 * a Python script reads back.
 */
#include "statistics/overview_two.h"

#include "statistics/age_buckets.h"
#include "tests/support/folders.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;

// Age is taken on 31 August of the given year. For 116, a birth on 102/9/1 makes 13 and bucket 1,
// one on 102/8/31 makes 14 and bucket 2. From 14 to 20 the bucket is the age less 12. The day
// scale ends at 9 for 21 and over, while the continuing one goes on to 12 for 24, then 13 from 25,
// 14 from 45 and 15 from 65.
TEST(AgeBuckets, AStudentIsAsOldAsOnTheLastDayOfAugust) {
  struct Case {
    int year;
    Date birth;
    int day, continuing;
    const char *day_text, *continuing_text;
  };
  for (const Case& each : {Case{116, Date::roc(102, 9, 1), 1, 1, "14", "14"},
                           Case{116, Date::roc(102, 8, 31), 2, 2, "14-15", "14-15"},
                           Case{95, Date::roc(81, 9, 1), 1, 1, "14", "14"},
                           Case{95, Date::roc(75, 8, 31), 8, 8, "20-21", "20-21"},
                           Case{95, Date::roc(74, 8, 31), 9, 9, "21", "21-22"},
                           Case{95, Date::roc(73, 8, 31), 9, 10, "21", "22-23"},
                           Case{95, Date::roc(70, 9, 1), 9, 12, "21", "24-25"},
                           Case{95, Date::roc(70, 8, 31), 9, 13, "21", "25-45"},
                           Case{95, Date::roc(50, 9, 1), 9, 13, "21", "25-45"},
                           Case{95, Date::roc(50, 8, 31), 9, 14, "21", "45-65"},
                           Case{95, Date::roc(30, 8, 31), 9, 15, "21", "65"}}) {
    SCOPED_TRACE(each.birth.text());
    EXPECT_EQ(judgeyear(each.year, each.birth), each.day);
    EXPECT_EQ(judgeyearB(each.year, each.birth), each.continuing);
    EXPECT_EQ(age_text(each.day, false), each.day_text);
    EXPECT_EQ(age_text(each.continuing, true), each.continuing_text);
  }
  std::vector<int> sizes;
  for (const int count : {0, 24, 25, 34, 35, 54, 55, 99}) sizes.push_back(jugb(count));
  // 24 is still in the first size bucket and 25 in the second, 34 and 35 part the second from the
  // third, and 55 is the first of the fifth.
  EXPECT_THAT(sizes, ElementsAre(1, 1, 2, 2, 3, 4, 5, 5));
}

class OverviewTwoTest : public OfficeTest {
 protected:
  OverviewTwoTest() {
    office.today = [] { return Date::roc(116, 3, 10); };
    // This and the next record are one class in its two semesters; the size of the first, 30,
    // decides, so the class is counted in column 17.
    add(Class{.cl_no = "15301111", .cl_numu = 30, .cl_mark1 = "A"});
    add(Class{.cl_no = "15301112", .cl_numu = 50, .cl_mark1 = "A"});
    // Only the second-semester record of grade 2 is marked: its 40 goes to column 22, and the 20
    // here leaves column 12 at 0.
    add(Class{.cl_no = "15301211", .cl_numu = 20});
    add(Class{.cl_no = "15301212", .cl_numu = 40, .cl_mark1 = "A"});
    member("15301111", "510001", 1, Date::roc(102, 9, 1));
    member("15301111", "510002", 2, Date::roc(102, 8, 31));
    member("15301111", "510003", 2, Date::roc(100, 1, 1), "Y");
    add(Stue{.c_non = "510003", .c_eno = "341", .c_edate = Date::roc(115, 9, 30)});
    member("15301111", "510004", 1, Date());
    // Born in 90, he is 26 in August 116 and belongs in the last day column, 34; code 236 moves
    // him from row 20 to row 26.
    member("15301211", "510005", 1, Date::roc(90, 5, 5), "", "236");
    member("15301211", "510006", 0, Date::roc(101, 1, 1));
  }

  void member(const char* code, const char* number, int sex, Date birth, const char* quit = "",
              const char* latest = "") {
    add(Scou{.sc_no = code, .sc_stno = number, .sc_clno = "01", .sc_quit = quit});
    add(Perdata{.p_no = number, .p_name = "王小明", .p_sex = sex, .p_birth = birth});
    add(Studata{.st_no = number, .st_neano = latest});
  }

  OverviewTwoOptions options{.frame = {.year = 115, .report_date = "116/03/10", .school_code = "999401"}};
};

TEST_F(OverviewTwoTest, TheDaySheetCountsClassesBySizeOnceAndStudentsByAgeNextAugust) {
  const OverviewTwoBooks books = overview_two(office, SchoolFormat::day, options);
  const Sheet& sheet = books.sheet.sheet();
  EXPECT_EQ(sheet.text(8, 17), "1");
  EXPECT_EQ(sheet.text(8, 32), "0");
  EXPECT_EQ(sheet.text(9, 22), "1");
  EXPECT_EQ(sheet.text(9, 12), "0");
  // An age bucket's column is 10 + 3 * (bucket - 1), so buckets 1, 2, 4 and 9 are in columns 10,
  // 13, 19 and 34.
  EXPECT_EQ(sheet.text(18, 10), "1");
  EXPECT_EQ(sheet.text(19, 13), "1");
  EXPECT_EQ(sheet.text(19, 19), "0");
  EXPECT_EQ(sheet.text(20, 34), "0");
  EXPECT_EQ(sheet.text(26, 34), "1");
  EXPECT_EQ(sheet.text(5, 16), "中華民國 115 學年");
  EXPECT_EQ(sheet.text(5, 2), "");
  EXPECT_EQ(sheet.text(29, 36), "中華民國116年03月10日編製");
  EXPECT_THAT(
      clerk.heard(),
      ElementsAre("下列學生沒有列入：\n學號：510004  姓名：王小明出生日期為空白，系統目前會忽略此項錯誤!\n"
                  "510006   王小明    無性別!"));
  EXPECT_FALSE(books.detail);
}

TEST_F(OverviewTwoTest, TheContinuingSheetsTakeFifteenAgesOrPutTwentyOneAndOverInTheNinthColumn) {
  const OverviewTwoBooks vocational = overview_two(office, SchoolFormat::continuing, options);
  EXPECT_EQ(vocational.sheet.sheet().text(18, 34), "1");
  EXPECT_EQ(vocational.sheet.sheet().text(5, 7), "B");
  EXPECT_EQ(vocational.sheet.sheet().text(25, 39), "中華民國116年03月10日編製");
  options.general_programme = true;
  const OverviewTwoBooks general = overview_two(office, SchoolFormat::continuing, options);
  EXPECT_EQ(general.sheet.sheet().text(19, 34), "1");
  EXPECT_EQ(general.sheet.sheet().text(38, 36), "中華民國116年03月10日編製");
}

TEST_F(OverviewTwoTest, TheDetailListsEveryStudentVisitedWithItsOwnAgeLevel) {
  options.detail = true;
  const OverviewTwoBooks books = overview_two(office, SchoolFormat::day, options);
  ASSERT_TRUE(books.detail);
  EXPECT_EQ(books.detail->sheet().text(4, 7), "16-17");
  // Five of the six students are listed: 510004, without a birth date, is missing, while 510003,
  // who has left, and 510006, without a sex, are kept. A failed assertion ends Python with a
  // nonzero status, which fails the test below.
  write_bytes(office.app_root / "check.py", R"(
import dbfread
table = dbfread.DBF('clstu2.dbf', encoding='cp950')
assert table.field_names == ['GRADE', 'P_SEX', 'SC_STNO', 'SC_CLNO', 'P_NAME', 'P_BIRTH', 'AGE_LEV'], table.field_names
rows = [list(row.values()) for row in table]
assert rows[0] == ['1', '1', '510001', '01', '王小明', '102/09/01', '14'], rows[0]
assert [row[6] for row in rows] == ['14', '14-15', '16-17', '21', '15-16'], rows
assert rows[4][1] == '0'
)");
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);
}

}  // namespace
}  // namespace ostrel::testing
