/*
 * Checks how a class's course list is filled from the plan, another class, the timetable or the
 * aggregates, and how it is refreshed or has a course replaced. The fixture defines four courses;
 * offering() turns the stored list into one text per row, so a single comparison covers number,
 * course, hours, label, mark and teacher. Several operations are run twice, because a repeat must
 * not duplicate rows or overwrite what was entered.
 */
#include "courses/offering.h"

#include "courses/course_label.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::courses {
namespace {

using namespace testing;

const ClassCode home = "15301211", other = "15301111";

class OfferingTest : public OfficeTest {
 protected:
  OfferingTest() {
    // home is a second-grade class, so cr_wt2 counts, with the first semester before the slash.
    // 30103 has nothing there and is not planned for home.
    add(Corse{.cr_no = "30102", .cr_name = "實習", .cr_wt2 = "04/02", .cr_kind = 4, .cr_mlslt = 2});
    add(Corse{.cr_no = "30101", .cr_name = "製圖", .cr_wt2 = "03/", .cr_kind = 2, .cr_mlslt = 1});
    add(Corse{.cr_no = "30103",
              .cr_name = "力學",
              .cr_wt1 = "02/02",
              .cr_wt2 = "  /02",
              .cr_kind = 1,
              .cr_mlslt = 4});
    add(Corse{.cr_no = "ZZZ01", .cr_name = "國文", .cr_wt2 = "03/03"});
  }

  Texts offering(const ClassCode& code = home) {
    Texts rows;
    for (const Scotab& row : offering_of(store, code).all())
      rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", row.ta_nno, row.ta_clno, row.ta_clna, row.ta_wt,
                                 row.ta_memo, row.ta_mema, row.ta_mark, row.ta_sr_na));
    return rows;
  }
};

TEST(CourseLabelTest, EachWayOfBuildingHasItsOwnFallbacks) {
  EXPECT_EQ(course_label({.ta_memo = "11"}, by_hand_fallbacks, 6), "  必F");
  EXPECT_EQ(course_label({.ta_memo = "33"}, by_hand_fallbacks, 1), "共必零");
  EXPECT_EQ(course_label({.ta_memo = "04"}, planned_fallbacks, 2), "xx  B");
  EXPECT_EQ(course_label({.ta_memo = "02"}, timetable_fallbacks), "選");
  EXPECT_EQ(course_label({.ta_memo = "44"}, by_hand_fallbacks), "實??");
}

TEST_F(OfferingTest, ThePlanAndAPasteLeaveACourseThatIsOfferedAsItIs) {
  // The 09 differs from the 04 of the course definition, so an overwritten row would show.
  add(Scotab{
      .ta_no = home, .ta_clno = "30102", .ta_wt = "09", .ta_sr_na = "張三", .ta_mark = "B", .framety = 2});
  load_planned_courses(store, home);
  load_planned_courses(store, home);
  EXPECT_EQ(offering(), (Texts{"01|30101|製圖|03|21|專必||", "02|30102||09|||B|張三"}));

  add(Scotab{.ta_no = other, .ta_clno = "30101", .ta_wt = "01"});
  paste_courses(store, home, other, Teachers::left_out);
  EXPECT_EQ(offering(other), (Texts{"01|30101||01||||", "02|30102||09|||B|"}));
  paste_courses(store, home, "15301311", Teachers::copied);
  EXPECT_EQ(offering("15301311"), offering());
}

TEST_F(OfferingTest, TheTimetableMarksDefinedCoursesAndKeepsTeachers) {
  add(Sir{.sr_no = "T1", .sr_name = "歐陽小明"});
  add(Scotab{.ta_no = home, .ta_clno = "30101", .ta_sr_na = "張三"});
  for (const char* course : {"30101", "30103", "30199", "ZZZ01"})
    add(Timetable{.ta_no = home, .ta_clno = course, .ta_sr_no = "T1"});
  // 30199 has no definition: it is reported, yet still listed without name or mark. ZZZ01 is
  // neither reported nor listed.
  EXPECT_EQ(load_timetable_courses(store, home), std::vector<Text>{"30199"});
  EXPECT_EQ(offering(), (Texts{"01|30101|製圖|03|21|專必|A|張三", "02|30103|力學||14||A|歐陽小",
                               "03|30199||||||歐陽小"}));
}

TEST_F(OfferingTest, AggregatesBringTheirOwnSelectionRowsOnly) {
  add(Scotab{.ta_no = home, .ta_clno = "30101"});
  add(Scotab{.ta_no = home, .ta_clno = "A3"});
  add(Scou{.sc_no = home, .sc_stno = "415001", .sc_quit = "Y"});
  add_aggregate_courses(store, home);
  add_aggregate_courses(store, home);
  EXPECT_EQ(offering().size(), 6);
  // One member in five aggregate courses makes five rows, even though the member is marked as
  // having quit and the step ran twice.
  EXPECT_EQ(store.from<Sltcor>().count(), 5);
}

TEST_F(OfferingTest, ARefreshTakesEveryClassOfTheTermAndKeepsTheFormLetter) {
  add(Scotab{.ta_no = other, .ta_clno = "30103", .framety = 5});
  // A class of another school year, which the refresh must leave without a course name.
  const Scotab past = add(Scotab{.ta_no = "14301111", .ta_clno = "30103"});
  refresh_offering(store, office.term);
  EXPECT_EQ(offering(other), Texts{"|30103|力學|02|14|    E||"});
  EXPECT_EQ(fresh(past).ta_clna, "");
}

TEST_F(OfferingTest, AReplacedCourseTakesItsSelectionRowsAlongOrNothingChanges) {
  const Scotab offered = add(Scotab{.ta_no = home, .ta_clno = "30101", .ta_memo = "21", .framety = 2});
  add(Scotab{.ta_no = home, .ta_clno = "30103"});
  const Sltcor taken = add(Sltcor{.cl_no = home, .cr_no = "30101", .sc_stno = "415001", .sco1 = 77});
  add(Sltcor{.cl_no = other, .cr_no = "30101"});
  add(Sltcor{.cl_no = home, .cr_no = "ZZZ01", .sc_stno = "415001"});

  EXPECT_THAT([&] { replace_course(store, offered, "30103"); }, FailsSaying("已經開了課程 30103"));
  EXPECT_THAT([&] { replace_course(store, offered, "ZZZ01"); }, FailsSaying("還留有課程 ZZZ01"));
  // With the course row unwritable, the selection row must keep its old course too; both change
  // together or not at all. Clearing before_write below lifts the block.
  break_writes_to("scotab");
  EXPECT_THROW(replace_course(store, offered, "30102"), Failure);
  EXPECT_EQ(fresh(taken).cr_no, "30101");

  store.before_write = nullptr;
  // The count is 1 because the other class's row for 30101 is left alone. Score 77 moves along to
  // 30102, and form 2 keeps its letter B while the rest of the label is renewed.
  EXPECT_EQ(replace_course(store, offered, "30102"), 1);
  EXPECT_EQ(offering().front(), "|30102|實習|04|42|實選B||");
  EXPECT_EQ(fresh(taken).cr_no + fresh(taken).sco1.text(), "3010277");
}

}  // namespace
}  // namespace ostrel::courses
