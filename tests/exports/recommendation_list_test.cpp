/*
 * Checks the 34-byte records of the recommendation list for one class, from the walk over its
 * members to the rendered text. The members are seeded out of order and one of them has left, so
 * the expected text proves both the sorting and the omission.
 */
#include "exports/recommendation_list.h"

#include "platform/files/fixed_width.h"
#include "platform/text/big5.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace exports;

class RecommendationListTest : public OfficeTest {
 protected:
  RecommendationListTest() {
    // Number order and seat order disagree on purpose: 310001 has the higher seat. Its three-digit
    // seat 009 must shrink to 09.
    for (const auto& [number, seat] : {std::pair{"310002", "05"}, {"310001", "009"}})
      add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = seat});
    add(Perdata{.p_no = "310002", .p_name = "王小明", .p_id = "A123456789"});
    add(Scou{.sc_no = home.cl_no, .sc_stno = "310003", .sc_clno = "03", .sc_quit = "Y"});
  }

  std::string file(const std::optional<Text>& unit_code) {
    const ExportWalk walk(store, Semester::first, std::vector<Class>{home},
                          {.class_mark = "3", .in_seat_order = false});
    return fixed_width_text(recommendation_list_table(walk, unit_code));
  }

  Class home = add(Class{.cl_no = "15301311", .cl_mark1 = "3", .t_page = 7});
};

TEST_F(RecommendationListTest, RecordsOf34BytesInStudentNumberOrderWithoutTheWithdrawn) {
  // 12300709 is unit code 123, page 007 and seat 09. Name (12), dashes (4) and identity number
  // (10) complete the 34 bytes.
  EXPECT_EQ(file(Text("123")), "12300709" + std::string(12, ' ') + "----" + std::string(10, ' ') + "\r\n" +
                                   "12300705" + big5::encode(big5::fit("王小明", 12)) + "----A123456789\r\n");
  // Without a unit code, page and seat are left blank as well. Offset 36 is the second record,
  // after 34 bytes and the line end.
  EXPECT_EQ(file(std::nullopt).substr(36, 8), "        ");
}

}  // namespace
}  // namespace ostrel::testing
