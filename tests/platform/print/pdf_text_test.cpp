#include "platform/print/pdf_text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ostrel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(PdfText, RadicalsStandForTheirCharacters) {
  EXPECT_EQ(whole_character(U'⽴'), U'立');
  EXPECT_EQ(whole_character(U'⾼'), U'高');
  EXPECT_EQ(whole_character(U'⻑'), U'長');
  EXPECT_EQ(whole_character(U'⺠'), U'民');
  EXPECT_EQ(whole_character(U'立'), U'立');
  EXPECT_EQ(whole_character(U'A'), U'A');
}

/// A PDF of two objects, the second a font's map from glyphs to characters, with its cross-reference table.
std::string pdf_with(const std::string& mappings) {
  // The text ends in a newline, so `endstream` can follow it directly and `/Length` is exactly
  // `cmap.size()`.
  const std::string cmap = "/CIDInit /ProcSet findresource begin\nbegincmap\n" + mappings + "endcmap\nend\n";
  std::string pdf = "%PDF-1.4\n";
  const std::size_t first = pdf.size();
  pdf += "1 0 obj\n<< /Type /Catalog >>\nendobj\n";
  const std::size_t second = pdf.size();
  pdf += fmt::format("2 0 obj\n<< /Length {} >>\nstream\n{}endstream\nendobj\n", cmap.size(), cmap);
  const std::size_t table = pdf.size();
  // Offsets are padded to ten digits because a cross-reference entry has a fixed width of 20
  // bytes.
  pdf += fmt::format("xref\n0 3\n0000000000 65535 f \n{:010} 00000 n \n{:010} 00000 n \n", first, second);
  return pdf + fmt::format("trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n{}\n%%EOF\n", table);
}

/// Every offset of the table and `startxref` finds what it names.
void expect_offsets_hold(const std::string& pdf) {
  // The leading newline keeps the search from stopping at the `xref` inside `startxref`.
  const std::size_t table = pdf.rfind("\nxref\n") + 1;
  EXPECT_EQ(pdf.substr(pdf.find("startxref\n") + 10, std::to_string(table).size()), std::to_string(table));
  for (int object = 1; object <= 2; ++object) {
    const std::size_t entry = table + 10 + 20 * object;
    const std::size_t offset = std::stoul(pdf.substr(entry, 10));
    EXPECT_EQ(pdf.substr(offset, 8), fmt::format("{} 0 obj\n", object)) << object;
  }
  // The first `stream\n` is the opening one, as `endstream` comes after it.
  const std::size_t stream = pdf.find("stream\n") + 7,
                    length = std::stoul(pdf.substr(pdf.find("/Length ") + 8));
  EXPECT_EQ(pdf.substr(stream + length, 9), "endstream");
}

TEST(PdfText, AFontsMapGivesTheCharactersInPlaceOfTheirRadicals) {
  const std::string same_length = pdf_with(
      "1 beginbfchar\n<0003> <2F74>\nendbfchar\n"
      "1 beginbfrange\n<0001> <0002> [<2FBC> <7D1A>]\nendbfrange\n");
  const std::string mended = with_whole_characters(same_length);
  EXPECT_THAT(mended, HasSubstr("<0003> <7ACB>\n"));
  EXPECT_THAT(mended, HasSubstr("<0001> <0002> [<9AD8> <7D1A>]\n"));
  EXPECT_EQ(mended.size(), same_length.size());
  expect_offsets_hold(mended);

  // A run of radicals becomes a list of their characters, and what follows it moves.
  const std::string run = with_whole_characters(
      pdf_with("2 beginbfrange\n<0000> <0000> <0031>\n<0005> <0006> <2F74>\nendbfrange\n"));
  // Glyph 5 maps to 2F74 and glyph 6 to 2F75, whose characters 7ACB and 7AF9 are not neighbours,
  // so a single start value can't express them. The list is 9 bytes longer than `<2F74>`, which
  // moves the table.
  EXPECT_THAT(run, HasSubstr("<0005> <0006> [<7ACB> <7AF9>]\n"));
  EXPECT_THAT(run, HasSubstr("<0000> <0000> <0031>\n"));
  expect_offsets_hold(run);

  const std::string plain = pdf_with("1 beginbfchar\n<0003> <9AD8>\nendbfchar\n");
  EXPECT_EQ(with_whole_characters(plain), plain);
  EXPECT_THAT(with_whole_characters(run), Not(HasSubstr("<2F")));
}

TEST(PdfText, AFontsMapGivesThePrintedCharactersInPlaceOfTheirStandIns) {
  const StandIns printed{{U'∕', U'／'}, {U'〜', U'～'}};
  const std::string mended = with_whole_characters(
      pdf_with("1 beginbfchar\n<0003> <2215>\nendbfchar\n"
               "2 beginbfrange\n<0004> <0005> <301B>\n<0006> <0006> <2F74>\nendbfrange\n"),
      printed);
  EXPECT_THAT(mended, HasSubstr("<0003> <FF0F>\n"));
  // Only the second code of the range, 301C, has a replacement, yet the range becomes a list that
  // spells out 301B too.
  EXPECT_THAT(mended, HasSubstr("<0004> <0005> [<301B> <FF5E>]\n"));
  EXPECT_THAT(mended, HasSubstr("<0006> <0006> [<7ACB>]\n"));
  expect_offsets_hold(mended);
}

}  // namespace
}  // namespace ostrel::testing
