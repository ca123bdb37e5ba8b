// Control characters that the predecessor's tables and pasted text leave in names and addresses, through
// every document that the program fills, the workbooks beside them and the data files the documents merge.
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
using ::testing::ElementsAre;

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
    for (std::size_t at = 0; at <= std::size(unfit); ++at) {
      const Text number = members.at(at).sc_stno;
      // The last has a character that documents hold and Big5 lacks.
      const bool lacking = at == std::size(unfit);
      const std::string mark = lacking ? "𡘙" : unfit[at];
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
      if (!lacking) printed += fmt::format("\n{} 王明", number);
      merged += lacking ? fmt::format("\n{} 王𡘙明（𡘙）", number) : fmt::format("\n{} 王明", number);
    }
  }

  /// The message of a run that prints documents or workbooks alone.
  std::string printed =
      "下列學生的資料含有文件和工作表無法容納的控制字元，印出的資料已略去這些字元，請更正：";
  /// The message of a run that also writes the data file its documents merge.
  std::string merged =
      "下列學生的資料含有文件和檔案無法容納的字元，印出的文件和寫出的檔案已略去控制字元，"
      "括號中 Big5 沒有的字在檔案中已寫成「？」，請更正：";
  Class home;
};

TEST_F(DocumentCharactersTest, EveryDocumentAndWorkbookParsesOpensAndEachRunNamesTheStudentsChangedOnce) {
  using namespace fees;
  const auto aid_roster = [&](Aid aid, const char* code) {
    hand_over_aid_roster(office, aid, office.term,
                         aid_applicants(store, aid, {.term = office.term, .code = code}));
  };
  const auto receipts = [&](const char* body) { return [&, body] { hand_over_receipts(office, body); }; };
  const std::vector<std::tuple<const char*, std::function<void()>, const std::string&>> runs{
      {"labels",
       [&] {
         rosters::hand_over_labels(office, rosters::address_labels(office, {&home, 1}, true));
       },
       merged},
      {"address book",
       [&] {
         hand_over(office, rosters::address_book(office, {&home, 1}, {.by_class = false}), "通訊錄");
       },
       printed},
      {"aboriginal", [&] { aid_roster(Aid::aboriginal, "C"); }, merged},
      {"low income", [&] { aid_roster(Aid::low_income, "C"); }, merged},
      {"fund workbook",
       [&] {
         const auto rows = aid_applicants(store, Aid::low_income, {.term = office.term, .code = "C"});
         hand_over(office, fund_workbook(office, office.term, rows), "清寒學生獎助學金");
       },
       printed},
      {"disabled parent", [&] { aid_roster(Aid::disabled_parent, "C/C"); }, merged},
      {"receipts 1", receipts(jurisdictions[0]), merged},
      {"receipts 2", receipts(jurisdictions[1]), merged},
      {"receipts 3", receipts(jurisdictions[2]), merged},
      {"register", [&] { hand_over(office, subsidy_register(office), "學雜費補助清冊"); }, printed}};
  (void)clerk.heard();
  for (const auto& [name, run, told] : runs) {
    SCOPED_TRACE(name);
    const std::size_t before = clerk.documents.size();
    run();
    EXPECT_GT(clerk.documents.size(), before);
    // Neither the file's own list of the rows and fields that lost characters nor a second list of names.
    Texts about_characters;
    for (const std::string& each : clerk.heard())
      if (each.find("無法容納") != std::string::npos || each.find("無法照寫") != std::string::npos)
        about_characters.push_back(each);
    EXPECT_THAT(about_characters, ElementsAre(told));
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
