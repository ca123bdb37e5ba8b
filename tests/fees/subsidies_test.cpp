/*
 * Checks the subsidy register without its windows: class members become Feedata rows, and the
 * printed register, the audit sheet, the counts and the receipts are built from those rows. Tests
 * seed students through the shared fixture, pass them through add_all, and then change rows in the
 * store to set up a case. The results are read back cell by cell, or page by page for the
 * receipts. A term without rows raises NothingFound.
 */
#include "fees/subsidies.h"

#include "fees/aid_texts.h"
#include "school/documents.h"
#include "tests/fees/fees_test.h"
#include "tests/support/folders.h"
#include "tests/support/workbooks.h"

namespace ostrel::fees {
namespace {

using testing::row_text;

class SubsidiesTest : public FeesTest {
 protected:
  // Reads the class row anew on each call, so a seat or mark changed in the store since the last
  // add is taken along. The student must have a row in the home class.
  RosterMember member(const Text& student) {
    const Scou row = store.where(&Scou::sc_stno, student).where(&Scou::sc_no, home.cl_no).first().value();
    return {row, "王小明"};
  }

  void add_all(const std::vector<Text>& students, const Text& body = "台灣省") {
    std::vector<RosterMember> members;
    for (const Text& student : students) members.push_back(member(student));
    add_subsidies(store, office.term, home, members, body, {});
  }
};

TEST_F(SubsidiesTest, AMemberIsFoundByNumberAndBodyAndTakesHisSeatAndDocument) {
  const Text student = add_member(home.cl_no, 1, "01");
  // The mark decides the amount: C gives 17000 here, B gives 10000 further down, and no mark gives
  // 5000 in the tests below.
  store.where(&Scou::sc_stno, student).set(&Scou::sc_mark, "C");
  add_all({student});
  const Feedata first = subsidies(store, office.term).first().value();
  EXPECT_EQ(first.fee, 17000);
  EXPECT_EQ(first.neadoc, "申辦中");
  EXPECT_EQ(first.clname, "機械三1");

  store.where(&Scou::sc_stno, student).set(&Scou::sc_clno, "05");
  store.where(&Scou::sc_stno, student).set(&Scou::sc_mark, "B");
  store.where(&Studata::st_no, student).set(&Studata::st_indoc, ApprovalDocument("115/08/01教中字第1號"));
  // An amount changed by hand must outlast a second add. That add finds the row by number and
  // body, renews seat and document, and keeps 12345 although mark B would now give 10000. Under
  // 高雄市 there is no row yet, so a new one is made with 10000.
  store.where(&Feedata::pno, student).set(&Feedata::fee, 12345);
  add_all({student});
  add_all({student}, "高雄市");
  ASSERT_EQ(subsidies(store, office.term, "台灣省").count(), 1);
  const Feedata again = subsidies(store, office.term, "台灣省").first().value();
  EXPECT_EQ(again.fee, 12345);
  EXPECT_EQ(again.pclno, "05");
  EXPECT_EQ(again.neadoc, "115/08/01教中字第1號");
  EXPECT_EQ(subsidies(store, office.term, "高雄市").first()->fee, 10000);
}

TEST_F(SubsidiesTest, AnUnfilledDocumentCountsAsNone) {
  // Each case holds the latest document, the admission document and the text taken. The latest
  // wins when it is filled in; a bare preset gives way to the admission document; when neither is
  // filled in, 申辦中 stands for both.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases{
      {"115/09/01教中字第2號", "115/08/01教中字第1號", "115/09/01教中字第2號"},
      {ApprovalDocument::preset, "115/08/01教中字第1號", "115/08/01教中字第1號"},
      {"  /  /  教中  字第    號", "  /  /  教中  字第    號", "申辦中"},
      {"", "", "申辦中"}};
  for (const auto& [latest, admission, taken] : cases) {
    EXPECT_EQ(
        approval_of(Studata{.st_indoc = ApprovalDocument(admission), .st_neadoc = ApprovalDocument(latest)}),
        taken)
        << latest;
  }
}

TEST_F(SubsidiesTest, TheRegisterHasTwentyRowsAPage) {
  std::vector<Text> students;
  // One student more than a page holds, to force a second page.
  for (int n = 1; n <= 21; ++n) students.push_back(add_member(home.cl_no, n, seat_number(n)));
  add_all(students);
  // A zero amount must be printed as 0 and not left blank.
  store.where(&Feedata::pno, "310021").set(&Feedata::fee, 0);
  office.settings.set(setting::s_ttl, "青禾工商");
  const Workbook book = subsidy_register(office);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.text(2, 1), "青禾工商          一佰十五學年度第一學期");
  // Pages repeat every 28 rows: the heading moves from row 2 to row 30, and the first student from
  // row 5 to row 33, where the 21st stands.
  EXPECT_EQ(sheet.text(3, 8), "第1頁");
  // The class name 機械三1 is split over three columns.
  EXPECT_EQ(row_text(sheet, 5), "1|機械|三|1|王小明|5000||申辦中");
  EXPECT_EQ(sheet.text(30, 1), "青禾工商          一佰十五學年度第一學期");
  EXPECT_EQ(sheet.text(31, 8), "第2頁");
  EXPECT_EQ(row_text(sheet, 33), "21|機械|三|1|王小明|0||申辦中");

  const Workbook audit = audit_office_sheet(office);
  EXPECT_EQ(audit.sheet().text(1, 2), "一佰十五學年度第一學期學生就讀青禾工商學雜費補助統計表");
  EXPECT_EQ(audit.sheet().text(2, 10), "第1頁");
  EXPECT_EQ(audit.sheet().text(25, 9), "5000");
}

TEST_F(SubsidiesTest, CountsByAmountWithTheirSums) {
  for (int n = 1; n <= 3; ++n) add_member(home.cl_no, n, seat_number(n));
  add_all({"310001", "310002", "310003"});
  store.where(&Feedata::pno, "310003").set(&Feedata::fee, 17000);
  const Workbook counts = subsidy_counts(office, {home, group}, "台灣省", {});
  // The amounts are 5000, 5000 and 17000, and the three count columns stand for 5000, 10000 and
  // 17000, hence 2, 0 and 1.
  EXPECT_EQ(row_text(counts.sheet(), 3), "15301311|機械三1|2|0|1");
  EXPECT_EQ(row_text(counts.sheet(), 4), "153013A1|機械三A|0|0|0");
  EXPECT_EQ(row_text(counts.sheet(), 5), "|合計|2|0|1");
  EXPECT_EQ(counts.sheet().formula(5, 3), "=SUM(C3:C4)");
  const Workbook none = subsidy_counts(office, {}, "台灣省", {});
  EXPECT_EQ(row_text(none.sheet(), 3), "|合計|0|0|0");
  // Without classes the total stands in row 3 itself, where a sum starting at C3 would include its
  // own cell, so a plain 0 is written.
  EXPECT_EQ(none.sheet().formula(3, 3), "");
}

/// The pages of a document as LibreOffice prints it, a line each: how many receipts the page holds.
std::string receipts_on_pages(const std::filesystem::path& document) {
  // The copy gets a fixed name in a folder of its own, so the command can name it without quoting.
  // It is turned into a PDF, pdfinfo gives the number of pages, and for each page grep counts the
  // lines with the receipt's title. The doubled braces are fmt's way of writing single ones for
  // awk.
  const testing::TempFolder folder;
  std::filesystem::copy_file(document, folder / "receipts.docx");
  const int status = std::system(
      fmt::format("cd '{}' && {} >/dev/null 2>&1 && for page in $(seq $(pdfinfo receipts.pdf | awk '/^Pages/ "
                  "{{print $2}}')); do pdftotext -f $page -l $page receipts.pdf - | grep -c 學雜費補助收據; "
                  "done >pages",
                  folder.path().string(),
                  testing::office_command("$PWD/profile", "--convert-to pdf receipts.docx"))
          .c_str());
  // grep exits with 1 when it counts none, so a last page without a receipt fails here too.
  EXPECT_EQ(status, 0);
  return testing::bytes_of(folder / "pages");
}

TEST_F(SubsidiesTest, ThreeReceiptsOfTheLongestValuesTheFieldsHoldFillASheet) {
  office.settings.set(setting::s_ttl, "私立青禾高級工商職業學校");
  for (const char* body : jurisdictions) {
    // Twelve receipts at three a sheet make the four lines of 3 expected below.
    for (int n = 1; n <= 12; ++n)
      add(Feedata{.clno = home.cl_no,
                  .clname = "電機三忠",
                  .pclno = Text(fmt::format("{:03}", n)),
                  .pno = Text(fmt::format("31{:04}", n)),
                  .pname = "歐陽諸葛明",
                  .fee = 99999,
                  .neadoc = "115/09/20臺教國署學字第115009201234567號",
                  .memo = body});
  }
  // Shows that the field kept the whole number, without which the layout would be tried on a
  // shorter text. Chinese characters count two columns: 9 for the date, 14 for the seven
  // characters, 15 digits and 2 for 號 make 40.
  ASSERT_EQ(Text(subsidies(store, office.term).first()->neadoc).width(), 40);
  for (const char* body : jurisdictions) {
    SCOPED_TRACE(body);
    hand_over_receipts(office, body);
    EXPECT_EQ(receipts_on_pages(clerk.documents.back()), "3\n3\n3\n3\n");
  }
}

TEST_F(SubsidiesTest, AnEmptyTermIsSaid) {
  EXPECT_THROW(subsidy_register(office), NothingFound);
  EXPECT_THROW(audit_office_sheet(office), NothingFound);
}

}  // namespace
}  // namespace ostrel::fees
