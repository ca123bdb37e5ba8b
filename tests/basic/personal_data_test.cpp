/*
 * Checks the rules behind the personal data screen without opening it: spelling names from stored
 * readings, postal codes from addresses, the portal's contact file and the path of a photo. The
 * fixture stores one reading per row, and the spelling tests look up each character there. Results
 * are read afresh from the store, since the functions work on stored rows and not on the copies a
 * test holds.
 */
#include "basic/photo.h"
#include "basic/portal_contacts.h"
#include "basic/postal_codes.h"
#include "basic/romanised_names.h"
#include "platform/files/dbf_rows.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::basic {
namespace {

using namespace testing;

class PersonalDataTest : public OfficeTest {
 protected:
  PersonalDataTest() {
    // 明 has two readings; the one stored first, MING, is expected throughout.
    for (const auto& [character, syllable] : {std::pair{"王", "WANG"},
                                              {"小", "HSIAO"},
                                              {"明", "MING"},
                                              {"歐", "OU"},
                                              {"陽", "YANG"},
                                              {"明", "MENG"}})
      add(Cncvt{.cword = character, .eword1 = syllable});
  }
};

TEST_F(PersonalDataTest, ANameOfFourCharactersOrMoreHasADoubleSurname) {
  // Up to three characters the first is the surname, from four on the first two are: 歐陽小明 gives
  // OU-YANG,HSIAO-MING. A blank in front is dropped, but a wide blank inside counts as a character
  // without a reading and gives question marks.
  for (const auto& [name, spelt] : {std::pair{" 王明", "WANG,MING"},
                                    {"王小明", "WANG,HSIAO-MING"},
                                    {"歐陽小明", "OU-YANG,HSIAO-MING"},
                                    {"歐陽小小明", "OU-YANG,HSIAO-HSIAO-MING"},
                                    {"王　明", "WANG,?\?-MING"},
                                    {"王堃", "WANG,??"},
                                    {"", ""}})
    EXPECT_EQ(romanised_name(store, name), spelt);
  // Spelling a single name does not store the characters it lacks, unlike the run over the whole
  // school.
  EXPECT_EQ(store.from<Cncvt>().count(), 6);
}

TEST_F(PersonalDataTest, TheWholeSchoolPassesOverBlanksAndCollectsMissingCharacters) {
  // Each case gives the name, the spelling before and the spelling after. Blanks inside a name are
  // skipped here. A spelling with question marks is worked out again, while a complete one such as
  // WONG,FUNG stays.
  const std::vector<std::array<const char*, 3>> cases{
      {"王　明", "", "WANG,MING"},        {"王  明", "", "WANG,MING"},
      {"王 明", "", "WANG,MING"},         {"王　　明", "", "WANG,MING"},
      {"王堃堃", "", "WANG,?\?-??"},      {"王小", "WANG,??", "WANG,HSIAO"},
      {"王峯", "WONG,FUNG", "WONG,FUNG"}, {"", "", ""}};
  std::vector<Perdata> students;
  for (const auto& [name, before, after] : cases)
    students.push_back(add(Perdata{.p_name = name, .p_ename = before}));
  romanise_school(store);
  for (std::size_t each = 0; each < cases.size(); ++each)
    EXPECT_EQ(fresh(students[each]).p_ename, cases[each][2]);
  const auto collected = store.where(&Cncvt::eword1, "??").all();
  // 堃 occurs twice in its name but is stored once. 峯 has no reading either, but is not collected,
  // because that student's spelling was already complete.
  ASSERT_EQ(collected.size(), 1);
  EXPECT_EQ(collected[0].cword, "堃");
}

TEST_F(PersonalDataTest, PostalCodesFollowTheSmallestPlaceOfEachAddress) {
  add(Zip{.zip_no = "100", .zip_name = "台北市中正區"});
  add(Zip{.zip_no = "220", .zip_name = "台北縣板橋市"});
  const Perdata both = add(Perdata{.p_add = "台北市中正區一路", .p_padd = "台北縣板橋市二路", .p_mark = "A"});
  // An address without a known place loses its old code, so both 999s are cleared.
  const Perdata neither =
      add(Perdata{.p_add = "一路3號", .zip1 = "999", .p_padd = "區", .zip2 = "999", .p_mark = "A"});
  // Has no mark and so is not among the rows handed over: its code stays empty although the
  // address would match.
  const Perdata hidden = add(Perdata{.p_add = "台北市中正區"});
  fill_postal_codes(store.where(&Perdata::p_mark, "A"));
  EXPECT_EQ(fresh(both).zip1 + "|" + fresh(both).zip2, "100|220");
  EXPECT_EQ(fresh(neither).zip1 + fresh(neither).zip2 + fresh(hidden).zip1, "");
}

TEST_F(PersonalDataTest, ThePortalUpdateCountsValuesAndTouchesNothingElse) {
  const Perdata student = add(Perdata{.p_no = "515001", .p_name = "王明", .p_tel = "1", .p_add = "舊址"});
  const auto file = office.app_root / "perdata.dbf";
  // 515002 is not in the store and is not added. For 515001 the name is ignored.
  ASSERT_EQ(write_dbf(std::vector<Perdata>{{.p_no = "515002", .p_tel = "2"},
                                           {.p_no = "515001", .p_name = "別人", .p_add = "新址"}},
                      file),
            "");
  // Counts changed values, not students: the telephone is emptied by the file's blank and the
  // address is replaced, which makes 2. A second run finds both equal and returns 0.
  EXPECT_EQ(take_portal_contacts(store, file), 2);
  EXPECT_EQ(take_portal_contacts(store, file), 0);
  EXPECT_EQ(fresh(student).p_name + fresh(student).p_tel + fresh(student).p_add, "王明新址");
  EXPECT_EQ(store.from<Perdata>().count(), 1);

  write_bytes(file, "not a table");
  EXPECT_THAT([&] { take_portal_contacts(store, file); }, FailsSaying("perdata.dbf"));
}

TEST_F(PersonalDataTest, ANumberCannotLeadOutOfThePhotoFolder) {
  EXPECT_EQ(photo_file(office, " 515001"), office.app_root / "photo" / "515001.jpg");
  // A number holding a slash, a backslash or a colon gives no path at all.
  for (const char* number : {"../a", "..\\a", "c:a"}) EXPECT_FALSE(photo_file(office, number));
}

}  // namespace
}  // namespace ostrel::basic
