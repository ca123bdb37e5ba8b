/*
 * Pins down the small conversions that the exports build their records from: padded serials,
 * shortened seats and years, and fields separated by commas. Most are plain functions, but
 * ShortenedYears remembers what it has shortened.
 */
#include "exports/export_text.h"

#include <gmock/gmock.h>

#include "platform/files/fixed_width.h"

namespace ostrel::exports {
namespace {

TEST(ExportText, DerivationsOfTheRecordFields) {
  EXPECT_EQ(class_serial_text(7), "007");
  EXPECT_EQ(class_serial_text(0), "000");
  EXPECT_EQ(telephone_text("(02)2345-6789 #12"), "0223456789 #12");
  // A blank first value counts as empty, and the one chosen is returned trimmed.
  EXPECT_EQ(either(" ", " 臺北市 "), "臺北市");
  EXPECT_EQ(either("100", "200"), "100");
  EXPECT_EQ(two_digit_year(116), "16");
  EXPECT_EQ(two_digit_year(100), "00");
  EXPECT_EQ(two_digit_year(99), "99");
  EXPECT_EQ(sex_digit(nullptr), "0");
  const Perdata woman{.p_sex = 2};
  EXPECT_EQ(sex_digit(&woman), "2");
}

TEST(ExportText, ASeatOfThreeDigitsBeginningWithZeroKeepsItsLastTwo) {
  struct Case {
    const char* stored;
    const char* written;
  };
  // Only a zero in front of two digits is dropped: 105 and 0A1 stay whole, and 5 is not padded.
  for (const Case& each : {Case{"001", "01"}, Case{"009", "09"}, Case{"05", "05"}, Case{"5", "5"},
                           Case{"105", "105"}, Case{"0A1", "0A1"}, Case{"", ""}})
    EXPECT_EQ(two_digit_seat(each.stored), each.written) << each.stored;
}

TEST(ExportText, ShortenedBirthYearsAreCountedAndTheFirstStudentNamed) {
  ShortenedYears years;
  EXPECT_EQ(years.birth_date(Date::roc(99, 12, 31), "510001", "王一"), "991231");
  EXPECT_EQ(years.notice(), "");
  EXPECT_EQ(years.birth_date(Date::roc(100, 3, 5), "510002", "林二"), "000305");
  EXPECT_EQ(years.slashed_birth_date(Date::roc(101, 11, 20), "510003", "陳三"), "01/11/20");
  // An empty date gives an empty text and is not counted, so the notice speaks of two, the years
  // 100 and 101.
  EXPECT_EQ(years.birth_date({}, "510004", "李四"), "");
  EXPECT_EQ(years.notice(),
            "有2筆資料的出生年在100年以後，檔案的年只有兩位，只寫入後兩位，第一位是510002 林二");
}

TEST(ExportText, TheCommaFormKeepsEveryCommaInItsField) {
  const Layout plain{3, 4, 2};
  // Each field grows by one column, 3, 4, 2 to 4, 5, 3. The comma follows the value directly and
  // the padding comes after it.
  MemoryTable table = work_table("tmp", comma_layout(plain), {});
  const std::vector<Text> values{"ab", "王小明", " 1,2 "};
  table.add(comma_record(values, plain));
  const std::vector<Text> empty{"", "", ""};
  table.add(comma_record(empty, plain));
  // The name is cut at a whole character, a comma inside a value is a blank, the last has no comma.
  EXPECT_EQ(fixed_width_text(table),
            "ab, \xA4\xFD\xA4\x70,1  \r\n"
            ",   ,       \r\n");
  EXPECT_EQ(table.fields()[2].name, "n3");
  // The last field is widened too, although it carries no comma.
  EXPECT_EQ(table.fields()[2].width, 3);
}

}  // namespace
}  // namespace ostrel::exports
