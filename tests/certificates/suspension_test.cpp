/*
 * Works out a suspension's semester and end from its start date, and checks the certificate sheet
 * written from it. print_sprove looks up the student's changes, lets the clerk choose when there
 * are several, and fills the sheet with names and spelled dates, some of them repeated in its
 * lower part. A number that is not found or a change without a date ends the run before any
 * document is made.
 */
#include "certificates/suspension.h"

#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace certificates;
using ::testing::HasSubstr;

TEST(Suspension, TheDateDecidesTheSemesterAndTheEnd) {
  struct Case {
    Date start;
    const char* semester;
    Date end;
  };
  // Starts from August to January count as the first semester and end on 31 July; those in March
  // and July are the second and end on 31 January. January belongs to the semester begun the
  // autumn before, so 96/1/10 ends in 96 and not in 97.
  for (const auto& [start, semester, end] :
       std::vector<Case>{{Date::roc(95, 9, 15), "一", Date::roc(96, 7, 31)},
                         {Date::roc(95, 12, 31), "一", Date::roc(96, 7, 31)},
                         {Date::roc(96, 1, 10), "一", Date::roc(96, 7, 31)},
                         {Date::roc(96, 3, 2), "二", Date::roc(97, 1, 31)},
                         {Date::roc(96, 7, 31), "二", Date::roc(97, 1, 31)},
                         {Date::roc(115, 8, 1), "一", Date::roc(116, 7, 31)}}) {
    const Suspension suspension = suspension_of(start, "311");
    EXPECT_EQ(suspension.semester, semester) << start.text();
    EXPECT_EQ(suspension.end, end) << start.text();
  }
}

TEST(Suspension, OnlyCode346HasASecondPeriod) {
  const Suspension extended = suspension_of(Date::roc(95, 9, 15), "346");
  // The second period opens in July of the year the first one ends, on the day of the start date,
  // so 95/9/15 gives 96/7/15. It closes a year after the first end, on 97/7/31.
  EXPECT_EQ(extended.second_from, "九十六年七月十五日");
  EXPECT_EQ(extended.second_to, "九十七年七月三十一日");
  // A January change ends in July of its own year, and the second period follows from there.
  EXPECT_EQ(suspension_of(Date::roc(96, 1, 10), "346").second_from, "九十六年七月十日");
  EXPECT_EQ(suspension_of(Date::roc(96, 1, 10), "346").second_to, "九十七年七月三十一日");
  EXPECT_EQ(suspension_of(Date::roc(95, 9, 15), "311").second_from, "------年--月------日");
  EXPECT_EQ(suspension_of(Date::roc(115, 9, 15), "311").second_to, "--------年--月------日");
  EXPECT_EQ(spelled_date(Date::roc(116, 7, 31)), "一佰十六年七月三十一日");
}

class SproveTest : public OfficeTest {
 protected:
  SproveTest() {
    // The name ends in a blank where 資訊科 has its 科; the sheet shows 機械科 for it, while 資訊科 does not
    // get a second one.
    add(Deptno{.dp_no = "301", .dp_name = "機械 "});
    add(Deptno{.dp_no = "305", .dp_name = "資訊科"});
    add(Ecode{.code = "346", .name = "延長休學"});
    office.settings.set_all(
        {setting::s_ttl.as(Text("私立青禾高級工商職業學校")), setting::s_ttle3c.as(Text("青禾工商"))});
  }

  void change(const char* number, const char* code, Date date, const char* department = "301") {
    add(Stue{.c_non = number,
             .c_namen = "王小明",
             .c_deptn = department,
             .c_graden = "2",
             .c_eno = code,
             .c_edate = date});
  }
};

TEST_F(SproveTest, TheSheetOfAnExtendedSuspension) {
  change("13001", "346", Date::roc(95, 9, 15));
  print_sprove(office, "13001");
  const Workbook book = clerk.workbook();
  ASSERT_TRUE(book.has_sheet("休學證明書"));
  const Sheet& sheet = book.sheet("休學證明書");
  EXPECT_EQ(sheet.text("D2"), "王小明");
  EXPECT_EQ(sheet.text("M2"), "機械科");
  EXPECT_EQ(sheet.text("T2"), "二");
  EXPECT_EQ(sheet.text("X2"), "一");
  EXPECT_EQ(sheet.text("E3"), "延長休學");
  EXPECT_EQ(sheet.text("R3"), "自九十五年九月十五日");
  EXPECT_EQ(sheet.text("A4"), "九十六年七月三十一日");
  // AB3 and L4 hold the connecting words, which no other line checks.
  EXPECT_EQ(fmt::format("{}{}{}{}", sheet.text("R3"), sheet.text("AB3"), sheet.text("A4"), sheet.text("L4")),
            "自九十五年九月十五日至九十六年七月三十一日止，特此證明。")
      << "the period reads as a sentence";
  EXPECT_EQ(sheet.text("A12"), "中華民國一佰十五年十月十五日");
  EXPECT_EQ(sheet.text("H15"), "115");
  EXPECT_EQ(sheet.text("A1"), "私立青禾高級工商職業學校\n休　學　證　明　書");
  // 115 is the year of printing, not of the suspension, and 青 is the first character of the short
  // name 青禾工商.
  for (const char* number_line : {"A5", "A16"})
    EXPECT_EQ(sheet.text(number_line), "（115）青休證字第　　　　　號") << number_line;
  EXPECT_EQ(sheet.text("E20"), "13001");
  EXPECT_EQ(sheet.text("E22"), "至九十六年七月三十一日迄");
  EXPECT_EQ(sheet.text("E23"), "機械科二年級第一學期");
  EXPECT_EQ(sheet.text("E24"), "自九十六年七月十五日起");
  EXPECT_EQ(sheet.text("E25"), "至九十七年七月三十一日迄");
  EXPECT_EQ(sheet.text("E27"), "一佰十五年十月十五日");
}

TEST_F(SproveTest, UnknownCodesAreSaidSo) {
  change("13001", "399", Date::roc(96, 3, 2), "999");
  change("13002", "399", Date::roc(96, 3, 2), "305");
  print_sprove(office, "13002");
  EXPECT_EQ(clerk.workbook().sheet("休學證明書").text("M2"), "資訊科");
  print_sprove(office, "13001");
  const Workbook book = clerk.workbook();
  const Sheet& sheet = book.sheet("休學證明書");
  EXPECT_EQ(sheet.text("M2"), "??????");
  EXPECT_EQ(sheet.text("E3"), "查無代碼");
  EXPECT_EQ(sheet.text("X2"), "二");
  // Code 399 has no second period, so the dashes stand inside the usual wording.
  EXPECT_EQ(sheet.text("E24"), "自------年--月------日起");
}

TEST_F(SproveTest, OfSeveralChangesTheClerkPicksOneAndTheLastIsNotAsked) {
  change("13001", "311", Date::roc(95, 9, 15));
  change("13001", "312", Date::roc(96, 3, 2));
  change("13001", "346", Date::roc(96, 9, 1));
  // Two answers serve three changes: after two refusals the last is taken without a question.
  clerk.will_answer({Answer::no, Answer::no});
  EXPECT_EQ(chosen_change(office, "13001").c_eno, "346");
  EXPECT_THAT(clerk.heard(),
              ::testing::ElementsAre(HasSubstr("(95/09/15),異動代碼為(311)"), HasSubstr("(312)")));
  clerk.will_answer({Answer::no, Answer::yes});
  EXPECT_EQ(chosen_change(office, "13001").c_eno, "312");
}

TEST_F(SproveTest, ANumberMustMatchWholeAndADateMustBeThere) {
  change("13001", "311", Date());
  // 1300 is the beginning of a stored number, and the empty text begins each of them, yet neither
  // matches.
  for (const char* typed : {"1300", "", "13002"})
    EXPECT_THAT([&] { print_sprove(office, typed); }, FailsSaying(fmt::format("查無該學號:{}", typed)));
  EXPECT_THAT([&] { print_sprove(office, "13001"); }, FailsSaying("沒有異動日期"));
  EXPECT_TRUE(clerk.documents.empty());
}

}  // namespace
}  // namespace ostrel::testing
