/*
 * Compares the bank's dBASE file byte for byte after a transfer of classes, and reads it back with
 * Python's dbfread. The tests seed fee codes, members and their items, transfer them, and then cut
 * rows out of the file by fixed offsets. A transfer writes the rows from the store again, so
 * repeating it gives the same ones, while a refused transfer must leave the earlier file as it
 * was.
 */
#include "platform/files/dbf.h"
#include "platform/text/big5.h"
#include "tests/fees/fees_test.h"

namespace ostrel::fees {
namespace {

using testing::bytes_of;

// A dBASE header takes 32 bytes, 32 more for each of the 45 fields and one end byte, 1473 in all.
// The 341 bytes of a row include the flag in front, a blank or, for a removed row, an asterisk.
// One more byte closes the file.
constexpr int header_size = 32 + 45 * 32 + 1, row_size = 341;

std::string blanks(int count) {
  return std::string(count, ' ');
}

std::string field(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class BankFile : public FeesTest {
 protected:
  std::string row_bytes(int row) {
    return bytes_of(bank_file(office)).substr(header_size + row * row_size, row_size);
  }

  int transfer(const std::vector<Class>& classes) { return transfer_to_bank(office, classes); }

  bool reads_back(const std::string& checks) {
    testing::write_bytes(office.app_root / "check.py",
                         "import dbfread\nrows = list(dbfread.DBF('data/smfee.dbf', "
                         "encoding='cp950', char_decode_errors='strict'))\n" +
                             checks);
    return std::system(
               fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()) == 0;
  }
};

TEST_F(BankFile, ARowHoldsItsSlotsByteForByte) {
  add_code("01", 1234);
  add_code("02", 500, "");
  add_code("03", 2000);
  const Text student = add_member(home.cl_no, 1, "007", "歐陽家豪明");
  // 02 has no mark and 08 is not among the codes, so neither is charged: slot 2 stays blank and
  // the total is 1234 + 2000 = 3234. The name field has 8 bytes, so the fifth character is
  // dropped.
  give(student, {"01", "02", "03", "08"});
  EXPECT_EQ(transfer({home}), 1);

  const std::string expected =
      " " + blanks(11) + field("310001", 10) + field("歐陽家豪", 8) + blanks(2) + field("機械科", 12) +
      blanks(2) + field("機械三1", 12) + blanks(2) + blanks(1) + blanks(5) + "07" + "003234" + "001234" +
      blanks(6) + "002000" + blanks(6 * 21) + blanks(1) + field("中山路1號", 76) + blanks(2) +
      field("一般生", 18) + blanks(1) + blanks(5) + blanks(5) + blanks(14) + blanks(1);
  ASSERT_EQ(expected.size(), std::size_t{row_size});
  EXPECT_EQ(row_bytes(0), expected);
  EXPECT_EQ(bytes_of(bank_file(office)).size(), std::size_t{header_size + row_size + 1});
  EXPECT_TRUE(reads_back(R"(
assert len(rows) == 1
row = rows[0]
assert list(row.keys())[:3] == ['帳號', '學號', '姓名'] and len(row) == 45, list(row.keys())
assert row['學號'] == '310001' and row['姓名'] == '歐陽家豪' and row['座號'] == '07'
assert row['應繳款金額'] == '003234' and row['金額1'] == '001234' and row['金額2'] == '' and row['金額3'] == '002000'
assert row['金額4'] == '' and row['科系別'] == '機械科' and row['班別'] == '機械三1' and row['備用'] == '一般生'
)"));
}

TEST_F(BankFile, SeatsAndIdentities) {
  add_code("01", 100);
  // 007 loses a leading zero to fit, but 123 keeps its first two digits, and 7 is not filled up
  // with a zero.
  const std::vector<std::pair<const char*, const char*>> seats{
      {"07", "07"}, {"007", "07"}, {"7", "7"}, {"123", "12"}, {"", ""}};
  for (int n = 1; const auto& [seat, written] : seats) {
    give(add_member(home.cl_no, n++, seat), {"01"});
  }
  store.where(&Studata::st_no, "310002").set(&Studata::st_entno1, "原住民");
  store.where(&Studata::st_no, "310003").remove();
  transfer({home});
  for (int row = 0; const auto& [seat, written] : seats)
    EXPECT_EQ(row_bytes(row++).substr(66, 2), field(written, 2)) << seat;
  EXPECT_EQ(row_bytes(1).substr(297, 18), field("原住民", 18));
  EXPECT_EQ(row_bytes(2).substr(297, 18), field("一般生", 18));
}

TEST_F(BankFile, SlotsFollowTheItemsAndTwentyFourFit) {
  for (int code = 1; code <= 25; ++code) add_code(fmt::format("{:02}", code), code);
  const Text full = add_member(home.cl_no, 1, "01");
  for (int code = 1; code <= 24; ++code) add(Smfeetmp{.sc_stno = full, .fe_num = fmt::format("{:02}", code)});
  transfer({home});
  const std::string row = row_bytes(0);
  // The total stands at 68 and slot 1 at 74, so slot 24 starts at 212 and the block ends at 218.
  // The amounts equal the codes, and 1 + 2 + ... + 24 = 300.
  for (int slot = 1; slot <= 24; ++slot) EXPECT_EQ(row.substr(74 + 6 * (slot - 1), 6), amount_text(slot));
  EXPECT_EQ(row.substr(68, 6), "000300");
}

TEST_F(BankFile, TooManyItemsOrTooLargeATotalLeaveTheFileAsItWas) {
  // Together with the next code this makes 1,000,000, one more than the six digits of the total
  // can hold.
  add_code("01", 600'000);
  add_code("02", 400'000);
  for (int code = 3; code <= 25; ++code) add_code(fmt::format("{:02}", code), 1);
  const Text first = add_member(home.cl_no, 1, "01");
  give(first, {"01"});
  transfer({home});
  const std::string before = bytes_of(bank_file(office));

  const Text many = add_member(home.cl_no, 2, "02");
  for (int code = 1; code <= 25; ++code) add(Smfeetmp{.sc_stno = many, .fe_num = fmt::format("{:02}", code)});
  EXPECT_THAT([&] { transfer({home}); }, FailsSaying("310002"));
  // The 25 items have to go first, or the next refusal could again come from their number instead
  // of the total.
  store.where(&Smfeetmp::sc_stno, many).remove();
  give(many, {"01", "02"});
  EXPECT_THAT([&] { transfer({home}); }, FailsSaying("310002"));
  EXPECT_EQ(bytes_of(bank_file(office)), before);
}

TEST_F(BankFile, AStudentInTwoListedClassesHasOneRowUnderTheHomeClass) {
  add_code("01", 100);
  const Text both = add_member(home.cl_no, 1, "03");
  add_member(group.cl_no, 1, "09");
  give(both, {"01"});
  const Text elective_only = add_member(group.cl_no, 2, "10");
  give(elective_only, {"01"});
  add_member(home.cl_no, 3, "04");  // without items, counted all the same
  // The result counts memberships, two in each class, not rows. The group is listed first, so its
  // other student has row 0; the one in both classes waits for home and takes the class name and
  // seat 03 from there.
  EXPECT_EQ(transfer({group, home}), 4);
  EXPECT_EQ(bytes_of(bank_file(office)).size(), std::size_t{header_size + 2 * row_size + 1});
  EXPECT_EQ(row_bytes(0).substr(12, 6), elective_only.str());
  EXPECT_EQ(row_bytes(1).substr(12, 6), both.str());
  EXPECT_EQ(row_bytes(1).substr(46, 12), field("機械三1", 12));
  EXPECT_EQ(row_bytes(1).substr(66, 2), "03");
}

TEST_F(BankFile, TransfersAgainTheSameAndRemovedRowsStayMarked) {
  add_code("01", 100);
  give(add_member(home.cl_no, 1, "01"), {"01"});
  give(add_member(home.cl_no, 2, "02"), {"01"});
  transfer({home});
  const std::string first = bytes_of(bank_file(office));
  transfer({home});
  EXPECT_EQ(bytes_of(bank_file(office)).substr(32), first.substr(32));  // the date may differ

  // Removal sets the flag and leaves the row in place, so row 1 is still found at its offset,
  // while both readers skip row 0. The blank after the number does not matter. The transfer below
  // brings the row back.
  EXPECT_EQ(remove_from_bank_file(bank_file(office), "310001 "), 1);
  EXPECT_EQ(row_bytes(0)[0], '*');
  EXPECT_EQ(row_bytes(1)[0], ' ');
  EXPECT_EQ(DbfTable(bank_file(office)).size(), 1);
  EXPECT_TRUE(reads_back("assert [row['學號'] for row in rows] == ['310002']\n"));
  transfer({home});
  EXPECT_EQ(row_bytes(0)[0], ' ');
}

TEST_F(BankFile, AnEmptyFileIsMadeWhenMissing) {
  ensure_bank_file(bank_file(office));
  EXPECT_EQ(bytes_of(bank_file(office)).size(), std::size_t{header_size + 1});
  EXPECT_TRUE(reads_back("assert rows == []\n"));
}

}  // namespace
}  // namespace ostrel::fees
