/*
 * Pins down the text, Big5, XML, number and date helpers by literal input and expected output. The
 * tests share no state and can run in any order. Positions and widths are counted in Big5 columns,
 * where a Chinese character takes two.
 */
#include "platform/text/text.h"

#include <gmock/gmock.h>

#include "platform/text/failure.h"
#include "platform/text/roc.h"
#include "platform/text/xml_characters.h"

namespace ostrel {
namespace {

TEST(Text, ShortAndLongOnesSurviveCopiesMovesAndAssignmentFromThemselves) {
  for (const std::size_t size : {1, 15, 16, 300}) {
    const std::string letters = std::string(size - 1, 'a') + 'z';
    Text first = letters, copy = first;
    Text moved = std::string(40, 'x');
    moved = std::move(first);
    // The view points into copy itself, so assign must cope with a source that overlaps its
    // target. At size 1 the result is empty.
    copy.assign(copy.view().substr(1));
    EXPECT_EQ(moved.str(), letters);
    EXPECT_EQ(copy.str(), letters.substr(1));
    EXPECT_EQ(moved, Text(letters));
    EXPECT_NE(moved, Text(letters + "z"));
  }
}

TEST(Big5, CutsNeverSplitACharacter) {
  // One column for A and two for each of the others, including those Big5 lacks: 1 + 2 + 2 + 2 =
  // 7.
  EXPECT_EQ(big5::width("A王堃𠀋"), 7);
  EXPECT_EQ(big5::fit("王小明", 5), "王小 ");
  // Columns count from 1. Columns 2 to 5 hold the second half of 王, the whole of 小 and the first
  // half of 明; each half becomes a blank.
  EXPECT_EQ(big5::mid("王小明", 2, 4), " 小 ");
  EXPECT_EQ(big5::mid("ab", 2, 3), "b  ");
  EXPECT_EQ(big5::right_aligned("12345", 3), "12345");
  EXPECT_EQ(Text("王A").at(2), ' ');
  EXPECT_EQ(Text("王A").at(3), 'A');
}

TEST(Big5, OrdersByItsOwnBytes) {
  // Unicode would put 三 (4E09) before 二 (4E8C); Big5 has them the other way round. 堃, which Big5
  // lacks, goes last.
  std::vector<Text> texts{"堃", "三", "二", "一甲", "一", "Z", " 9", ""};
  std::ranges::sort(texts);
  EXPECT_THAT(texts, testing::ElementsAre("", " 9", "Z", "一", "一甲", "二", "三", "堃"));
}

TEST(Big5, KeepsUserDefinedCodesAndReportsWhatItLacks) {
  // The second byte of these characters is 5C, the ASCII backslash, which must pass through
  // unescaped.
  EXPECT_EQ(big5::encode("許功蓋"), "\xB3\x5C\xA5\x5C\xBB\x5C");
  EXPECT_EQ(big5::encode("十"), "\xA4\x51");
  EXPECT_EQ(big5::encode(big5::decode("\xFC\x40\xFC\x50")), "\xFC\x40\xFC\x50");
  // A lead byte with nothing after it becomes a question mark.
  EXPECT_EQ(big5::decode("a\xA4"), "a?");
  std::string lost;
  // Each lost character is replaced by a full-width question mark, which keeps the two columns it
  // took up.
  EXPECT_EQ(big5::decode(big5::encode("王堃峯", &lost)), "王？？");
  EXPECT_EQ(lost, "堃峯");
}

TEST(Text, DropsTrailingBlanksOnly) {
  EXPECT_EQ(Text(" 85  "), " 85 ");
  EXPECT_NE(Text(" 85"), "85");
  // The blanks go when the Text is made, so none reach the output, while the number is padded on
  // the right to three columns.
  EXPECT_EQ(fmt::format("<{}>{:3}", Text("A1   "), Number(7)), "<A1>7  ");
  EXPECT_EQ("<" + Text("a") + Text("b") + ">", "<ab>");
}

TEST(XmlCharacters, LeavesOutWhatXmlCannotHoldAndKeepsTheRest) {
  // The case with a NUL states its length, since a plain literal would end there. The last case, a
  // sequence cut short, is kept as it is.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"王\x01小\x0B明\x0C\x1A", "王小明"},
      {"臺北市\uFFFE中正路\uFFFF1號", "臺北市中正路1號"},
      {std::string_view("a\0b", 3), "ab"},
      {"\t\n\r ~\u007F\uFFFD\uFEFF𠀋", "\t\n\r ~\u007F\uFFFD\uFEFF𠀋"},
      {"\xED\xA0\x80", ""},  // a surrogate, which no UTF-8 text should hold
      {"\xEF\xBF", "\xEF\xBF"},
  };
  for (const auto& [given, kept] : cases) {
    EXPECT_EQ(xml_text(given), kept);
    EXPECT_EQ(fits_xml(given), given == kept);
  }
}

TEST(XmlCharacters, AFieldOfARecordFileLosesEveryControlCharacter) {
  // Tabs, line ends and 7F go here too, though xml_text keeps them.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"王\t小\r\n明\x7F\x1A", "王小明"},
      {"臺北市\uFFFE中正路\uFFFF1號", "臺北市中正路1號"},
      {" ~\uFFFD\uFEFF𠀋", " ~\uFFFD\uFEFF𠀋"},
  };
  for (const auto& [given, kept] : cases) {
    EXPECT_EQ(field_text(given), kept);
    EXPECT_EQ(fits_field(given), given == kept);
  }
  EXPECT_TRUE(plain_field(" A1~"));
  EXPECT_FALSE(plain_field("A\x7F"));
  EXPECT_FALSE(plain_field("王"));
}

TEST(Number, RoundsExactHalvesUp) {
  EXPECT_EQ((Number(157) / 2).text(3), " 79");
  EXPECT_EQ(Number::leading("78.49").text(3), " 78");
  EXPECT_EQ(Number::leading("1.005").text(0, 2), "1.01");
  // Halves move away from zero on the negative side, and a value that rounds to zero loses its
  // minus sign.
  EXPECT_EQ(Number::leading("-0.5").to_int(), -1);
  EXPECT_EQ(Number::leading("-0.04").text(0, 1), "0.0");
  EXPECT_EQ(Number::leading("85.04").rounded(1), Number::leading("84.96").rounded(1));
  // The double lies just under 84.5 yet gives 85, so nearest must settle on 84.5 before to_int
  // rounds.
  EXPECT_EQ(Number::nearest(84.49999999999999).to_int(), 85);
  // A quotient cut to a fixed number of decimals would give 0.999... here, so thirds have to
  // survive the division.
  EXPECT_EQ(Number(1) / 3 * 3, 1);
  EXPECT_LT(Number(179) / 3, 60);
  EXPECT_EQ((Number(179) / 3).truncated(1).text(), "59.6");
}

TEST(Number, ReadsTextsAndRefusesWhatItCannotHold) {
  EXPECT_EQ(Number::leading(" 02/03"), 2);
  EXPECT_EQ(Number::leading("B60"), 0);
  // The last text has twenty digits and exceeds a signed 64-bit integer.
  for (const char* text : {"", "-", ".", "1 2", "1.2.3", "1e3", "12345678901234567890"}) {
    EXPECT_FALSE(Number::parse(text)) << text;
  }
  EXPECT_THROW(Number(1) / 0, Failure);
  EXPECT_THROW(Number(1LL << 62) * 4, Failure);
}

TEST(Roc, TwoDigitYearsReadBackAroundTheCurrentYear) {
  EXPECT_EQ(year_digits(100), "00");
  EXPECT_EQ(year_from_digits("15", 115), 115);
  // Around year 115, "25" means 125, ten years ahead, but "26" means 26, since 126 would be eleven
  // ahead.
  EXPECT_EQ(year_from_digits("25", 115), 125);
  EXPECT_EQ(year_from_digits("26", 115), 26);
  EXPECT_EQ(year_from_digits("00", 99), 100);
  EXPECT_EQ(year_from_digits("95", 95), 95);
  EXPECT_FALSE(year_from_digits("  ", 115));
}

TEST(Roc, DatesWorkOnBothSidesOfYear100) {
  EXPECT_EQ(Date::parse_roc("99/12/31").iso(), "2010-12-31");
  EXPECT_EQ(Date::parse_roc("1000305").text(), "100/03/05");
  EXPECT_EQ(Date::parse_iso("20060305").text(), "95/03/05");
  // Year 100 is 2011, not a leap year, so its 29 February is refused; a four-digit year is no ROC
  // date either.
  for (const char* text : {"  /  /  ", "100/02/29", "2011/03/05", "99/13/01", "9912"}) {
    EXPECT_TRUE(Date::parse_roc(text).blank()) << text;
  }
  EXPECT_EQ(DatedText::split("115/09/01教中字第1號").rest, "教中字第1號");
  EXPECT_EQ(DatedText::split("95/09/01教中").date(), Date::roc(95, 9, 1));
}

}  // namespace
}  // namespace ostrel
