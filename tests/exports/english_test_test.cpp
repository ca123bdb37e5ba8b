/*
 * Checks the roster for the English test, a workbook with one row for each class member who has
 * personal data. The fixture sets up a day and an evening class whose members lack different
 * things, and roster stores them, walks both classes and builds the book. The expected rows show
 * which cells stay blank and how the class name and kind are split into columns.
 */
#include "exports/english_test.h"

#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace exports;
using ::testing::ElementsAre;

class EnglishTestTest : public OfficeTest {
 protected:
  EnglishTestTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    // The blanks around the name must not reach the sheet, where it stands as 澄中.
    office.settings.set_for_now({setting::s_ttle3c.as(" 澄中 ")});
    member(day, "310001", "01");
    add(Perdata{.p_no = "310001",
                .p_name = "王小明",
                .p_sex = 1,
                .p_id = "A123456789",
                .p_birth = Date::roc(100, 3, 5),
                .p_tel = "02-2345-6789",
                .p_add = "臺北市中正區重慶南路一段122號"});
    member(day, "310002", "02").sc_quit = "Y";
    member(day, "310003", "03");  // without personal data
    member(day, "310004", "04").sc_mark = "X";
    add(Perdata{.p_no = "310004", .p_name = "林美", .p_sex = 2, .p_id = "B223456789"});
    member(evening, "330001", "05");
    add(Perdata{.p_no = "330001", .p_name = "陳大同", .p_birth = Date::roc(99, 12, 31)});
  }

  Scou& member(const Class& home, const char* number, const char* seat) {
    // Members wait here instead of going straight to the store, so that the caller can still set
    // sc_quit or sc_mark through the returned reference.
    members_.push_back(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = seat});
    return members_.back();
  }

  std::vector<std::string> rows(const Workbook& book) {
    std::vector<std::string> texts;
    for (int row = 2; row <= book.sheet().last_row(); ++row) texts.push_back(row_text(book.sheet(), row));
    return texts;
  }

  Workbook roster(const Text& student_mark) {
    for (const Scou& each : members_) add(each);
    // Emptying the list keeps a second roster in the same test from storing the members twice.
    members_.clear();
    const std::vector<Class> shown{day, evening};
    const ExportWalk walk(store, Semester::first, shown,
                          {.student_mark = student_mark, .empty_marks_take_all = true});
    return english_test_roster(office, walk);
  }

  Class day = add(Class{.cl_no = "15301311", .cl_name = "機械三甲", .cl_mark1 = "3", .cl_kind = 1});
  Class evening = add(Class{.cl_no = "15304311", .cl_name = "夜補三乙", .cl_mark1 = "3", .cl_kind = 4});
  std::deque<Scou> members_;
};

TEST_F(EnglishTestTest, ARowForEachMemberWithPersonalDataAndWholeYearsOfBirth) {
  // A blank mark takes everybody, even the student marked X.
  const Workbook book = roster(" ");
  EXPECT_THAT(
      rows(book),
      ElementsAre(
          "|王小明|A123456789|100|3|5|02-2345-6789|臺北市中正區重慶南路一段122號|澄中|日|機械科|三|甲|01",
          "|林美|B223456789||||||澄中|日|機械科|三|甲|04",
          // Of a department that is not on file.
          "|陳大同||99|12|31|||澄中|夜||三|乙|05"));
  // The year is a real number and keeps all three digits, whereas the seat below is text so that
  // its leading zero survives.
  EXPECT_EQ(book.sheet().number(2, 4), Number(100));
  EXPECT_EQ(book.sheet().text(1, 2), "姓名");
  EXPECT_EQ(book.sheet().text(4, 14), "05");
}

TEST_F(EnglishTestTest, ATypedStudentMarkTakesOnlyThoseWhoCarryIt) {
  EXPECT_THAT(rows(roster("X")), ElementsAre("|林美|B223456789||||||澄中|日|機械科|三|甲|04"));
}

TEST_F(EnglishTestTest, TheDivisionFollowsTheKindOfClass) {
  std::vector<std::string> letters;
  // Kinds 0 and 7 lie just outside the known range 1 to 6 and give question marks rather than a
  // wrong letter.
  for (int kind = 0; kind <= 7; ++kind) letters.push_back(division_letter(kind));
  EXPECT_THAT(letters, ElementsAre("??", "日", "夜", "日", "夜", "實", "實", "??"));
}

}  // namespace
}  // namespace ostrel::testing
