/*
 * Runs the two number patches on small tables and compares the counts they return with the values
 * left in the store. One renumbers students of five prefixes, the other moves students, a class
 * and its courses to department 363. Both are run twice, since a repeat must do no further harm,
 * and a forced failure shows that a patch is all or nothing.
 */
#include "maintenance/patches.h"

#include "school/tables.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;

class PatchesTest : public testing::OfficeTest {
 protected:
  template <Declared Row, class Cell>
  std::vector<std::string> values(Cell Row::*field, const Schema& table = schema_of<Row>()) {
    // Reads the row type's own table unless another schema is given, as for the twin table of
    // Scou, which has the same row type.
    std::vector<std::string> all;
    for (const Row& row : Query<Row>(store, table).all()) all.push_back((row.*field).str());
    return all;
  }
};

TEST_F(PatchesTest, TheFirstRenumbersFivePrefixesWhereverTheyStandAndOnlyThere) {
  add(Studata{.st_no = "231305"});
  // The prefixes 2313, 2321, 2331, 2341 and 2351 become 23B1 to 23B5. This number ends as 23B505,
  // without its last two characters, and 232205 below matches no prefix.
  add(Studata{.st_no = "23510599"});
  add(Studata{.st_no = "232205"});
  add(Perdata{.p_no = "234101"});
  add(Scou{.sc_no = "93301111", .sc_stno = "231305"});
  add(Scou{.sc_no = "93301112", .sc_stno = "231305"});
  add(Absence{.ab_stno = "233101"});
  add(Awrec{.a_stno = "232101"});
  // Both number fields are renumbered and counted, so this single row gives "stue:   2".
  add(Stue{.c_no = "231305", .c_non = "231305"});
  add(Stusco{.d_no = "231305"});
  add(Sltcor{.sc_stno = "231305"});

  EXPECT_THAT(renumber_one_year_stage(store), ElementsAre("studata:   2", "perdata:   1", "scou:   1",
                                                          "absence:   1", "awrec:   1", "stue:   2"));
  EXPECT_THAT(values(&Studata::st_no), ElementsAre("23B105", "23B505", "232205"));
  EXPECT_THAT(values(&Perdata::p_no), ElementsAre("23B401"));
  EXPECT_THAT(values(&Scou::sc_stno), ElementsAre("23B105"));
  // The class code ending in 2 put this row into the twin table, which the patch leaves alone.
  EXPECT_THAT(values(&Scou::sc_stno, twin_schema<Scou>()), ElementsAre("231305"));
  EXPECT_THAT(values(&Absence::ab_stno), ElementsAre("23B301"));
  EXPECT_THAT(values(&Awrec::a_stno), ElementsAre("23B201"));
  EXPECT_THAT(values(&Stue::c_non), ElementsAre("23B105"));
  EXPECT_THAT(values(&Stusco::d_no), ElementsAre("231305"));
  EXPECT_THAT(values(&Sltcor::sc_stno), ElementsAre("231305"));

  EXPECT_THAT(renumber_one_year_stage(store), ElementsAre("studata:   0", "perdata:   0", "scou:   0",
                                                          "absence:   0", "awrec:   0", "stue:   0"));
}

TEST_F(PatchesTest, TheSecondMovesAClassToDepartment363AndAddsItsCoursesOnce) {
  add(Sltcor{.cl_no = "95334111", .cr_no = "ZZZ05", .sc_stno = "551201", .ocl_no = "95334111"});
  add(Sltcor{.cl_no = "95334211", .cr_no = "33401", .sc_stno = "551202", .ocl_no = "95334211"});
  add(Awrec{.a_stno = "551203"});
  add(Absence{.ab_stno = "551204"});
  add(Corse{.cr_no = "33401", .cr_name = "機械製圖與實習課程", .cr_wt1 = "02/02", .cr_wt3 = "  /01"});
  add(Corse{.cr_no = "33402", .cr_name = "機件原理"});
  add(Corse{.cr_no = "36302", .cr_name = "已有的"});

  // Both student numbers go from 55 to 57, but of the classes only 95334111 moves, to 95363111,
  // and takes its course ZZZ05 along as 36305.
  EXPECT_THAT(move_to_department_363(store),
              ElementsAre("sltcor:   2", "sltcor:   1", "awrec:   1", "absence:   1", "corse:   2"));
  const auto rows = store.from<Sltcor>().all();
  EXPECT_EQ(rows[0].cl_no + "|" + rows[0].ocl_no + "|" + rows[0].cr_no + "|" + rows[0].sc_stno,
            "95363111|95363111|36305|571201");
  EXPECT_EQ(rows[1].cl_no + "|" + rows[1].cr_no + "|" + rows[1].sc_stno, "95334211|33401|571202");
  EXPECT_THAT(values(&Awrec::a_stno), ElementsAre("571203"));
  EXPECT_THAT(values(&Absence::ab_stno), ElementsAre("571204"));
  // 33401 gives the new course 36301, while 36302 is there already and is not added again, so the
  // table grows from three rows to four although the message counts 2.
  const auto added = store.where(&Corse::cr_no, "36301").all();
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added[0].cr_name + "|" + added[0].cr_wt1 + "|" + added[0].cr_wt3, "機械製圖與實習課|02/02|  /01");

  move_to_department_363(store);
  EXPECT_EQ(store.from<Corse>().count(), 4);
}

TEST_F(PatchesTest, APatchThatFailsChangesNoTable) {
  add(Studata{.st_no = "231305"});
  add(Stue{.c_no = "231305"});
  // stue comes last in the patch, so studata has already been changed when the failure strikes and
  // has to be rolled back.
  break_writes_to("stue");
  EXPECT_THAT([&] { renumber_one_year_stage(store); }, testing::FailsSaying("stue"));
  EXPECT_THAT(values(&Studata::st_no), ElementsAre("231305"));
}

}  // namespace
}  // namespace ostrel::maintenance
