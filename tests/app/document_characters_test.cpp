// Control characters that the predecessor's tables and pasted text leave in names and addresses, through
// every document that the program fills and the workbooks beside them.
#include "fees/aid_rosters.h"
#include "fees/subsidies.h"
#include "rosters/address_book.h"
#include "school/queries.h"
#include "tests/support/office_test.h"
#include "tests/support/word_documents.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;

/// Each of them makes a part unreadable as it stands, or written as "&#11;".
constexpr const char* unfit[] = {"\x01", "\x0B", "\x0C", "\x1A", "\uFFFE", "\uFFFF"};

class DocumentCharactersTest : public OfficeTest {
 protected:
  DocumentCharactersTest() : OfficeTest(Data::sample) {
    const std::vector<Class> classes = classes_of(store, office.term).all();
    home = classes.front();
    const std::vector<Scou> members = memberships(store, office.term)
                                          .where(&Scou::sc_no, home.cl_no)
                                          .where(&Scou::sc_quit, "")
                                          .order_by(Scou::by_seat())
                                          .all();
    for (std::size_t at = 0; at < std::size(unfit); ++at) {
      const Text number = members.at(at).sc_stno;
      const std::string mark = unfit[at];
      store.where(&Perdata::p_no, number).set(&Perdata::p_name, Text("王" + mark + "明"));
      store.where(&Perdata::p_no, number).set(&Perdata::p_pname, Text("王" + mark + "父"));
      store.where(&Perdata::p_no, number).set(&Perdata::p_add, Text("臺北市" + mark + "中正路1號"));
      store.where(&Studata::st_no, number).set(&Studata::st_entno2, "C");
      for (const char* body : fees::jurisdictions)
        add(Feedata{.clno = home.cl_no,
                    .clname = home.cl_name,
                    .pclno = members.at(at).sc_clno,
                    .pno = number,
                    .pname = Text("王" + mark + "明"),
                    .fee = 5000,
                    .neadoc = "115/09/20臺教國署學字第1150092012號",
                    .memo = body});
      changed += fmt::format("\n{} 王明", number);
    }
  }

  /// The message that names the students whose texts lost characters.
  std::string changed =
      "下列學生的資料含有文件和工作表無法容納的控制字元，印出的資料已略去這些字元，請更正：";
  Class home;
};

TEST_F(DocumentCharactersTest, EveryDocumentAndWorkbookParsesOpensAndTheRunNamesTheStudentsChanged) {
  using namespace fees;
  const auto aid_documents = [&](Aid aid, const char* code) {
    const auto rows = aid_applicants(store, aid, {.term = office.term, .code = code});
    hand_over_aid_documents(office, aid, office.term, rows);
    return rows;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> runs{
      {"labels",
       [&] {
         rosters::hand_over_labels(office, rosters::address_labels(office, {&home, 1}, true));
       }},
      {"address book",
       [&] {
         hand_over(office, rosters::address_book(office, {&home, 1}, {.by_class = false}), "通訊錄");
       }},
      {"aboriginal", [&] { aid_documents(Aid::aboriginal, "C"); }},
      {"low income",
       [&] {
         const auto rows = aid_documents(Aid::low_income, "C");
         hand_over(office, fund_workbook(office, office.term, rows), "清寒學生獎助學金");
       }},
      {"disabled parent", [&] { aid_documents(Aid::disabled_parent, "C/C"); }},
      {"receipts",
       [&] {
         for (const char* body : jurisdictions) hand_over_receipts(office, body);
       }},
      {"register", [&] { hand_over(office, subsidy_register(office), "學雜費補助清冊"); }}};
  for (const auto& [name, run] : runs) {
    SCOPED_TRACE(name);
    const std::size_t before = clerk.documents.size();
    run();
    EXPECT_GT(clerk.documents.size(), before);
    EXPECT_THAT(clerk.heard(), Contains(changed));
  }

  ASSERT_EQ(clerk.documents.size(), 11U);
  const TempFolder converted;
  for (const fs::path& document : clerk.documents) {
    EXPECT_EQ(unparsed_parts(document), "") << document;
    fs::copy_file(document, converted / document.filename());
  }
  ASSERT_EQ(std::system(fmt::format("cd '{}' && {} >/dev/null 2>&1", converted.path().string(),
                                    office_command("$PWD/profile", "--convert-to pdf *.docx *.xlsx"))
                            .c_str()),
            0);
  for (const fs::path& document : clerk.documents)
    EXPECT_TRUE(fs::exists(converted / fs::path(document.filename()).replace_extension(".pdf"))) << document;
}

}  // namespace
}  // namespace ostrel::testing
