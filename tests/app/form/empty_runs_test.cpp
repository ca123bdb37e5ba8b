/*
 * Drives report screens whose choices select nothing and checks that the clerk is told why and
 * that no document comes out. The tests set the term and the class marks in the store, open a
 * screen by name, fill and click, then compare `clerk.heard()`, which empties the messages as it
 * returns them. One test instead covers a list that is written although its teachers are lacking.
 */
#include "platform/print/printout.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using EmptyRunsTest = SampleScreenTest;

constexpr Term first_term{115, Semester::first}, past_term{114, Semester::second};

TEST_F(EmptyRunsTest, ABlankClassMarkIsToldOnceAndWritesNothingWhileAMarkedClassPrints) {
  const std::tuple<const char*, const char*, Term> reports[]{
      {"clwtlst", "列印", past_term},     {"ntg21lst", "列印", past_term},
      {"rescolst", "列印", past_term},    {"blsco", "明細列印", past_term},
      {"blsco", "總表列印", past_term},   {"clstat", "列印", first_term},
      {"proaw", "列印", first_term},      {"stuscolst", "列印", first_term},
      {"u_scoprn", "學分制", first_term}, {"u_scoprn", "學時制", first_term},
      {"reglst", "列印", first_term},     {"scoxlst", "列印", first_term},
      {"communi", "列印", first_term}};
  for (const auto& [name, button, term] : reports) {
    SCOPED_TRACE(std::string(name) + " " + button);
    office.term = term;
    const Driver screen = open(name);
    screen.fill("班級記號", "").click(button);
    EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("班級記號是空白的")));
    EXPECT_THAT(clerk.documents, IsEmpty());
    EXPECT_THAT(clerk.printouts, IsEmpty());

    screen.click("A").fill("班級記號", "A").click(button);
    // A report yields either a workbook or a printout, so the sum accepts both and still rules out
    // a second one.
    EXPECT_EQ(clerk.documents.size() + clerk.printouts.size(), 1);
    screen.close();
    clerk.heard();
    clerk.documents.clear();
    clerk.printouts.clear();
  }
}

TEST_F(EmptyRunsTest, ReportsOfOtherChoicesSayWhatTheyFoundNothingOf) {
  classes_of(store, office.term).set(&Class::cl_mark1, "A");
  // The classes are marked, but the term is a first semester and this report wants second-semester
  // classes.
  open("fsco").click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到下學期的班級（學年成績表在下學期列印）。"));

  open("gsco").fill("[入學年度]", "100").click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到100學年度入學、有成績的學生。"));

  office.term = past_term;
  const Driver rosters = open("rescoxlst");
  rosters.click("點名條列印");
  rosters.fill("科目記號", "Z").click("空白成績表列印");
  // The first click meets a blank mark, the second a mark Z that no class has; both messages are
  // read at once, so their order counts.
  EXPECT_THAT(clerk.heard(),
              ElementsAre(HasSubstr("科目記號是空白的"), "找不到科目記號為「Z」的重補修班級。"));
  EXPECT_THAT(clerk.documents, IsEmpty());
}

TEST_F(EmptyRunsTest, TheMakeUpListTellsTheCoursesWithoutATeacherInOneMessage) {
  office.term = past_term;
  classes_of(store, office.term).set(&Class::cl_mark1, "A");
  // Without these rows no course has a teacher, while the failed credits that fill the list
  // remain.
  store.where(&Scotab::ta_no, office.term.classes()).remove();
  clerk.will_say_yes();
  open("ntgsco").click("補考名單");
  const Texts heard = clerk.heard();
  ASSERT_EQ(heard.size(), 2);
  EXPECT_THAT(heard[1], ::testing::StartsWith("下列班級課程不在班級開課表中，沒有教師：\n"));
  // A course is named once, however many of its students failed it.
  std::vector<std::string> lines;
  for (const auto line : std::views::split(heard[1], '\n')) lines.emplace_back(line.begin(), line.end());
  // The heading is itself one of the lines.
  EXPECT_GT(lines.size(), 2);
  // Sorting brings equal lines together, since `adjacent_find` only sees neighbours.
  std::ranges::sort(lines);
  EXPECT_EQ(std::ranges::adjacent_find(lines), lines.end());
  EXPECT_EQ(clerk.documents.size(), 1);
}

TEST_F(EmptyRunsTest, AListOfMarkedClassesWithNoneMarkedIsToldOnceAndWritesNothing) {
  // No condition limits this to one term, so no class keeps a mark.
  store.from<Class>().set(&Class::cl_mark1, "");
  const std::tuple<const char*, const char*> reports[]{
      {"msco", "列印"},      {"fsco", "列印"},        {"kbscoin", "列印"},
      {"ordnum", "列印"},    {"ordnum_dept", "列印"}, {"m_select", "列印"},
      {"beditsco", "lists"}, {"ntgsco", "補考名單"},  {"ntgsco", "比對列印"}};
  for (const auto& [name, button] : reports) {
    SCOPED_TRACE(std::string(name) + " " + button);
    const Driver screen = open(name);
    screen.click(button);
    EXPECT_THAT(clerk.heard(), ElementsAre("找不到作上記號的班級。"));
    screen.close();
  }
  EXPECT_THAT(clerk.documents, IsEmpty());
}

}  // namespace
}  // namespace ostrel::testing
