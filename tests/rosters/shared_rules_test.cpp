#include <gmock/gmock.h>

#include "rosters/documents.h"
#include "rosters/paged_roster.h"
#include "rosters/special_identity.h"
#include "tests/support/workbooks.h"

namespace ostrel::rosters {
namespace {

TEST(SpecialIdentity, TheFirstKeywordOfTheTableGivesTheLabelInWholeCharacters) {
  struct Case {
    const char* text;
    LabelForm form;
    const char* label;
  };
  using enum LabelForm;
  const Case cases[]{{"僑生港澳", joined, "5僑生"},
                     {"原住民體育", joined, "1原住民"},
                     {"山地", spaced_single, "1 原住民"},
                     {"派外", joined, "6派外人"},
                     {"派外", spaced_single, "6 派外人"},
                     {"體育", joined, "10體育保"},
                     {"技藝", spaced_single, "11技藝保"},
                     {"其它", spaced_always, "12 其他"},
                     {"", joined, ""},
                     {"一般生", joined, ""},
                     {"聽障", joined, ""}};
  for (const Case& each : cases) EXPECT_EQ(spc_kind(each.text, each.form), each.label) << each.text;
  EXPECT_EQ(spc_kind("聽障", joined, 8, {.hearing_is_sight = true}), "2視障生");
  EXPECT_EQ(spc_kind("體育", joined, 10), "10體育保送");
  EXPECT_EQ(upload_identity(9) + upload_identity(10) + upload_identity(12) + upload_identity(0), "9   ");
}

TEST(ApprovalDocuments, SplitByTheParserWithOrWithoutWordsAndNumber) {
  struct Case {
    const char* text;
    const char* date;
    const char* words;
    const char* number;
  };
  const Case cases[]{{"99/12/31教中字第0991234號", "991231", "教中", "0991234"},
                     {"100/01/05府教字第1000001號", "1000105", "府教", "1000001"},
                     {"115/08/01教育部核准", "1150801", "教育部核准", ""},
                     {"115/08/01教中字第115", "1150801", "教中", "115"},
                     {"  /  /  教中  字第            號", "", "", ""},
                     {"", "", "", ""}};
  for (const Case& each : cases) {
    const DocumentFields fields = document_fields(ApprovalDocument(each.text));
    EXPECT_EQ(fields.date + "|" + fields.words + "|" + fields.number,
              fmt::format("{}|{}|{}", each.date, each.words, each.number))
        << each.text;
  }
}

/// Students by group letter: "AAB" is two in group A, then one in B.
std::vector<int> cells_of(Workbook& book, std::string_view groups, PageShape shape) {
  std::vector<int> student_rows;
  xls_pages(book, static_cast<int>(groups.size()),
            {.shape = shape,
             .same_group = [&](int one, int other) { return groups[one] == groups[other]; },
             .sheet_name = [&](int first) { return fmt::format("??{}科", groups[first]); },
             .header = [](Sheet& sheet, int base, int page,
                          int) { sheet.set(base + 1, 1, Text(fmt::format("page {}", page))); },
             .student =
                 [&](Sheet& sheet, int row, int student) {
                   sheet.set(row, 2, Text(std::to_string(student)));
                   student_rows.push_back(row);
                 },
             .footer = [](Sheet& sheet, int row, int count,
                          int) { sheet.set(row + 2, 1, Text(count_of_names(count))); }});
  return student_rows;
}

TEST(PagedRoster, PagesRepeatTheBlockAndFootersFollowTheLastStudent) {
  Workbook book;
  book.sheet().set(3, 1, Text("學號"));
  const std::vector<int> rows = cells_of(book, std::string(18, 'A') + "BB", {39, 17, 2, 4, 2});
  EXPECT_EQ(rows[16], 36);
  EXPECT_EQ(rows[17], 43) << "the 18th student";
  EXPECT_THAT(book.sheet_names(), ::testing::ElementsAre("__A科", "__B科"));
  const Sheet& first = book.sheet(1);
  EXPECT_EQ(first.text(40, 1), "page 2");
  EXPECT_EQ(first.text(42, 1), "學號") << "the template's block stands on every page";
  EXPECT_EQ(first.text(45, 1), " 18名");
  EXPECT_EQ(book.sheet(2).text(1, 1), "page 1");
  EXPECT_EQ(book.sheet(2).text(8, 1), "  2名");

  Workbook full;
  cells_of(full, std::string(17, 'A'), {39, 17, 2, 4, 2});
  EXPECT_EQ(full.sheet().text(38, 1), " 17名");
  Workbook overflowing;
  overflowing.sheet().merge({2, 1, 2, 4});
  cells_of(overflowing, std::string(10, 'A'), {15, 10, 1, 6, 2});
  EXPECT_EQ(overflowing.sheet().text(17, 1), " 10名") << "in the next page's block, which gets no header";
  EXPECT_EQ(overflowing.sheet().text(16, 1), "");
  // The heading's merge of that block would hide all of the footer but its first cell.
  EXPECT_THAT(overflowing.sheet().merges(), ::testing::ElementsAre(CellRange{2, 1, 2, 4}));

  Workbook empty;
  EXPECT_THROW(cells_of(empty, "", {15, 10, 1, 6, 1}), NothingFound);
}

}  // namespace
}  // namespace ostrel::rosters
