/*
 * Builds the address book and the mailing labels for a school of two classes and reads them back
 * as cells, dbf fields and label text. The stored students differ in what is on file: one is
 * complete, one left and has a separate parents' address, one has no personal data and one has no
 * parent's name. address_book returns a workbook to inspect, while address_labels feeds
 * hand_over_labels, which writes a dbf source and gives the clerk a document: communiL.odt if it
 * exists, otherwise a generated one.
 */
#include "rosters/address_book.h"

#include "framework/utility/list_sheet.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/replace.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/word_documents.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

// Twenty-six characters: 52 bytes in cp950, which fit the 76 of the dbf field P_ADD, but 78 in
// UTF-8, which would not.
constexpr const char* far_address = "高雄市前鎮區中山二路一百二十三巷四十五弄六號七樓之八";

class AddressBookTest : public RostersTest {
 protected:
  // The classes can be used here although they are declared below, because members are initialised
  // before the constructor body runs.
  AddressBookTest() {
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510001", .sc_clno = "01"});
    add(Perdata{.p_no = "510001",
                .p_name = "王小明",
                .p_sex = sex_code::male,
                .p_id = "A123456789",
                .p_birth = Date::roc(99, 12, 31),
                .p_tel = "02-1234",
                .p_add = "臺北市中正路1號",
                .zip1 = "100",
                .p_pname = "王大明",
                .p_rela = "父子"});
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
    add(Perdata{.p_no = "510002",
                .p_name = "林美玲",
                .p_sex = sex_code::female,
                .zip1 = "100",
                .p_pname = "林大同",
                .p_padd = far_address,
                .zip2 = "806"});
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510003", .sc_clno = "03"});
    add(Scou{.sc_no = elec.cl_no, .sc_stno = "520001", .sc_clno = "01"});
    add(Perdata{
        .p_no = "520001", .p_name = "陳美", .p_sex = sex_code::female, .p_add = "臺中市", .zip1 = "400"});
  }

  Texts rows(const Sheet& sheet) const {
    Texts texts;
    for (int row = 3; row <= sheet.last_row(); ++row) texts.push_back(row_text(sheet, row));
    return texts;
  }

  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
  const Class elec = add(Class{.cl_no = "15302111", .cl_name = "電子一甲"});
  // Copies the two classes above, so it has to stay declared after them.
  const Class both[2] = {mech, elec};
};

TEST_F(AddressBookTest, ASheetForEachClassListsThoseWhoLeftWhenAskedAndCountsOnlyThoseStillThere) {
  const Workbook book = address_book(office, both, {.with_left = true});
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械一甲", "電子一甲"));
  EXPECT_EQ(book.sheet(1).text("A1"), "一佰十五學年度第一學期班級學生通訊錄    班級：<機械一甲>");
  EXPECT_THAT(rows(book.sheet(1)),
              ElementsAre("510001|01|王小明|A123456789|男|99/12/31|王大明|父子|(100)臺北市中正路1號|02-1234",
                          "510002|02|林美玲||女||林大同||(100)||退學", "||?\?--?\?",
                          "合計人數：  1 男：  1 女：  0"));
  EXPECT_THAT(rows(book.sheet(2)),
              ElementsAre("520001|01|陳美||女||||(400)臺中市", "合計人數：  1 男：  0 女：  1"));
  keep(book, "communi");
}

TEST_F(AddressBookTest, AClassOfUpToAPageOfStudentsPrintsOnOnePage) {
  const Class large = add(Class{.cl_no = "15303111", .cl_name = "資訊一甲"});
  // One class grows seat by seat, and the checks run at exactly a full page and again with one
  // student more.
  for (int seat = 1; seat <= students_on_a_page + 1; ++seat) {
    const Text number(fmt::format("53{:04}", seat));
    add(Scou{.sc_no = large.cl_no, .sc_stno = number, .sc_clno = Text(fmt::format("{:02}", seat))});
    add(Perdata{.p_no = number, .p_name = "學生", .p_sex = sex_code::male});
    if (seat < students_on_a_page) continue;
    const Workbook book = address_book(office, std::vector{large}, {});
    if (seat == students_on_a_page) keep(book, "communi");
    const Sheet& sheet = book.sheet(1);
    ASSERT_TRUE(sheet.page.fit);
    EXPECT_EQ(sheet.page.fit->wide, 1);
    EXPECT_EQ(sheet.page.fit->tall, seat == students_on_a_page ? 1 : 0) << seat;
  }
}

TEST_F(AddressBookTest, OneListNamesTheClassOfEachRowAndTheKeywordNarrowsIt) {
  // The spaces round the keyword do not count, as no stored address has any. 510002 drops out
  // because with_left is not set.
  const Workbook book = address_book(office, both, {.by_class = false, .keyword = " 臺 "});
  EXPECT_EQ(book.sheet().text("A1"), "一佰十五學年度第一學期班級學生通訊錄");
  EXPECT_THAT(
      rows(book.sheet()),
      ElementsAre("機械一甲|510001|01|王小明|A123456789|男|99/12/31|王大明|父子|(100)臺北市中正路1號|02-1234",
                  "電子一甲|520001|01|陳美||女||||(400)臺中市", "合計人數：  2 男：  1 女：  1"));
  keep(book, "communiL");
  EXPECT_THAT(rows(address_book(office, both, {.keyword = "花蓮"}).sheet(1)),
              ElementsAre("合計人數：  0 男：  0 女：  0"));
}

TEST_F(AddressBookTest, TheLabelSourceIsADbfWithTheWholeParentsAddressAndItsPostalCode) {
  replace_file(office.app_root / "communiL.odt", "label document");
  hand_over_labels(office, address_labels(office, both, true));
  EXPECT_THAT(clerk.documents, ElementsAre(office.app_root / "communiL.odt"));
  const std::filesystem::path source = label_source(office);
  // The cd is needed because DBF opens the file by its bare name, and a double quote inside the
  // Python text would end the shell argument. A failed assert gives a non-zero exit. Row 1 takes
  // p_padd with zip2; row 0 has no p_padd and falls back to p_add with zip1.
  EXPECT_EQ(
      system(fmt::format(
                 "cd '{}' && /usr/bin/python3 -c \"\nimport dbfread\n"
                 "t = dbfread.DBF('communiL.dbf', encoding='cp950')\n"
                 "assert t.field_names == ['CL_NAME','SC_STNO','SC_CLNO','P_NAME','P_PNAME','P_ADD','ZIP'], "
                 "t.field_names\n"
                 "assert [f.length for f in t.fields] == [8, 8, 3, 10, 10, 76, 5]\n"
                 "rows = [tuple(r.values()) for r in t]\n"
                 "assert rows[0] == ('機械一甲', '510001', '01', '王小明', '王大明', '臺北市中正路1號', "
                 "'100'), rows[0]\n"
                 "assert rows[1] == ('機械一甲', '510002', '02', '林美玲', '林大同', '{}', '806'), rows[1]\n"
                 "assert rows[2] == ('機械一甲', '510003', '03', '', '', '', ''), rows[2]\n"
                 "assert len(rows) == 4\n\"",
                 source.parent_path().string(), far_address)
                 .c_str()),
      0);

  std::filesystem::remove(office.app_root / "communiL.odt");
  // False leaves out 510002, who left, so the rewritten source has 3 rows instead of 4.
  hand_over_labels(office, address_labels(office, both, false));
  EXPECT_EQ(read_dbf<Commi>(source).size(), 3);
}

TEST_F(AddressBookTest, WithoutADocumentOfTheSchoolsTheLabelsComeFilledTwoToARow) {
  hand_over_labels(office, address_labels(office, both, true));
  ASSERT_EQ(clerk.documents.size(), 1U);
  EXPECT_EQ(clerk.documents[0].parent_path(), office.app_root / "output");
  // A slash separates the lines of a label and || the labels of a row. Without a parent's name the
  // label is addressed through the student, as 陳美 同學家長; without personal data it keeps just class
  // and seat.
  EXPECT_EQ(document_text(clerk.documents[0]),
            fmt::format("100/臺北市中正路1號/王大明 家長 收/機械一甲 01號 王小明||806/{}/林大同 家長 "
                        "收/機械一甲 02號 林美玲\n"
                        "///機械一甲 03號||400/臺中市/陳美 同學家長 收/電子一甲 01號 陳美\n",
                        far_address));
  EXPECT_TRUE(std::filesystem::exists(label_source(office)));
}

TEST_F(AddressBookTest, TheStudentsWhoseLabelsHaveNoAddressAreNamedInOneMessage) {
  add(Scou{.sc_no = elec.cl_no, .sc_stno = "520002", .sc_clno = "02"});
  add(Perdata{.p_no = "520002", .p_name = "李小華", .zip1 = "400", .p_pname = "李大華"});
  hand_over_labels(office, address_labels(office, both, true));
  // A postal code alone is no address, so 520002 is named. 510002 is not, because p_padd is
  // filled.
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有住址也沒有戶籍地址，他們的標籤上沒有地址：\n"
                                         "機械一甲 03號 510003\n電子一甲 02號 520002 李小華"));
  EXPECT_EQ(clerk.documents.size(), 1U);
}

}  // namespace
}  // namespace ostrel::testing
