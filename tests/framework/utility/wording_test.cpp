/*
 * Checks the wording printed on documents: numbers in Chinese numerals, amounts, dates in Chinese
 * and English, and short marks and titles. Most checks compare whole strings, because blanks and
 * the presence or absence of a zero are part of the result.
 */
#include "framework/utility/wording.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Numerals, SpellWholeNumbersWithoutZeros) {
  // Zeros inside a number are skipped, so 105 reads as hundred-five, and a ten takes no leading
  // one, as in 110. A half is rounded up: 25 / 2 is 12.5 and reads as 13.
  const std::pair<Number, const char*> cases[] = {{0, ""},
                                                  {1, "一"},
                                                  {10, "十"},
                                                  {11, "十一"},
                                                  {95, "九十五"},
                                                  {105, "一佰五"},
                                                  {110, "一佰十"},
                                                  {1010, "一仟十"},
                                                  {12345, "一萬二仟三佰四十五"},
                                                  {Number(25) / 2, "十三"},
                                                  {200'005, "二拾萬五"},
                                                  {300'000'000, "三億"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NTCONVERT1(number), text);
  EXPECT_EQ(NTCONVERT2(115), "壹佰拾伍");
  EXPECT_EQ(NTCONVERT2(2030), "貳仟參拾");
}

TEST(Wording, AnAmountSpeaksEveryUnitAndEachRunOfZerosOnce) {
  // Here the ten keeps its one, as in 115. A run of zeros between digits is spoken once, however
  // long: the seven in 100000005 give a single zero word, while those at the end of 20000 give
  // none.
  const std::pair<int, std::string_view> cases[]{{0, "零"},
                                                 {12, "壹拾貳"},
                                                 {115, "壹佰壹拾伍"},
                                                 {2005, "貳仟零伍"},
                                                 {10500, "壹萬零伍佰"},
                                                 {20000, "貳萬"},
                                                 {100005, "壹拾萬零伍"},
                                                 {1010000, "壹佰零壹萬"},
                                                 {36500, "參萬陸仟伍佰"},
                                                 {300000000, "參億"},
                                                 {100000005, "壹億零伍"},
                                                 {-70, "負柒拾"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(amount_in_words(number), text) << number;
}

TEST(Wording, DatesAndHeadingsWorkOnBothSidesOfTheYear100) {
  EXPECT_EQ(roc_date::report_line(Date::roc(95, 3, 5)), "中華民國95年03月05日編製");
  EXPECT_EQ(roc_date::digits(Date::roc(95, 3, 5)), "950305");
  // The year is not padded to three digits, so the result has 6 characters before year 100 and 7
  // from then on.
  EXPECT_EQ(roc_date::digits(Date::roc(115, 12, 1)), "1151201");
  EXPECT_EQ(roc_date::certificate(Date::roc(115, 10, 21)), "中華民國一佰十五年十月二十一日");
  EXPECT_EQ(yrul_title({95, Semester::first}, "班級人數統計表"), "九十五學年度第一學期班級人數統計表");
  EXPECT_EQ(yrul_title({115, Semester::second}), "一佰十五學年度第二學期");
}

TEST(Wording, EnglishDates) {
  EXPECT_EQ(Eng_Date(Date::gregorian(1990, 1, 5)), "fifth day of January,1990");
  EXPECT_EQ(Eng_Date(Date::gregorian(2008, 2, 29)), "twenty-ninth day of February,2008");
  EXPECT_EQ(Eng_Date(Date::gregorian(2008, 4, 30)), "thirtieth day of April,2008");
  EXPECT_EQ(Eng_Date(Date::gregorian(2008, 12, 31)), "thirty-first day of December,2008");
  // An empty date gives an empty text and no failure.
  EXPECT_EQ(Eng_Date({}), "");
}

TEST(Wording, MarksTitlesAndBarcodes) {
  EXPECT_EQ(Jgmstkind(4, "2") + Jgmstkind(1, "4") + Jgmstkind(2, "3"), "+* @  ");
  // Titles are filled up to 8 bytes, which four Chinese characters take in full. A code without a
  // title, such as a lower-case a, and an empty one give 8 blanks each.
  EXPECT_EQ(FdTask("1") + FdTask("A") + FdTask("H"), "班長    電腦股長書香股長");
  EXPECT_EQ(FdTask("a") + FdTask(""), std::string(16, ' '));
  EXPECT_EQ(big5::encode(BarCode(" 9B1")), "\xFC\x50\xFC\x49\xFC\x40\xFC\x41\xFC\x50");
}

}  // namespace
}  // namespace ostrel
