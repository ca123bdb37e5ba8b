/*
 * Checks that a course code with a letter in fourth place has its fourth and fifth characters
 * exchanged, first on the plain function and then across four store tables and the failed-credit
 * DBF file. The main fixture fills the tables and a file named by a setting, and codes_now reads
 * them back in one fixed order so that whole states can be compared. The failure tests record the
 * state, make a table or the file fail, and expect the same state afterwards. A second fixture
 * leaves the setting out to check which file is used then.
 */
#include "maintenance/course_code_swap.h"

#include "credits/failed_files.h"
#include "platform/files/dbf.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "school/installation.h"
#include "school/tables.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;
using testing::Texts;

// Places count characters, not bytes: in 101A1 the fourth is A, so A and 1 change places, while in
// 10甲1A it is the digit 1 and there is no result. A four-character code gets a space as its fifth,
// so 101A becomes "101 A". With two letters a second swap restores the first code.
TEST(SwappedCode, MovesOnlyALetterInTheFourthPlace) {
  const std::vector<std::pair<Text, std::optional<Text>>> cases{
      {"101A1", Text("1011A")},
      {"1011A", std::nullopt},
      {"101AB", Text("101BA")},
      {"101BA", Text("101AB")},
      {"A1", std::nullopt},
      {"101 1", std::nullopt},
      {"", std::nullopt},
      // A Chinese character is one character, and comes after the letters.
      {"101A甲", Text("101甲A")},
      {"101甲1", Text("1011甲")},
      {"10甲1A", std::nullopt},
      {"101A", Text("101 A")}};
  for (const auto& [code, swapped] : cases) EXPECT_EQ(swapped_code(code), swapped) << code;
}

class CourseCodeSwapTest : public testing::OfficeTest {
 protected:
  CourseCodeSwapTest() {
    // The setting holds the path without its extension; the file itself is retake.dbf.
    credits::set_s_sour(office, Text(path_text(folder.path() / "retake")));
    std::vector<credits::Ntgsco> failed{{.cr_no = "101A1", .st_no = "1"}, {.cr_no = "1011A", .st_no = "2"}};
    EXPECT_EQ(write_dbf(failed, file), "");
    add(Recrslt{.cr_no = "101A1"});
    add(Scotab{.ta_clno = "101A1"});
    add(Scotab{.ta_clno = "2021B"});
    add(Sltcor{.cr_no = "101AB"});
    add(Stusco{.d_clano = "A1"});
  }

  Texts codes_now() {
    Texts codes;
    for (const auto& row : store.from<Recrslt>().all()) codes.push_back(row.cr_no.str());
    for (const auto& row : store.from<Scotab>().order_by({&Scotab::ta_clno}).all())
      codes.push_back(row.ta_clno.str());
    for (const auto& row : store.from<Sltcor>().all()) codes.push_back(row.cr_no.str());
    for (const auto& row : store.from<Stusco>().all()) codes.push_back(row.d_clano.str());
    for (const auto& row : read_dbf<credits::Ntgsco>(file)) codes.push_back(row.cr_no.str());
    return codes;
  }

  const std::filesystem::path file = folder.path() / "retake.dbf";
};

TEST_F(CourseCodeSwapTest, SwapsTheStoreTablesAndTheFailedCreditFileThatTheSettingNames) {
  // Rows that need no swap are not counted: 2021B has a digit in fourth place, A1 is too short,
  // and the file's second row is already 1011A.
  EXPECT_THAT(swap_course_codes(office),
              ElementsAre("recrslt.dbf共修正     1筆資料", "scotab.dbf共修正     1筆資料",
                          "sltcor.dbf共修正     1筆資料", "stusco.dbf共修正     0筆資料",
                          "ntgsco.dbf共修正     1筆資料"));
  EXPECT_THAT(codes_now(), ElementsAre("1011A", "1011A", "2021B", "101BA", "A1", "1011A", "1011A"));
}

TEST_F(CourseCodeSwapTest, AFailingTableChangesNothing) {
  const std::string file_before = read_file(file);
  const Texts before = codes_now();
  // The report lists sltcor after recrslt and scotab, so changes already made to those must be
  // undone too.
  break_writes_to("sltcor");
  EXPECT_THROW(swap_course_codes(office), Failure);
  EXPECT_EQ(codes_now(), before);
  EXPECT_EQ(read_file(file), file_before);
}

TEST_F(CourseCodeSwapTest, AFileThatCannotBeWrittenChangesNothingAndLeavesNoCopy) {
  const std::string file_before = read_file(file);
  const Texts before = codes_now();
  DbfTable::before_patch = [] { throw Failure("磁碟空間不足"); };
  EXPECT_THROW(swap_course_codes(office), Failure);
  // The hook belongs to the class, not to this test, so leaving it set would make later DBF writes
  // throw.
  DbfTable::before_patch = {};
  EXPECT_EQ(codes_now(), before);
  EXPECT_EQ(read_file(file), file_before);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
  EXPECT_EQ(store.from<FileNote>().count(), 0);
}

class CourseCodeSwapUnsetTest : public testing::OfficeTest {};

TEST_F(CourseCodeSwapUnsetTest, WithoutTheSettingTheDataFoldersFileIsSwappedAndNoSettingWritten) {
  const std::filesystem::path usual = credits::failed_credit_file(office, credits::usual_stem(office));
  EXPECT_EQ(write_dbf(std::vector<credits::Ntgsco>{{.cr_no = "101A1"}}, usual), "");
  const auto settings = [&] {
    const std::filesystem::path file = settings_file(office.app_root);
    return std::filesystem::exists(file) ? read_file(file) : std::string();
  };
  const std::string before = settings();
  (void)swap_course_codes(office);
  EXPECT_EQ(read_dbf<credits::Ntgsco>(usual).at(0).cr_no, "1011A");
  EXPECT_EQ(settings(), before);
  // Shows that the setting really was absent, so the swap above reached the file through the
  // fallback name.
  EXPECT_THAT(before, ::testing::Not(::testing::HasSubstr("s_sour")));
}

TEST_F(CourseCodeSwapTest, AMissingFailedCreditFileIsNamedBeforeAnyChange) {
  std::filesystem::remove(file);
  EXPECT_THAT([&] { swap_course_codes(office); }, testing::FailsSaying("retake.dbf"));
  EXPECT_EQ(store.where(&Recrslt::cr_no, "101A1").count(), 1);
}

}  // namespace
}  // namespace ostrel::maintenance
