/*
 * Checks that a Word template is filled with heading fields and groups of records, and that the
 * result reads back as the right pages and rows. Each test wraps a fragment of WordprocessingML in
 * a complete document, fills it, saves it as a .docx and turns that into plain text. In this text
 * a bar parts the cells and a line of == parts the pages.
 */
#include "platform/document/word_document.h"

#include <gmock/gmock.h>

#include "platform/text/failure.h"
#include "tests/support/folders.h"
#include "tests/support/word_documents.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view body_start =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
// The page size is in twentieths of a point: 11906 by 16838 is A4.
constexpr std::string_view body_end =
    R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)";

class WordDocumentTest : public ::testing::Test {
 protected:
  DocumentTemplate template_of(std::string_view body) {
    write_bytes(folder_ / "template.xml", fmt::format("{}{}{}", body_start, body, body_end));
    return DocumentTemplate(folder_ / "template.xml");
  }

  std::string read_back(const DocumentTemplate& document, const DocumentFields& heading,
                        const std::vector<std::vector<DocumentFields>>& groups) {
    write_docx(document.fill(heading, groups), folder_ / "filled.docx");
    return document_text(folder_ / "filled.docx");
  }

  TempFolder folder_;
};

// The row marked repeat is written once for each record, while the other row and the paragraph
// appear once a page. {school} stands in the repeated row too, although the records don't hold it:
// it is taken from the heading.
constexpr std::string_view roster = R"(<w:p><w:r><w:t>{school} 第{page}頁／共{pages}頁</w:t></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>姓名</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>班級</w:t></w:r></w:p></w:tc></w:tr>
<w:tr repeat="0"><w:tc><w:p><w:r><w:t>{name}</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>{class}（{school}）</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";

TEST_F(WordDocumentTest, EachGroupFillsAPageOfItsOwnAndTextsAreEscaped) {
  const DocumentFields heading{{"school", "松柏高職"}};
  // The class of the second record is itself the text {school}. It must come out unchanged, which
  // shows that a filled-in value is not searched for fields again.
  const std::vector<std::vector<DocumentFields>> groups{
      {DocumentFields{{"name", "王小明"}, {"class", "機械一甲"}},
       DocumentFields{{"name", "A&B <C> \"D\""}, {"class", "{school}"}}},
      {DocumentFields{{"name", " 陳 美 "}, {"class", "電子一甲"}}}};
  EXPECT_EQ(
      read_back(template_of(roster), heading, groups),
      "松柏高職 第1頁／共2頁\n姓名|班級\n王小明|機械一甲（松柏高職）\nA&B <C> \"D\"|{school}（松柏高職）\n"
      "==\n松柏高職 第2頁／共2頁\n姓名|班級\n 陳 美 |電子一甲（松柏高職）\n");
}

TEST_F(WordDocumentTest, WhatXmlCannotHoldIsLeftOutOfTheTextsAsWorkbooksLeaveItOut) {
  // XML 1.0 allows neither these control characters nor U+FFFE and U+FFFF, even escaped, so one
  // left in would make the part unreadable.
  const DocumentFields heading{{"school", "松柏\x0C高職"}};
  const std::vector<std::vector<DocumentFields>> groups{
      {DocumentFields{{"name", "王\x01小\x0B明\x1A"}, {"class", "機械\uFFFE一甲\uFFFF"}}}};
  const DocumentTemplate document = template_of(roster);
  write_docx(document.fill(heading, groups), folder_ / "filled.docx");
  EXPECT_EQ(unparsed_parts(folder_ / "filled.docx"), "");
  EXPECT_EQ(document_text(folder_ / "filled.docx"),
            "松柏高職 第1頁／共1頁\n姓名|班級\n王小明|機械一甲（松柏高職）\n");
}

TEST_F(WordDocumentTest, ARowOfLabelsTakesTheRecordsInTurnAndAPageHoldsAsManyRowsAsItSays) {
  // One row uses two records: {name} takes the first and {2.name} the second, with an empty cell
  // between them. repeat="2" then allows two such rows, or four records, on a page.
  const DocumentTemplate labels = template_of(R"(<w:tbl><w:tr repeat="2">
<w:tc><w:p><w:r><w:t>{name}</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t>{2.name}</w:t></w:r></w:p></w:tc>
</w:tr></w:tbl>)");
  std::vector<DocumentFields> records;
  for (const char* name : {"一", "二", "三", "四", "五"}) records.push_back(DocumentFields{{"name", name}});
  // Five records make two full rows on the first page; the fifth starts a second page, and its
  // missing neighbour leaves an empty cell, not a failure.
  EXPECT_EQ(read_back(labels, {}, {records}), "一||二\n三||四\n==\n五||\n");
  EXPECT_EQ(read_back(labels, {}, {std::vector<DocumentFields>()}), "") << "no records, one empty page";
}

TEST_F(WordDocumentTest, AFieldThatNothingFillsIsAFailureNamingIt) {
  const std::vector<std::vector<DocumentFields>> one{{DocumentFields{{"name", "王小明"}, {"class", "甲"}}}};
  // The record supplies name and class, but the heading is empty, so {school} is the field left
  // unfilled.
  EXPECT_THAT([&] { (void)template_of(roster).fill({}, one); },
              ::testing::ThrowsMessage<Failure>(::testing::HasSubstr("{school}")));
  EXPECT_THROW((void)template_of("<w:p/>").fill({}, {}), Failure) << "nothing to repeat";
}

}  // namespace
}  // namespace ostrel::testing
