/*
 * Checks that the generated sample school is consistent in itself. The fixture copies the school
 * into a temporary folder and opens its store, and the tests then compare tables that state the
 * same fact twice, such as head counts and rosters or totals and score records. The last test
 * needs no copy: it fills two small stores in memory and compares them table by table.
 */
#include "sample_school/sample_school.h"

#include <gmock/gmock.h>

#include "credits/failed_files.h"
#include "credits/graduation_flag.h"
#include "platform/files/dbf_rows.h"
#include "platform/store/keyed.h"
#include "school/installation.h"
#include "school/queries.h"
#include "tests/support/folders.h"
#include "tests/support/sample.h"

namespace ostrel {
namespace {

// Joins every field of every row in the order of the scan, so two stores are equal here only if
// their rows also come in the same order.
std::string contents(Store& store, const Schema& table) {
  std::string all;
  store.scan({.schema = &table}, [&](const Record& row) {
    for (const Member member : table.members) all += to_text(member.get(row)) + "|";
  });
  return all;
}

struct SampleSchool : ::testing::Test {
  // Runs while `store` is being initialised, so the files exist before the store is opened. `root`
  // has to stay declared above `store` for that.
  static std::string copied_to(const std::filesystem::path& root) {
    testing::copy_sample_school(root);
    return store_location(root, Settings(settings_file(root)));
  }

  testing::TempFolder root;
  Store store{copied_to(root.path()), catalog()};
};

TEST_F(SampleSchool, FillsEveryTableButAccountsAndWorkLists) {
  std::vector<std::string> empty;
  for (const Schema* table : catalog().tables) {
    if (!store.exists({.schema = table})) empty.push_back(table->name);
  }
  // A table that is added to the catalogue fails this test until the sample fills it or it is
  // listed here.
  EXPECT_THAT(empty,
              ::testing::UnorderedElementsAre("sirno", "password", "pertemp", "tconvert", "tmp", "tmp_slot"));
  EXPECT_EQ(Settings(settings_file(root.path())).term(), sample_term);
}

TEST_F(SampleSchool, RostersRegistryAndHeadCountsAgree) {
  const auto registry = store.from<Studata>().all();
  const Keyed students(registry, &Studata::st_no);
  int enrolled = 0;
  for (const Class& home : classes_of(store, sample_term).all()) {
    int present = 0;
    for (const Scou& member : members_of(store, home.cl_no).all()) {
      // Exactly one registry row per member. This has to be an ASSERT, since the next line
      // dereferences what find() returns.
      ASSERT_EQ(std::ranges::distance(students.all(member.sc_stno)), 1) << member.sc_stno;
      const Studata& student = *students.find(member.sc_stno);
      EXPECT_EQ(student.class_in(sample_term), home.cl_no);
      EXPECT_EQ(student.has_left("3"), member.has_left());
      // Adds 1 for a member who is still there; those who have left stay on the roster but not in
      // cl_numu.
      present += !member.has_left();
    }
    EXPECT_EQ(home.cl_numu, present);
    enrolled += present;
  }
  // Pupils who leave are enrolled on top of the planned size, so they don't lower this sum.
  EXPECT_EQ(enrolled, 240);
}

TEST_F(SampleSchool, EveryTotalIsOfAnOfferedCourseAndOnRecord) {
  const auto offering = store.from<Scotab>().all();
  const auto records = store.from<Stusco>().all();
  const Keyed offered(offering, &Scotab::ta_no, &Scotab::ta_clno);
  const Keyed recorded(records, &Stusco::d_no, &Stusco::d_clano);
  for (const Sltcor& taken : store.where(&Sltcor::sco5, at_least(Number(0))).all()) {
    const Scotab* course = offered.find(taken.cl_no, taken.cr_no);
    const Stusco* row = recorded.find(taken.sc_stno, taken.cr_no);
    // Ends the test before either pointer is used. The first key is class and course, the second
    // student and course.
    ASSERT_TRUE(course && row) << taken.cl_no << ' ' << taken.cr_no << ' ' << taken.sc_stno;
    ASSERT_EQ(row->score(taken.cl_no.grade(), taken.cl_no.semester()).value(), taken.sco5);
    ASSERT_EQ(row->credits(taken.cl_no.grade(), taken.cl_no.semester()), course->credits());
  }
}

TEST_F(SampleSchool, CarriesTheFailedCreditFileOfItsTerm) {
  const auto rows = read_dbf<credits::Ntgsco>(root / "data/NTGSCO.dbf");
  // Without this an empty file would pass, as the loop below would check nothing.
  ASSERT_GT(rows.size(), 100u);
  const auto registry = store.from<Studata>().all();
  const Keyed students(registry, &Studata::st_no);
  for (const credits::Ntgsco& row : rows) {
    ASSERT_TRUE(students.contains(row.st_no)) << row.st_no;
    EXPECT_TRUE(row.cl_no.in(sample_term)) << row.cl_no;
    EXPECT_LT(row.sco, 60) << row.st_no << ' ' << row.cr_no;
  }
  EXPECT_TRUE(store.where(&Studata::st_ntg, credits::graduation_flag::must_retake).exists());
}

TEST_F(SampleSchool, HasAPortalFolderAndWeeksOfLessons) {
  for (const char* table : {"usrtable", "awrec", "absence", "dscou", "dscol", "clsch", "srsch"})
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "web" / (std::string(table) + ".dbf"))) << table;
  const Clsch week = store.where(&Clsch::ta_no, "15301111").first().value();
  const Timetable first =
      store.where(&Timetable::ta_no, "15301111").order_by(Timetable::by_course()).first().value();
  // The first slot of the class's week has to hold the first lesson by course, and that lesson's
  // teacher must have the same slot filled.
  EXPECT_EQ(week.ta_sched11, first.ta_clno);
  EXPECT_EQ(store.where(&Srsch::ta_sr_no, first.ta_sr_no).first().value().ta_sched11.blank(), false);
}

TEST_F(SampleSchool, IsNeverMadeOverRealData) {
  // The fixture has already put a school into this folder, so making another there has to fail.
  EXPECT_THROW(make_sample_school(root.path()), Failure);
}

TEST(SampleSchools, AreTheSameEveryTime) {
  Store one(":memory:", catalog()), other(":memory:", catalog());
  for (Store* store : {&one, &other})
    fill_sample_school(*store, {.students = 25, .years = 1, .transferred = false});
  // Compared inside EXPECT_TRUE so that a failure prints the table's name and not two whole
  // tables.
  for (const Schema* table : catalog().tables)
    EXPECT_TRUE(contents(one, *table) == contents(other, *table)) << table->name;
  // With one year there are no classes of the year before. By the numbering in enrol(), 510001 is
  // seat 1 of the first department's first class, for an entry year ending in 5.
  EXPECT_FALSE(one.where(&Class::cl_no, starts_with("14")).exists());
  EXPECT_FALSE(score_record_of(one, "510001").exists());
}

}  // namespace
}  // namespace ostrel
