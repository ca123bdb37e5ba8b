/*
 * Pins the library file byte for byte: two classes are walked, turned into a table and rendered as
 * fixed-width text, which is compared with a whole expected string. One member has every value
 * filled, the other falls back to blanks. The file helper also leaves the notice about shortened
 * years in the fixture, so it has to run before notice is read.
 */
#include "exports/library_file.h"

#include "platform/files/fixed_width.h"
#include "platform/text/big5.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace exports;

// Pads or cuts the text to a number of Big5 bytes, not characters: 機械科 takes 6 bytes, so a width
// of 20 adds 14 blanks.
std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class LibraryFileTest : public OfficeTest {
 protected:
  LibraryFileTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    add(Scou{.sc_no = mechanics.cl_no, .sc_stno = "310001", .sc_clno = "01"});
    add(Perdata{.p_no = "310001",
                .p_name = "歐陽小明明",
                .p_sex = 1,
                .p_id = "A123456789",
                .p_birth = Date::roc(100, 3, 5),
                .p_add = "臺北市中正區重慶南路一段一二二號總統府對面的那一棟大樓之十樓之一",
                .p_ptel = "02-2345-6789"});
    add(Scou{.sc_no = unknown.cl_no, .sc_stno = "390001", .sc_clno = "01", .sc_mark = "X"});
  }

  std::string file(const BorrowingLevels& levels) {
    const std::vector<Class> shown{mechanics, unknown};
    // With this option the mark X of 390001 does not keep that member out.
    const ExportWalk walk(store, Semester::first, shown, {.empty_marks_take_all = true});
    ShortenedYears years;
    const std::string text = fixed_width_text(library_table(store, walk, levels, years));
    // The notice is gathered while the table is built, so it can only be asked for afterwards.
    notice = years.notice();
    return text;
  }

  // Initialised before the constructor body runs, which is why the body can already use the class
  // numbers.
  Class mechanics = add(Class{.cl_no = "15301311", .cl_name = "機械三甲", .cl_mark1 = "3"});
  Class unknown = add(Class{.cl_no = "15309111", .cl_name = "特教一乙"});
  std::string notice;
};

TEST_F(LibraryFileTest, RecordsOf189BytesWithTheLevelsTheFallbacksAndTwoDigitYears) {
  // The empty second level becomes a 0 and a blank. Year 100 is written as 00, which causes the
  // notice. The address stops after 30 characters of 2 bytes each, losing its last two.
  const std::string expected =
      big5_of("310001", 15) + big5_of("歐陽小明明", 15) + big5_of("日間部", 10) + big5_of("機械科", 20) +
      "3" + big5_of("甲", 2) + "01" + "0 " + "03" + "00/03/05A123456789" + big5_of("男", 2) +
      std::string(20, ' ') + big5_of("02-2345-6789", 20) +
      big5_of("臺北市中正區重慶南路一段一二二號總統府對面的那一棟大樓之十樓", 60) + "\r\n" +
      // Marked, without personal data, of a department that is not on file; taken all the same.
      big5_of("390001", 15) + std::string(15, ' ') + big5_of("日間部", 10) + std::string(20, ' ') + "1" +
      big5_of("乙", 2) + "010 03" + std::string(8 + 10 + 2 + 20 + 20 + 60, ' ') + "\r\n";
  const std::string text = file({"1", "", "3"});
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.find("\r\n"), 189u);
  EXPECT_EQ(notice,
            "有1筆資料的出生年在100年以後，檔案的年只有兩位，只寫入後兩位，第一位是310001 歐陽小明明");
}

}  // namespace
}  // namespace ostrel::testing
