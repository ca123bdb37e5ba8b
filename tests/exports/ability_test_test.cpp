/*
 * Compares the ability test export with whole expected records, byte for byte, and checks the
 * codes typed in for it. The fixture stores one student with full data and one with only a class
 * membership; file walks the class and renders the table as fixed-width text.
 */
#include "exports/ability_test.h"

#include "platform/files/fixed_width.h"
#include "platform/text/big5.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace exports;

// The width counts Big5 bytes, two for a Chinese character, so a name of three fills 6 of 12 and
// blanks the rest.
std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class AbilityTestTest : public OfficeTest {
 protected:
  // home is declared further down but already initialised here, since member initialisers run
  // before the constructor body.
  AbilityTestTest() {
    add(Scou{.sc_no = home.cl_no, .sc_stno = "310001", .sc_clno = "005"});
    add(Perdata{.p_no = "310001",
                .p_name = "王小明",
                .p_sex = 1,
                .p_id = "A123456789",
                .p_birth = Date::roc(100, 3, 5),
                .p_tel = "02-1234-5678",
                .p_add = "臺北市",
                .zip1 = "100",
                .p_pname = "王大明"});
    add(Studata{.st_no = "310001", .st_entno2 = "B"});
    add(Scou{.sc_no = home.cl_no, .sc_stno = "310002", .sc_clno = "01"});
  }

  std::string file(const AbilityTestRun& run) {
    const ExportWalk walk(store, Semester::first, std::vector<Class>{home},
                          {.class_mark = "3", .in_seat_order = false});
    ShortenedYears years;
    return fixed_width_text(ability_test_table(store, walk, run, years));
  }

  Class home = add(Class{.cl_no = "15301311", .cl_mark1 = "3", .t_page = 7});
  AbilityTestRun run{.unit_code = "123", .level = "ABC", .area = "010", .school_year = 115};
};

TEST_F(AbilityTestTest, RecordsOf252BytesWithTheRegistrationNumberAndTheLowIncomeFlag) {
  const std::string tail = "0101" + std::string(32, ' ') + "\r\n";
  // Seat 005 is shortened to 05 behind the serial 007, and birth year 100 is written as 00. The
  // one address on file fills both address fields, and school year 115 gives 16.
  const std::string expected = "12300705" + big5_of("王小明", 12) + "1A123456789000305" +
                               big5_of("臺北市", 74) + big5_of("王大明", 12) + "100" + big5_of("臺北市", 74) +
                               "0212345678" + "ABC16Y" + tail +
                               // Without personal data or a registry record.
                               "12300701" + std::string(12, ' ') + "0" +
                               std::string(10 + 6 + 74 + 12 + 3 + 74 + 10, ' ') + "ABC16N" + tail;
  const std::string text = file(run);
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.find("\r\n"), 252u);
  // The student carries B, so asking for A turns the flag at offset 215 to N. Without the serial
  // the whole number is blank, not just its middle.
  run.low_income = "A";
  run.with_class_serial = false;
  EXPECT_EQ(file(run).substr(0, 8), "        ");
  EXPECT_EQ(file(run)[215], 'N');
}

TEST(AbilityTestBoxes, UnitCodesAndRegistrationNumbers) {
  for (const char* code : {"123", "A1b"}) EXPECT_TRUE(is_unit_code(code)) << code;
  // 王1 is three bytes in Big5, so a check of the length alone would let it through.
  for (const char* code : {"12", "???", "1 3", "王1", ""}) EXPECT_FALSE(is_unit_code(code)) << code;
  EXPECT_EQ(ability_test_check({.unit_code = "???", .level = "ABC", .area = "01"}), "請填上學校代碼");
  EXPECT_EQ(ability_test_check({.unit_code = "123", .area = "01"}), "請填上類科代碼");
  // Question marks pass as a level, unlike in the unit code; the complaint here is about the area.
  EXPECT_EQ(ability_test_check({.unit_code = "123", .level = "???"}), "請填上考區代碼");
  EXPECT_EQ(too_short("A B", 3), "代碼不得小於3碼");
  EXPECT_EQ(too_short("AB", 2), "");
  const Class seventh{.t_page = 7};
  EXPECT_EQ(registration_number("123", seventh, "05"), "12300705");
  EXPECT_EQ(registration_number("123", seventh, "009"), "12300709");
  // A seat of one digit is not padded, which leaves this number at seven characters.
  EXPECT_EQ(registration_number("123", Class{}, "7"),
            "123000"
            "7");
  EXPECT_EQ(ability_test_file_name("123"), "S123.dat");
}

}  // namespace
}  // namespace ostrel::testing
