/*
 * Covers the rules of both score files below the screens: which cell of a score row counts, where
 * a slot lands in the record, and which definitions are refused. The fixture's file helper builds
 * the table that fits the definition type, aligns the scores and renders the text, so the layout
 * tests compare final bytes. The scoring rule and the definition check are also called directly,
 * without a store.
 */
#include "exports/recommendation_scores.h"

#include "exports/score_definitions.h"
#include "platform/files/fixed_width.h"
#include "platform/text/big5.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace exports;

std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class RecommendationScoresTest : public OfficeTest {
 protected:
  RecommendationScoresTest() {
    // Seeded first although its number is higher, and withdrawn, so the expected text shows both
    // the sorting by number and that such members are kept.
    add(Scou{.sc_no = home.cl_no, .sc_stno = "310002", .sc_clno = "008", .sc_quit = "Y"});
    add(Scou{.sc_no = home.cl_no, .sc_stno = "310001", .sc_clno = "05"});
    add(Perdata{.p_no = "310001", .p_name = "王小明"});
  }

  // The definition type picks the file: Uvcode gives the required scores, any other type the
  // elective ones. Without the class serial the first five bytes are blank.
  template <class Definition>
  std::string file(const std::vector<Definition>& definitions, bool with_class_serial = true) {
    const ExportWalk walk(store, Semester::first, std::vector<Class>{home},
                          {.class_mark = "3", .keeps_withdrawn = true, .in_seat_order = false});
    MemoryTable records = [&] {
      if constexpr (std::same_as<Definition, Uvcode>)
        return required_scores_table(store, walk, definitions, with_class_serial);
      else
        return elective_scores_table(store, walk, definitions, with_class_serial);
    }();
    // Has to run before the rendering, which takes the cells as they are.
    align_scores(records);
    return fixed_width_text(records);
  }

  Class home = add(Class{.cl_no = "15301311", .cl_mark1 = "3", .t_page = 7});
};

TEST_F(RecommendationScoresTest, RequiredRecordsOf239BytesPutEachSlotAtItsPlace) {
  add(Stusco{.d_no = "310001", .d_clano = "ZZZ01", .d_scou2 = " 58", .d_scoub2 = " 75"});
  add(Stusco{.d_no = "310001", .d_clano = "A2", .d_scou1 = " 85"});
  const std::vector<Uvcode> definitions{
      {.uvcode = "03", .name = "德行", .cr_no = "A2", .grade = 1, .sem = 1},
      {.uvcode = "04", .name = "未定", .grade = 1, .sem = 1},
      {.uvcode = "05", .name = "國文", .cr_no = "ZZZ01", .grade = 2, .sem = 1},
      {.uvcode = "76", .name = "國文", .cr_no = "ZZZ01", .grade = 2, .sem = 2}};
  // Slot n sits at index n - 3, so 74 slots cover 03 to 76. Slot 03 turns the conduct score 85
  // into 3, slot 04 has no course and gives -1, slot 05 takes the make-up 75 over 58, and slot 76
  // finds an empty cell and gives -1. Slots without a definition stay blank.
  std::vector<std::string> slots(74, "   ");
  slots[0] = "  3", slots[1] = " -1", slots[2] = " 75", slots[73] = " -1";
  const auto record = [&](const std::string& start, std::vector<std::string> values) {
    std::string line = start;
    for (const std::string& each : values) line += each;
    return line + "\r\n";
  };
  // A member without score rows gets -1 in the four defined slots, not blanks.
  std::vector<std::string> without_record(74, "   ");
  without_record[0] = without_record[1] = without_record[2] = without_record[73] = " -1";
  const std::string text = file(definitions);
  EXPECT_EQ(text, record("00705" + big5_of("王小明", 12), slots) +
                      record("00708" + std::string(12, ' '), without_record))
      << "the withdrawn member 310002 is kept, after 310001 by number";
  // 5 bytes of class and seat, 12 of name and 74 times 3 make 239. Slot 05 then begins at 17 + 2 *
  // 3 = 23.
  EXPECT_EQ(text.find("\r\n"), 239u);
  EXPECT_EQ(text.substr(23, 3), " 75");
  EXPECT_EQ(file(definitions, false).substr(0, 5), "     ");
  EXPECT_EQ(file(std::vector<Uvcode>{}).substr(0, 19), "00705" + big5_of("王小明", 12) + "  ");
}

TEST(RequiredScore, TheBetterCellTheGradePointOfConductAndNoScore) {
  const Uvcode course{.uvcode = "05", .cr_no = "ZZZ01", .grade = 2, .sem = 1};
  const Uvcode conduct{.uvcode = "03", .cr_no = "A2", .grade = 2, .sem = 1};
  struct Case {
    const char* score;
    const char* make_up;
    int course, conduct;
  };
  // For a course the better of score and make-up counts, and 0 is treated as no score. Conduct
  // becomes a grade point: 90 gives 4, 85 gives 3, 75 gives 2, 60 gives 1 and 59 gives 0, so there
  // a score of 0 is a real 0. Only an empty cell gives -1 for both. A leading letter is skipped,
  // so B60 reads as 60.
  for (const Case& each : {Case{" 58", " 75", 75, 2},
                           {" 88", "", 88, 3},
                           {"  0", "", -1, 0},
                           {"", "", -1, -1},
                           {" 85", "", 85, 3},
                           {" 90", "", 90, 4},
                           {" 59", "", 59, 0},
                           {"B60", "", 60, 1}}) {
    const Stusco row{.d_scou2 = each.score, .d_scoub2 = each.make_up};
    EXPECT_EQ(required_score(course, &row), each.course) << each.score << '/' << each.make_up;
    EXPECT_EQ(required_score(conduct, &row), each.conduct) << each.score << '/' << each.make_up;
  }
  // The second semester is read from other cells, d_scol2 and its make-up d_scolb2. The make-up 65
  // is lower, so 70 stands.
  const Stusco second{.d_scol2 = " 70", .d_scolb2 = " 65"};
  EXPECT_EQ(required_score({.cr_no = "ZZZ01", .grade = 2, .sem = 2}, &second), 70);
  EXPECT_EQ(required_score(course, nullptr), -1) << "no row of the course";
  EXPECT_EQ(required_score(conduct, nullptr), -1) << "no A2 row";
  EXPECT_EQ(required_score({.uvcode = "05", .grade = 2, .sem = 1}, &second), -1) << "no course code";
}

TEST_F(RecommendationScoresTest, ElectiveRecordsOf237BytesHoldTenBlocks) {
  add(Corse{.cr_no = "ZZZ03", .cr_name = "數學"});
  add(Corse{.cr_no = "ZZZ02", .cr_name = "閱讀與寫作Ⅰ"});
  add(Stusco{.d_no = "310001",
             .d_clano = "ZZZ03",
             .d_scou1 = " 81",
             .d_scou2 = " 90",
             .d_scol1 = " 77",
             .d_scol2 = " 85",
             .d_scolb1 = " 80"});
  add(Stusco{.d_no = "310001", .d_clano = "ZZZ04"});
  const std::vector<Uvcodes> definitions{{.uvcode = "03", .name = "未定"},
                                         {.uvcode = "08", .cr_no = "ZZZ03"},
                                         {.uvcode = "13", .cr_no = "ZZZ02"},
                                         {.uvcode = "18", .cr_no = "ZZZ04"}};
  const std::string none = " -1 -1 -1 -1";
  // A block is 10 bytes of name and four scores of 3. They run by grade, then semester: 81, the
  // make-up 80 instead of 77, 90, 85. ZZZ02 has a name, cut to 10 bytes, but no score row and
  // gives -1. ZZZ04 has an empty score row and gives 0. The six blocks left over are blank.
  const std::string blocks = std::string(10, ' ') + none + big5_of("數學", 10) + " 81 80 90 85" +
                             big5_of("閱讀與寫作", 10) + none + std::string(10, ' ') + "  0  0  0  0" +
                             std::string(6 * 22, ' ');
  const std::string text = file(definitions);
  EXPECT_EQ(text.substr(0, 239), "00705" + big5_of("王小明", 12) + blocks + "\r\n");
  EXPECT_EQ(text.substr(39, 22), big5_of("數學", 10) + " 81 80 90 85") << "block 2 at bytes 40 to 61";
  // The second record starts at 239, and its blocks follow 17 bytes later.
  EXPECT_EQ(text.substr(239 + 17, 22), std::string(10, ' ') + none) << "310002 has no record";
  EXPECT_EQ(text.size(), 2 * 239u);
}

TEST(DefinitionFaults, NameEveryRowThatTheFileCannotTake) {
  // The first and fifth rows are sound; the fifth shows that a slot typed as 4 is taken like 04.
  // The others fail on the slot, on grade 5, on the missing semester, and on a slot that is no
  // number.
  const std::vector<Uvcode> required{{.uvcode = "03", .cr_no = "ZZZ01", .grade = 1, .sem = 1},
                                     {.uvcode = "77", .name = "國文", .cr_no = "ZZZ01", .grade = 1, .sem = 1},
                                     {.uvcode = "05", .name = "英文", .cr_no = "ZZZ02", .grade = 5, .sem = 1},
                                     {.uvcode = "06", .name = "數學", .cr_no = "ZZZ03", .grade = 1},
                                     {.uvcode = "4", .cr_no = "ZZZ01", .grade = 4, .sem = 2},
                                     {.uvcode = "X1", .grade = 1, .sem = 1}};
  EXPECT_EQ(definition_faults(required),
            "項次「77」國文：項次必須是 03 到 76，檔案沒有這個欄位\n"
            "項次「05」英文：年級 5 不在 1 到 4 之間\n"
            "ZZZ03數學" +
                std::string(16, ' ') +
                "年級或學期欄位空白\n"
                "項次「X1」：項次必須是 03 到 76，檔案沒有這個欄位");
  EXPECT_EQ(definition_faults(std::span(required).first(1)), "");
  std::vector<Uvcodes> elective;
  // An elective slot is the start of a block, every fifth number from 03 to 48. A blank before or
  // after a single digit does no harm.
  for (const char* slot : {"03", "08", "48", "8 ", " 8"}) elective.push_back({.uvcode = slot});
  EXPECT_EQ(definition_faults(elective), "");
  elective.push_back({.uvcode = "09", .name = "英文"});
  EXPECT_EQ(definition_faults(elective),
            "項次「09」英文：項次必須是 03、08、13、18、23、28、33、38、43 或 48，檔案沒有這個欄位");
}

}  // namespace
}  // namespace ostrel::testing
