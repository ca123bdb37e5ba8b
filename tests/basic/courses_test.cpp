#include "basic/course_codes.h"
#include "basic/course_workbooks.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::basic {
namespace {

using namespace testing;

class CourseCodesTest : public OfficeTest {
 protected:
  std::string marks() {
    std::string all;
    for (const Corse& course : store.from<Corse>().all()) all += course.cr_mark.padded(1);
    return all;
  }

  Corse course(const Text& code) { return store.where(&Corse::cr_no, code).first().value(); }

  Sheet sheet;
};

TEST_F(CourseCodesTest, UseInAnyTermGuardsACourseAndGivesItsMark) {
  for (const char* code : {"30101", "30102", "301A1", "30201", "30202"})
    add(Corse{.cr_mark = "X", .cr_no = code});
  add(Timetable{.ta_no = "14301111", .ta_clno = "30101"});
  add(Timetable{.ta_no = "15301111", .ta_clno = "30102"});
  add(Scotab{.ta_no = "13301111", .ta_clno = "301A1"});
  for (const char* code : {"30102", "30201"}) add(Stusco{.d_clano = code});

  mark_course_usage(store.from<Corse>(), CourseUse::timetable);
  EXPECT_EQ(marks(), "AD C ");
  mark_course_usage(store.from<Corse>(), CourseUse::offering);
  EXPECT_EQ(marks(), " CBC ");
  mark_timetabled_courses(store, office.term, "");
  EXPECT_EQ(marks(), " A   ");
  mark_timetabled_courses(store, office.term, "302");
  EXPECT_EQ(marks(), "     ");
  mark_department_courses(store, "302");
  EXPECT_EQ(marks(), "   AA");
  mark_newly_numbered_courses(store);
  EXPECT_EQ(marks(), "  A  ");

  EXPECT_THAT([&] { require_unused_course(store, "30101"); }, FailsSaying("<排課>"));
  EXPECT_THAT([&] { require_unused_course(store, "30102"); }, FailsSaying("學籍成績檔"));
  EXPECT_THAT([&] { require_unused_course(store, "301A1"); }, FailsSaying("<選課>"));
  EXPECT_NO_THROW(require_unused_course(store, "30202"));
}

TEST_F(CourseCodesTest, DefinitionsOverwriteTheirOwnFieldsAndEndAtAGap) {
  add(Corse{.cr_no = "30101", .cr_name = "舊", .cr_wt4 = "01/01", .cr_name1 = "簡"});
  sheet.set_row(2, 1, {"製圖", "3", 12, "", "2", "", "", "2", 1, "30101X"});
  sheet.set_row(3, 1, {"力學", "", "", "", "", "", "", "", "", 30102});
  sheet.set(5, 10, "30103");
  Warnings refused;
  load_course_definitions(store, sheet, refused);
  const Corse drawing = course("30101");
  EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}{}{}", drawing.cr_name, drawing.cr_wt1, drawing.cr_wt2,
                        drawing.cr_wt3, drawing.cr_wt4, drawing.cr_kind, drawing.cr_mlslt, drawing.cr_name1),
            "製圖|03/12|  /02|  /|01/01|21簡");
  EXPECT_EQ(course("30102").cr_name, "力學");
  EXPECT_EQ(store.from<Corse>().count(), 2);
}

TEST_F(CourseCodesTest, RenumberingKeepsCountingADepartmentWhoseRowsAreApart) {
  for (int row = 2; row <= 38; ++row) sheet.set(row, 2, row == 5 ? "30299" : "30199");
  renumber_course_codes(sheet);
  for (const auto& [row, code] :
       {std::pair{2, "301A1"}, {5, "302A1"}, {6, "301A4"}, {12, "301AA"}, {37, "301AZ"}, {38, "301B1"}})
    EXPECT_EQ(sheet.text(row, 2), code);
}

TEST_F(CourseCodesTest, OnlyNewCoursesAreAdded) {
  add(Corse{.cr_no = "301A1", .cr_name = "舊"});
  sheet.set_row(2, 2, {"301A1", "新"});
  sheet.set_row(3, 2, {"301A2", "甲", "3/2", "/2", "12/", "", "", "", 4, "2", 0, 5});
  sheet.set_row(4, 2, {"301A3", "乙", "0/3", "3", Date::roc(115, 4, 2)});
  sheet.set_row(5, 2, {"301A3", "丙"});
  Warnings refused;
  EXPECT_EQ(add_new_courses(store, sheet, refused), 2);
  Texts stored;
  for (const Corse& each : store.from<Corse>().all())
    stored.push_back(fmt::format("{}|{}|{}|{}|{}{}{}{}", each.cr_name, each.cr_wt1, each.cr_wt2, each.cr_wt3,
                                 each.cr_kind, each.cr_mlslt, each.cr_sep, each.cr_sltkind));
  EXPECT_EQ(stored, (Texts{"舊||||0000", "甲|03/02|  /02|12/|4005", "乙|  /03||04/02|0000"}));
}

}  // namespace
}  // namespace ostrel::basic
