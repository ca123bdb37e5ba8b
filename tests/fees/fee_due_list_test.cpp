#include "fees/fee_due_list.h"

#include "tests/fees/fees_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::fees {
namespace {

using testing::row_text;

TEST_F(FeesTest, TheFeeDueListNamesTheReductionsAndCountsThoseInClass) {
  add(Ent2{.et_num = "A", .et_name = "  低收入戶", .et_rat1 = "全免", .et_rat2 = "2/3"});
  const Text girl = add_member(home.cl_no, 1, "02", "林美華");
  store.where(&Perdata::p_no, girl).set(&Perdata::p_sex, 2);
  store.where(&Studata::st_no, girl).set(&Studata::st_entno2, "A");
  const Text boy = add_member(home.cl_no, 2, "01");
  store.where(&Studata::st_no, boy).set(&Studata::st_entno2, "Q");  // no such identity
  const Text leaver = add_member(home.cl_no, 3, "03");
  store.where(&Scou::sc_stno, leaver).set(&Scou::sc_quit, "Y");
  const Text unknown = add_member(group.cl_no, 4, "01");
  store.where(&Perdata::p_no, unknown).remove();

  const Workbook book = fee_due_list(office, {home, group}, "#");
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.name(), "應繳費學生資料");
  EXPECT_EQ(sheet.text("A1"), "高級職業學校一佰十五學年度第一學期應繳費學生資料列表");
  EXPECT_EQ(row_text(sheet, 3), "機械三1|310002|01| 王小明");
  EXPECT_EQ(row_text(sheet, 4), "機械三1|310001|02|#林美華|低收入戶學費減免：全免      雜費減免：2/3");
  EXPECT_EQ(row_text(sheet, 5), R"(機械三A|310004|01|??--??)");
  // Without personal data a student counts as a girl.
  EXPECT_EQ(row_text(sheet, 6), "|合計人數：   3   男：   1   女：   2");
}

}  // namespace
}  // namespace ostrel::fees
