/*
 * Checks the list of student changes, chosen by a range of dates or by a term, and its optional
 * remarks. The fixture stores changes for one class, with some names, code texts and personal
 * records left out on purpose to show what is printed without them. Tests read whole columns from
 * row 4 down, so they check the order of the list as well as its content. The remarks join each
 * leave to a later or same-day resumption.
 */
#include "statistics/changed_students.h"

#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;

class ChangedStudentsTest : public OfficeTest {
 protected:
  ChangedStudentsTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    add(Class{.cl_no = "15301111", .cl_name = "機械一1"});
    add(Ecode{.code = "341", .name = "休學因病 "});
    add(Ecode{.code = "221", .name = "復學"});
    add(Perdata{.p_no = "510001",
                .p_name = "王小明",
                .p_id = "A123456789",
                .p_pname = "王大明",
                .p_ptel = "04-1234",
                .p_padd = " 臺中市北屯區"});
    change({.c_non = "510001", .c_idn = "A123456789", .c_eno = "341", .c_edate = Date::roc(115, 10, 1)});
    change({.c_non = "510001", .c_idn = "A123456789", .c_eno = "221", .c_edate = Date::roc(115, 10, 1)});
    change({.c_non = "510002", .c_eno = "341", .c_edate = Date::roc(115, 9, 20)});
    // Like 510002 this student has no ID number. Two blank IDs must not match, or this resumption
    // would be taken for that of 510002.
    change({.c_no = "599999", .c_non = "599999", .c_eno = "221", .c_edate = Date::roc(115, 11, 1)});
    // The old number 510002 ties this resumption to the leave, although the student now has
    // another number.
    change({.c_no = "510002", .c_non = "520002", .c_eno = "221", .c_edate = Date::roc(115, 12, 1)});
    change({.c_non = "510003", .c_eno = "311", .c_edate = Date::roc(116, 2, 10), .c_eyear = "152"});
  }

  void change(Stue row) {
    row.c_deptn = "301";
    row.c_graden = "1";
    row.c_classn = "1";
    if (row.c_eyear.blank()) row.c_eyear = "151";
    add(std::move(row));
  }

  Texts listed(const Workbook& book, int column) {
    Texts texts;
    // Column 3, the student number, marks the end of the list, because other columns such as the
    // remarks may be blank on a listed row.
    for (int row = 4; !book.sheet().text(row, 3).blank(); ++row)
      texts.push_back(book.sheet().text(row, column).str());
    return texts;
  }

  ChangeListOptions options{.from = Date::roc(115, 8, 1), .to = Date::roc(116, 7, 31)};
};

TEST_F(ChangedStudentsTest, ChangesAreListedByClassAndDateAndPickedByTheirFirstDigit) {
  const Workbook all = changed_student_list(office, options);
  EXPECT_THAT(listed(all, 3), ElementsAre("510002", "510001", "510001", "599999", "520002", "510003"));
  // Two changes share this date, and the leave, stored first, comes first. The blank after its
  // code text is trimmed.
  EXPECT_EQ(row_text(all.sheet(), 5), "機械科|機械一1|510001||王小明|341休學因病|115/10/01");
  EXPECT_EQ(all.sheet().text(2, 1), "統計日期115/08/01至116/07/31止");
  options.first_digit = "3";
  // 311 has no stored text, so the code stands alone.
  EXPECT_THAT(listed(changed_student_list(office, options), 6),
              ElementsAre("341休學因病", "341休學因病", "311"));
}

TEST_F(ChangedStudentsTest, ATermListsItsChangesUnderTheFirstSemestersClass) {
  // Assigning a new set of options also clears the dates, which is why the heading shows blank
  // ones. The class name comes from 15301111, though the change belongs to the second semester.
  options = {.by = ChangeListOptions::By::term, .term = "152"};
  const Workbook book = changed_student_list(office, options);
  EXPECT_THAT(listed(book, 2), ElementsAre("機械一1"));
  EXPECT_EQ(book.sheet().text(2, 1), "統計日期  /  /  至  /  /  止");
  options.term = "15";
  EXPECT_THAT([&] { changed_student_list(office, options); }, FailsSaying("學期次請指定3碼"));
  // One date alone is not enough for a range.
  options = {.to = Date::roc(116, 7, 31)};
  EXPECT_THAT([&] { changed_student_list(office, options); }, FailsSaying("日期不可為空白"));
}

TEST_F(ChangedStudentsTest, RemarksAddTheContactsAndTheResumptionOfTheSameIdOrWithoutOneTheSameStudent) {
  options.remarks = true;
  const Workbook book = changed_student_list(office, options);
  EXPECT_THAT(listed(book, 9), ElementsAre("已復學(新學號：520002  --日期：115/12/01)",
                                           "已復學(新學號：510001  --日期：115/10/01)", "", "", "", ""));
  // The telephone and the ID number at their widths, 20 and 10; the parent and the address trimmed.
  EXPECT_EQ(book.sheet().text(5, 8),
            "(家長：王大明)04-1234" + std::string(13, ' ') + "臺中市北屯區(身份證：A123456789)");
  // This student has no personal record; the fixed widths are still filled with blanks.
  EXPECT_EQ(book.sheet().text(4, 8),
            "(家長：)" + std::string(20, ' ') + "(身份證：" + std::string(10, ' ') + ")");
}

TEST_F(ChangedStudentsTest, DatesOrderAsDatesAcrossTheYear100) {
  // Compared as text, 100 would come before 99; the later date is stored first so that storage
  // order can't hide this.
  add(Stue{.c_non = "900001", .c_deptn = "302", .c_eno = "311", .c_edate = Date::roc(100, 1, 5)});
  add(Stue{.c_non = "900002", .c_deptn = "302", .c_eno = "311", .c_edate = Date::roc(99, 12, 31)});
  options = {.from = Date::roc(99, 8, 1), .to = Date::roc(100, 7, 31)};
  EXPECT_THAT(listed(changed_student_list(office, options), 3), ElementsAre("900002", "900001"));
}

}  // namespace
}  // namespace ostrel::testing
