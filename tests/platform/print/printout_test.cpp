/*
 * Lays rows out on pages by small TOML layouts and checks the texts and places that come out.
 * `layout_of` turns TOML into a `Layout`, `rows_in` makes one row for each letter, and a
 * `Printout` joins the two. Values and lookups are given to the printout before its first page is
 * asked for, since pages are worked out on demand. Most cases read `texts`, while those about
 * geometry go through `place_of`. The last tests cover layouts found by name and the messages for
 * faulty ones.
 */
#include "platform/print/printout.h"

#include <gmock/gmock.h>

#include "tests/support/failures.h"
#include "tests/support/folders.h"

namespace ostrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

// `credits` has one decimal, which is why a 2 prints as `2.0` through a plain placeholder.
struct Taken : Record {
  OSTREL_TABLE(Taken, "taken", (cl_no, Text, 2), (cr_no1, Text, 5), (credits, Number, 3, 1))
};

// The layout is read before the folder goes out of scope. Failures quote the name `trial.toml`,
// which the test of mistakes relies on.
Layout layout_of(std::string_view toml) {
  const TempFolder folder;
  write_bytes(folder / "trial.toml", toml);
  return read_layout(folder / "trial.toml");
}

std::vector<Taken> rows_in(std::string_view classes) {
  std::vector<Taken> rows;
  for (const char each : classes)
    rows.push_back({.cl_no = std::string(1, each), .cr_no1 = "x", .credits = 2});
  return rows;
}

// The text must be on the page, as the mark found is read at once. Rounding to tenths lets the
// tests compare with plain decimal literals.
auto place_of(const Page& page, std::string_view text) {
  const Area& area = std::ranges::find(page.marks, text, &Mark::text)->area;
  const auto tenths = [](double length) { return std::round(length * 10) / 10; };
  return std::array{tenths(area.x), tenths(area.y), tenths(area.width), tenths(area.height)};
}

// Four lines of 6 fit between the header and the footer.
constexpr std::string_view grouped = R"(
  paper = [100, 36]
  margins = [0]
  header.text = "{school}"
  footer.text = "{page}/{pages}"
  detail.text = "{cl_no}{row}"
  summary.text = "all {sum(credits)}"
  group = { by = "{cl_no}", header.text = "class {cl_no}", footer.text = "{count}: {sum(credits)}" })";

TEST(Printout, GroupsRepeatTheirHeaderAndKeepTotalsWithARow) {
  Printout printout(layout_of(grouped), rows_in("AAAB"));
  printout.set("school", "澄垣");
  // A3 would fit on the fourth line, but the group's totals would then stand alone on page 2, so
  // it moves there with them. Page 2 likewise has a line left, too little for the heading of class
  // B and a row.
  EXPECT_THAT(printout.texts(1), ElementsAre("澄垣", "1/3", "class A", "A1", "A2"));
  EXPECT_THAT(printout.texts(2), ElementsAre("澄垣", "2/3", "class A", "A3", "3: 6"));
  EXPECT_THAT(printout.texts(3), ElementsAre("澄垣", "3/3", "class B", "B1", "1: 2", "all 8"));
}

TEST(Printout, AGroupCountsItsOwnPagesAndKnowsWhetherItGoesOnOrWentOn) {
  constexpr std::string_view forms = R"(
    [group]
    by = "{cl_no}"
    [form]
    items = [
      { text = "{cl_no} {group_page}/{group_pages}" },
      { text = "more", when = "continues" },
      { text = "again", when = "continued" },
    ])";
  const Printout printout(layout_of(forms), rows_in("AAAB"));
  EXPECT_THAT(printout.texts(1), ElementsAre("A 1/3", "more"));
  EXPECT_THAT(printout.texts(2), ElementsAre("A 2/3", "more", "again"));
  EXPECT_THAT(printout.texts(3), ElementsAre("A 3/3", "again"));
  EXPECT_THAT(printout.texts(4), ElementsAre("B 1/1"));
  // Without groups the whole printout is one: a list's last page alone closes it.
  const Printout list(layout_of(R"(
    paper = [100, 24]
    margins = [0]
    footer = { text = "{group_page}/{group_pages}", when = "!continues" }
    detail.text = "{cl_no}")"),
                      rows_in("AAAB"));
  // The page has room for four lines of 6, and the footer's line stays reserved even where its
  // condition hides it, so three rows fit.
  EXPECT_THAT(list.texts(1), ElementsAre("A", "A", "A"));
  EXPECT_THAT(list.texts(2), ElementsAre("2/2", "B"));
}

TEST(Printout, NoRowsGiveOneEmptyPage) {
  // The layout has a header, a footer and a summary, yet none of them is printed without a row.
  const Printout printout(layout_of(grouped), rows_in(""));
  EXPECT_EQ(printout.page_count(), 1);
  EXPECT_THAT(printout.page(1).marks, IsEmpty());
}

TEST(Printout, TheFirstPageReadsOnlyTheRowsNearIt) {
  int reads = 0;
  Printout printout(layout_of("detail.text = '{row}'\ngroup = { by = '{seen(cl_no)}', new_page = true }"),
                    rows_in("AABBCCDDEEFFGGHH"));
  // The comma operator counts the call and then returns the code unchanged, so `reads` tells how
  // far the grouping has looked ahead. Sixteen rows make eight groups, and the first page may cost
  // at most 6 reads; `page_count` has to go through the rest.
  printout.lookup("seen", [&](const Text& code) { return ++reads, code.str(); });
  EXPECT_THAT(printout.texts(1), ElementsAre("1", "2"));
  EXPECT_LE(reads, 6);
  EXPECT_EQ(printout.page_count(), 8);
}

TEST(Printout, LabelsFillAcrossAndThenDown) {
  const Printout labels(layout_of(R"(
    paper = "B4"
    margins = [5, 12]
    labels = { across = 2, down = 2, spacing = [7, 0], text = "{cl_no}" })"),
                        rows_in("ABCDE"));
  // B4 is 257 by 364 here. Across, 257 - 2 * 5 - 7 leaves 240, or 120 a label, so B starts at 5 +
  // 120 + 7 = 132. Down, 364 - 2 * 12 leaves 340, or 170 a label, so C starts at 12 + 170 = 182.
  EXPECT_THAT(place_of(labels.page(1), "B"), ElementsAre(132, 12, 120, 6));
  EXPECT_THAT(place_of(labels.page(1), "C"), ElementsAre(5, 182, 120, 6));
  EXPECT_THAT(labels.texts(2), ElementsAre("E"));
}

TEST(Printout, PlaceholdersTakeFieldsLookupsAndRepeatNumbers) {
  Printout printout(layout_of("form = { text = '{#} {course(cr_no#)} {credits} {typo}', repeat = 1 }"),
                    rows_in("A"));
  printout.lookup("course", [](const Text& code) { return "課" + code; });
  // In the first repeat `#` is 1, so `cr_no#` reads the field `cr_no1`, whose "x" goes to the
  // lookup. An unknown name prints as nothing and is reported in `unknown_names`, leaving the
  // space before it.
  EXPECT_THAT(printout.texts(1), ElementsAre("1 課x 2.0 "));
  EXPECT_THAT(printout.page(1).unknown_names, ElementsAre("typo"));
}

TEST(Printout, AFormFillsItsListsJoinsCellsAndHeedsConditions) {
  // The name's value looks like a placeholder on purpose: data must be printed as it is, not
  // expanded again. The second row has `low60` false, which drops the notice of the make-up exam.
  const std::vector<PrintRow> rows{
      {{{"p_name", "{p_no}"}, {"low60", true}}, {{"courses", {{{"course", "國文"}, {"score", " 59"}}}}}},
      {{{"low60", false}}}};
  Printout notices(read_layout(fixture("platform/print/notice.toml")), rows);
  notices.set("t_bdate", Date::roc(115, 2, 3));
  EXPECT_THAT(notices.texts(1), IsSupersetOf({"姓名：{p_no}", "1", "國文", "59", "請於 115/02/03 參加補考"}));
  EXPECT_THAT(notices.texts(1), Not(Contains("2")));
  EXPECT_THAT(notices.texts(2), Not(Contains("請於 115/02/03 參加補考")));
  EXPECT_THAT(place_of(notices.page(1), "科目"), ElementsAre(23.8, 30, 57.4, 12));
  EXPECT_THAT(place_of(notices.page(1), "上學期"), ElementsAre(82.8, 30, 20.4, 6));
}

TEST(Layout, APreprintedFormIsItsBaseWithoutRulesAndCaptions) {
  const TempFolder root;
  write_bytes(root / "plain.toml", "form.table = ['班級|{cl_no}']");
  write_bytes(root / "form.toml", "based_on = 'plain'\npreprinted = true\nmargins = [20]");
  const Page page = Printout(find_layout(root.path(), "form"), rows_in("A")).page(1);
  ASSERT_EQ(page.marks.size(), 1);
  // Only the field's value is left, without its caption. With margins of 20 on a page 210 wide,
  // each of two columns gets 85; an inset of 0.8 on either side gives x = 20 + 85 + 0.8 = 105.8
  // and a width of 85 - 1.6 = 83.4.
  EXPECT_THAT(place_of(page, "A"), ElementsAre(105.8, 20, 83.4, 6));
  EXPECT_THAT([&] { find_layout(root.path(), "absent"); }, FailsSaying("找不到報表格式檔 absent.toml"));
}

TEST(Layout, MistakesNameTheFileAndTheLine) {
  // Among the cases, `<` in the first column has no cell to join, 50 repeats of a line of 6 need
  // 300 mm, and a block that uses itself must be refused rather than followed for ever.
  const std::pair<const char*, const char*> cases[] = {
      {"[form]\ntext = ", "trial.toml 第 2 行"},
      {"[form]\n\nalgin = 'left'", "trial.toml 第 3 行有誤：此處不能使用 algin"},
      {"[form]\nsize = 'big'", "size 必須是"},
      {"[form]\ncolumns = [1, 2]\ntable = ['a|b|c']", "第 3 行有誤：這一列有 3 格"},
      {"form.table = ['<|a']", "沒有可合併的格子"},
      {"form = { text = 'a', repeat = 50 }", "內容高 300.0 公釐"},
      {"form.use = 'a'\nblocks.a.use = 'a'", "引用了自己"},
      {"", "必須恰有一個"}};
  for (const auto& [toml, fault] : cases) EXPECT_THAT([text = toml] { layout_of(text); }, FailsSaying(fault));
}

}  // namespace
}  // namespace ostrel::testing
