/*
 * Checks the queries and row helpers of the school tables. The fixture gives each of its tests a
 * fresh in-memory store; rows go in through the store and come back through query functions, whose
 * result column cuts down to one field, so that a matcher checks values and order together. The
 * last two tests need no store and work on bare rows. Class codes here begin with the last two
 * digits of the year and end with the semester.
 */
#include <gmock/gmock.h>

#include "school/pass_mark.h"
#include "school/queries.h"

namespace ostrel {
namespace {

using enum Semester;
using ::testing::ElementsAre;

struct Tables : ::testing::Test {
  Store store{":memory:", catalog()};
};

template <class Row, class Cell>
std::vector<Text> column(const Query<Row>& query, Cell Row::*field) {
  std::vector<Text> values;
  for (const Row& row : query.all()) values.push_back(row.*field);
  return values;
}

TEST_F(Tables, AMembershipStaysInTheTableOfItsSemester) {
  // Each is the first row of its table, so they have the same id.
  std::vector<Scou> rows{{.sc_no = "15301111", .sc_clno = "01"}, {.sc_no = "15301112", .sc_clno = "01"}};
  store.insert_all(rows);
  const auto spring = members_of(store, "15301112");

  Scou member = *spring.first();
  store.update(member, [](Scou& row) { row.sc_clno = "09"; });
  store.set(member, &Scou::sc_mark, "A");
  auto edits = spring.edit();
  edits.begin()->sc_quit = "Y";
  edits.add({.sc_no = "15301112", .sc_clno = "02"});
  edits.save();
  // The row added last, 02, comes first, so the order is not that of insertion; Y belongs to the
  // edited 09.
  EXPECT_THAT(column(spring, &Scou::sc_clno), ElementsAre("02", "09"));
  EXPECT_THAT(column(spring, &Scou::sc_quit), ElementsAre("", "Y"));
  store.remove(member);
  EXPECT_EQ(spring.count(), 1);

  const auto autumn = memberships(store, first).all();
  ASSERT_EQ(autumn.size(), 1u);
  // Joined, the three fields must leave just 01: neither the mark nor the quit flag set on the
  // spring row, which has the same id, got here.
  EXPECT_EQ(autumn[0].sc_clno + autumn[0].sc_mark + autumn[0].sc_quit, "01");
}

TEST_F(Tables, ClassesComeByGradeThenDepartment) {
  for (const char* code : {"15301211", "15305111", "153011A1", "15301111", "15301112", "14301111"})
    store.insert(Class{.cl_no = code, .cl_mark1 = code[4] == '1' ? "A" : ""});
  // Year 14 and semester 2 drop out. The grade is the sixth character, so 15301211, of grade 2,
  // follows department 305 of grade 1.
  EXPECT_THAT(column(classes_of(store, {115, first}), &Class::cl_no),
              ElementsAre("15301111", "153011A1", "15305111", "15301211"));
  EXPECT_EQ(marked_classes(store, {115, first}).count(), 3);
  EXPECT_EQ(marked_classes(store, {115, first}, "B").count(), 0);
}

TEST_F(Tables, ThePassMarkIsThatOfTheIdentityAndGrade) {
  // aided leaves st_entno3 unset, and the 10 of this row must not become its pass mark. 60 stands
  // in wherever no mark applies, as for grade 3, which C leaves unset.
  store.insert(Ent2{.et_num = "", .et_sco1 = 10});
  store.insert(Ent2{.et_num = "C", .et_sco1 = 40, .et_sco2 = 50});
  const PassMarks marks(store);
  const Studata special{.st_entno3 = "C"}, aided{.st_entno2 = "C"}, unknown{.st_entno3 = "Q"};
  EXPECT_EQ(marks.of(&special, 1), 40);
  EXPECT_EQ(marks.of(&special, 2), 50);
  EXPECT_EQ(marks.of(&special, 3), 60);
  EXPECT_EQ(marks.of(&special, 4), 60);
  for (const Studata* student : {&aided, &unknown, static_cast<const Studata*>(nullptr)})
    EXPECT_EQ(marks.of(student, 1), 60);
}

TEST(NumberedFields, AreReachedByGradeAndSemester) {
  for (int grade = 1; grade <= 3; ++grade) {
    for (const Semester semester : both_semesters) {
      const char half = semester == first ? 'u' : 'l';
      EXPECT_EQ(field_of(Stusco::score_field(grade, semester)).name, fmt::format("d_sco{}{}", half, grade));
      EXPECT_EQ(field_of(Stusco::retake_score_field(grade, semester)).name,
                fmt::format("d_sco{}b{}", half, grade));
      EXPECT_EQ(field_of(Studata::rank_field(grade, semester)).name, fmt::format("st_ord{}{}", half, grade));
    }
  }
  EXPECT_THROW(Stusco().score(0, first), Failure);
  EXPECT_THROW(Studata().rank(4, first), Failure);
  EXPECT_EQ(field_of(&Tconvert::new_).name, "new");
}

TEST(HandInRecord, ChangesOnePositionAtATime) {
  // Position 4 on a blank text pads it to "   4"; clearing 1 later leaves a blank, since
  // shortening the text would shift the 4.
  Scotab course;
  course.set_handed_in(4, true);
  course.set_handed_in(1, true);
  EXPECT_EQ(course.ta_signal, "1  4");
  course.set_handed_in(1, false);
  EXPECT_EQ(course.ta_signal, "   4");
  EXPECT_TRUE(course.handed_in(4));
  EXPECT_FALSE(course.handed_in(5));
}

}  // namespace
}  // namespace ostrel
