/*
 * Walks the fee windows over the sample tables and checks mostly that lists, sheets and documents
 * come out with enough rows, not what each row says. One test follows the fees from their codes to
 * the transferred records; the other prints the lists and documents.
 */
#include "framework/corvel/directory.h"
#include "platform/files/dbf.h"
#include "tests/fees/fees_test.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/word_documents.h"

namespace ostrel::fees {
namespace {

using testing::Driver;
using ::testing::Gt;
using ::testing::HasSubstr;

class FeeSampleTest : public testing::SampleScreenTest {
 protected:
  // The mark must be on the classes before a window opens; the list test asks for it as 班級記號.
  FeeSampleTest() { classes_of(store, office.term).set(&Class::cl_mark1, "A"); }

  int last_row() const { return clerk.workbook().sheet().last_row(); }
};

TEST_F(FeeSampleTest, TheTermsFeesGoFromTheCodesToTheBankFile) {
  EXPECT_THAT(open("feebase").grid("codes").size(), Gt(4));
  const Driver screen = open("feefunc");
  screen.right_click("填入");
  screen.click("轉出");
  // Nothing is filled in, yet over 100 records are transferred: the items are there already.
  EXPECT_THAT(clerk.heard(), ElementsAre("共填入     0筆資料!", HasSubstr("共轉出")));
  in_dialog([](const Driver& browse) { EXPECT_THAT(browse.grid().size(), Gt(100)); });
  screen.click("流覽");
  in_dialog([](const Driver& items) { EXPECT_EQ(items.grid("items").size(), 4); });
  screen.grid("roster").double_click(0);
}

TEST_F(FeeSampleTest, EveryListAndSheetHasRows) {
  // This window stays open beside the later ones, as its receipts are asked for last.
  const Driver subsidies = open("feedata");
  EXPECT_THAT(subsidies.grid("register").size(), Gt(0));
  for (const char* sheet : {"清冊", "統計", "農林統計"}) {
    subsidies.click(sheet);
    EXPECT_THAT(last_row(), Gt(4)) << sheet;
  }
  open("feelst").fill("班級記號", "A").click("列印");
  EXPECT_THAT(last_row(), Gt(100));
  open("scholar").click("輸出");
  EXPECT_THAT(last_row(), Gt(2));
  open("lowincom").click("workbook");
  EXPECT_THAT(last_row(), Gt(2));
  EXPECT_THAT(clerk.heard(), ::testing::IsEmpty());

  open("obaw").click("documents");
  open("victim").click("documents");
  open("lowincom").click("documents");
  subsidies.click("收據");
  for (const char* source : {"obaw_dbf.dbf", "victim_dbf.dbf"})
    EXPECT_THAT(DbfTable(office.app_root / "data" / source).size(), Gt(2)) << source;
  // Asserted and not just expected, because stepping back five from the end of a shorter vector is
  // undefined.
  ASSERT_THAT(clerk.documents.size(), Gt(5U));
  // Trimmed, so that padding around the stored name does not have to appear in the documents.
  const std::string school = office.settings.get(setting::s_ttl).trimmed().str();
  for (auto file = clerk.documents.end() - 5; file != clerk.documents.end(); ++file) {
    EXPECT_EQ(file->extension(), ".docx");
    const std::string text = testing::document_text(*file);
    EXPECT_THAT(text, HasSubstr(school)) << *file;
    EXPECT_THAT(std::ranges::count(text, '\n'), Gt(5)) << *file;
  }
}

}  // namespace
}  // namespace ostrel::fees
