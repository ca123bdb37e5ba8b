/*
 * Tests how a term's fee codes are numbered, how the dialog edits one student's fee items, and how
 * a fill gives the marked codes to whole classes. Edits stay in FeeItemEdit until write_back,
 * which replaces the stored items only if something has changed.
 */
#include "tests/fees/fees_test.h"

namespace ostrel::fees {
namespace {

TEST_F(FeesTest, NewCodesFollowTheTermsLastOne) {
  EXPECT_EQ(add_fee_code(store, office.term).fe_num, "01");
  add(Feebase{.fe_num = "07", .fe_yrul = "142"});  // another term's
  for (const char* code : {"02", "03", "04", "05"}) add_code(code, 100);
  // The gap at 03 is not filled again, and the 07 of the other term does not count: the next code
  // is this term's last plus one, 05 + 1.
  store.where(&Feebase::fe_num, "03").remove();
  const Feebase added = add_fee_code(store, office.term);
  EXPECT_EQ(added.fe_num, "06");
  EXPECT_EQ(added.fe_mark, "A");
  EXPECT_EQ(added.fe_yrul, "151");
}

TEST_F(FeesTest, AfterCode99NoneIsAdded) {
  add_code("98", 100);
  EXPECT_EQ(add_fee_code(store, office.term).fe_num, "99");
  EXPECT_THAT([&] { add_fee_code(store, office.term); }, FailsSaying("99"));
  EXPECT_EQ(fee_codes(store, office.term).count(), 2);
  // A code that is not a number is passed over, so numbering starts at 01.
  EXPECT_EQ(next_fee_code({Feebase{.fe_num = "X1"}}), "01");
}

TEST_F(FeesTest, TheDialogShowsTheItemsOfTheTermsCodes) {
  add_code("02", 500, "");
  add_code("01", 1200);
  give("310001", {"02", "09", "01"});  // 09 is no code of the term
  const std::vector<FeeItem> items = fee_items_of(store, office.term, "310001");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].fe_num, "01");
  EXPECT_EQ(items[0].fe_fee, 1200);
  EXPECT_EQ(items[1].fe_name, "費02");
}

TEST_F(FeesTest, AMistypedOrEmptiedCodeKeepsThePreviousOne) {
  add_code("01", 1200);
  add_code("02", 500);
  give("310001", {"01"});
  FeeItemEdit edit(store, office.term, "310001");
  EXPECT_THAT([&] { edit.type_code(0, "07"); }, FailsSaying("代碼輸入錯誤!"));
  edit.type_code(0, "");
  EXPECT_EQ(edit.rows()[0].fe_num, "01");
  EXPECT_FALSE(edit.changed());
  // The new row never gets a valid code, so it stays empty and write_back leaves it out.
  edit.add();
  EXPECT_THAT([&] { edit.type_code(1, "07"); }, FailsSaying("代碼輸入錯誤!"));
  edit.type_code(0, "02");
  edit.write_back();
  EXPECT_THAT(items_of("310001"), ElementsAre("02"));
}

TEST_F(FeesTest, ClosingWithoutAChangeLeavesTheItems) {
  add_code("01", 1200);
  give("310001", {"01", "09"});
  FeeItemEdit edit(store, office.term, "310001");
  // An empty row is no change, so nothing is written and 09, unseen in the dialog, survives.
  edit.add();
  edit.write_back();
  EXPECT_THAT(items_of("310001"), ElementsAre("01", "09"));
  // A change rewrites them from the dialog, which does not show 09.
  FeeItemEdit again(store, office.term, "310001");
  again.add();
  again.type_code(1, "01");
  again.write_back();
  EXPECT_THAT(items_of("310001"), ElementsAre("01", "01"));
  // Removal goes by row, so only one of the two equal codes disappears.
  FeeItemEdit removing(store, office.term, "310001");
  removing.remove(0);
  removing.write_back();
  EXPECT_THAT(items_of("310001"), ElementsAre("01"));
}

TEST_F(FeesTest, TheFillGivesEachMemberEveryMarkedCodeOnce) {
  add_code("01", 1200);
  add_code("02", 500, "");
  add_code("03", 800);
  const Text both = add_member(home.cl_no, 1, "01");
  add_member(group.cl_no, 1, "05");
  const Text leaver = add_member(home.cl_no, 2, "02");
  store.where(&Scou::sc_stno, leaver).set(&Scou::sc_quit, "Y");
  give(both, {"02"});
  // Both students lack 01 and 03, which makes four. The second class adds nothing for the student
  // who is in both, and having quit does not exclude the leaver.
  EXPECT_EQ(fill_fee_items(store, office.term, {home, group}), 4);
  EXPECT_THAT(items_of(both), ElementsAre("01", "02", "03"));
  EXPECT_THAT(items_of(leaver), ElementsAre("01", "03"));
  EXPECT_EQ(fill_fee_items(store, office.term, {home, group}), 0);
  store.from<Feebase>().set(&Feebase::fe_mark, "");
  EXPECT_EQ(fill_fee_items(store, office.term, {home}), 0);
}

}  // namespace
}  // namespace ostrel::fees
