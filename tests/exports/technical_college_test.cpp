/*
 * Exports a few students through technical_college_table and compares the text byte for byte, in
 * the plain form and in the one with commas. The fixture seeds two classes and four students, each
 * there for a different rule. Its helper walks the classes, builds and renders the table, and then
 * keeps the two notices of that run for the test to read. The remaining tests cover the empty
 * class mark, the default system, the checks on the school's code and kind, and a write that runs
 * out of disk space.
 */
#include "exports/technical_college.h"

#include "exports/export_file.h"
#include "platform/files/fixed_width.h"
#include "platform/files/replace.h"
#include "platform/text/big5.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace exports;

/// A value as the file holds it: Big5, blank-padded to the width.
std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class TechnicalCollegeTest : public OfficeTest {
 protected:
  TechnicalCollegeTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械", .code42 = "A01"});
    add(Scou{.sc_no = mechanics.cl_no, .sc_stno = "510001", .sc_clno = "5"});
    add(Perdata{.p_no = "510001",
                .p_name = "王小明",
                .p_sex = 2,
                .p_id = "A123456789",
                .p_birth = Date::roc(100, 3, 5),
                .p_pname = "王大明",
                .p_ptel = "(02)2345-6789",
                .p_padd = "臺北市中正區",
                .zip2 = "100"});
    // Neither this student nor the next reaches the file: 510002 has quit and 510003 carries
    // another mark. Only 510003 is counted in kept_out, so that notice speaks of one student.
    add(Scou{.sc_no = mechanics.cl_no, .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
    add(Scou{.sc_no = mechanics.cl_no, .sc_stno = "510003", .sc_clno = "03", .sc_mark = "X"});
    add(Scou{.sc_no = unlisted.cl_no, .sc_stno = "590001", .sc_clno = ""});
  }

  std::string file(const TechnicalCollegeRun& run, const Text& class_mark = "3") {
    const std::vector<Class> shown{mechanics, unlisted};
    const ExportWalk walk(store, Semester::first, shown, {.class_mark = class_mark});
    ShortenedYears years;
    const std::string text = fixed_width_text(technical_college_table(store, walk, run, years));
    // Building the table fills years, so its notice has to be read after this line.
    notice = years.notice();
    kept_out = walk.kept_out_notice();
    return text;
  }

  Class mechanics = add(Class{.cl_no = "15301311", .cl_mark1 = "3", .t_page = 7});
  Class unlisted = add(Class{.cl_no = "15309311", .cl_mark1 = "3"});
  TechnicalCollegeRun plain{.school_code = "123",
                            .system = "1",
                            .area = "01",
                            .subject_group = "05",
                            .commas = false,
                            .school_year = 115};
  std::string notice, kept_out;
};

TEST_F(TechnicalCollegeTest, PlainRecordsOf191BytesAndTheNoticesOfTheRun) {
  // The seat 5 becomes 005, and the birthday 100/03/05 becomes 000305 because the year keeps two
  // digits, which the notice reports. The phone is reduced to its digits and fills two of the
  // three phone fields.
  const std::string expected =
      "007005A123456789000305" + big5_of("王小明", 20) + "2100" + big5_of("臺北市中正區", 60) +
      big5_of("0223456789", 15) + std::string(15, ' ') + big5_of("王大明", 20) + big5_of("0223456789", 15) +
      "11606"
      "123"
      "1"
      "1"
      "A01"
      "NNY"
      "01"
      "05\r\n"
      // No personal data, no seat, a department that has no test code.
      "000000" +
      std::string(10 + 6 + 20, ' ') + "0" + std::string(3 + 60 + 15 + 15 + 20 + 15, ' ') +
      "11606123"
      "11???NNY0105\r\n";
  const std::string text = file(plain);
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.find("\r\n"), 191u);
  EXPECT_EQ(notice, "有1筆資料的出生年在100年以後，檔案的年只有兩位，只寫入後兩位，第一位是510001 王小明");
  EXPECT_EQ(kept_out, "匯出的班級中有1位學生的學生記號與指定的不同，沒有列入");
}

TEST_F(TechnicalCollegeTest, TheCommaFormIs214BytesAndCutsALongValueBeforeItsComma) {
  // The comma inside the address would end the field early, so a blank replaces it. The text then
  // needs 61 bytes in a field of 60, and 樓 cannot be halved, so 59 bytes remain, followed by the
  // comma and one blank of padding.
  store.where(&Perdata::p_no, Text("510001"))
      .set(&Perdata::p_add, Text("臺北市中正區重慶南路一段一二二號,總統府對面的那一棟大樓之十樓"));
  TechnicalCollegeRun run = plain;
  run.commas = true;
  run.with_class_serial = false;
  const std::string first = file(run).substr(0, 216);
  // The comma stands directly after the value and before the padding, so the class serial left out
  // is a comma and three blanks. Each of the 23 fields grows by one byte, 191 + 23 = 214; the last
  // one ends in a blank instead of a comma.
  const std::string expected = ",   005,A123456789,000305," + big5_of("王小明,", 21) + "2,100," +
                               big5_of("臺北市中正區重慶南路一段一二二號 總統府對面的那一棟大樓之十,", 61) +
                               big5_of("0223456789,", 16) + "," + std::string(15, ' ') +
                               big5_of("王大明,", 21) + big5_of("0223456789,", 16) +
                               "1,1606,123,1,1,A01,N,N,Y,01,05 \r\n";
  EXPECT_EQ(first, expected);
  EXPECT_EQ(first.find("\r\n"), 214u);
}

TEST_F(TechnicalCollegeTest, AnEmptyClassMarkExportsNoClass) {
  // Both classes have mark 3; an empty mark selects neither instead of lifting the filter.
  EXPECT_EQ(file(plain, ""), "");
}

TEST(TechnicalCollegeBoxes, TheSystemFollowsTheDivisionAndTheCodesAreChecked) {
  const std::pair<int, const char*> systems[]{{1, "1"}, {2, "5"}, {3, "1"}, {4, "3"}, {5, "4"}, {6, "4"}};
  for (const auto& [division, system] : systems) EXPECT_EQ(default_system(division), system) << division;
  EXPECT_EQ(technical_college_check({.school_code = ""}), "請填上學校代碼");
  EXPECT_EQ(technical_college_check({.school_code = "12", .school_kind = ""}), "請填上學校性質");
  EXPECT_EQ(technical_college_check({.school_code = "12"}), "");
}

TEST_F(TechnicalCollegeTest, ADiskThatCannotTakeTheFileKeepsTheEarlierOne) {
  const std::filesystem::path written = export_file(office, technical_college_file_name);
  std::filesystem::create_directories(written.parent_path());
  replace_file(written, "earlier");
  const ExportWalk walk(store, Semester::first, std::vector<Class>{mechanics}, {.class_mark = "3"});
  ShortenedYears years;
  const MemoryTable records = technical_college_table(store, walk, plain, years);
  {
    const SmallDisk full(100);
    EXPECT_THAT([&] { write_export(office, records, written); }, FailsSaying("stu_42.txt：磁碟空間不足"));
  }
  EXPECT_EQ(read_file(written), "earlier");
}

}  // namespace
}  // namespace ostrel::testing
