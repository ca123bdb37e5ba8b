// Control characters and characters that Big5 lacks, in names, parents' names and addresses, through the
// files that go to outside bodies as they stand and the portal's tables.
#include "exports/export_file.h"
#include "exports/technical_college.h"
#include "fees/bank_file.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_merge.h"
#include "platform/files/replace.h"
#include "platform/text/big5.h"
#include "rosters/roster_efile.h"
#include "statistics/registry_upload.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Runs five writers of outside files on three students whose names, parents' names and addresses
// hold awkward characters, then reads the bytes back. The fixture stores the rows of `given`, and
// `cases()` pairs each writer with the places of those texts in its records. The test runs a case,
// cuts the file with `records()`, compares each place with `held`, and has `reads_back()` repeat
// the comparison in Python. It also checks that the message names what was changed and leaves the
// plain student out. `Kind` indexes both tables, so its order must be that of their columns.
enum Kind { name, parent, address };

/// What each student's texts are given as, and what a file holds of them; the last student's are plain.
const std::array<std::array<const char*, 3>, 3> given{{
    {"王\r\n明", "林\x1A父\uFFFF",
     "臺北市\t中正路\x7F"
     "1號"},
    {"陳𡘙生", "李䶀",
     "高雄市\uFFFE前鎮區\x0B\x01\x0C"
     "1號"},
    {"張三", "張父", "臺中市1號"},
}};
// Control characters and the noncharacters U+FFFE and U+FFFF vanish, while a character that Big5
// lacks becomes a full-width ？, two bytes like its neighbours. So 陳𡘙生 is held as 陳？生, still six
// bytes.
const std::array<std::array<const char*, 3>, 3> held{{
    {"王明", "林父", "臺北市中正路1號"},
    {"陳？生", "李？", "高雄市前鎮區1號"},
    {"張三", "張父", "臺中市1號"},
}};

/// Where a text stands in each record: from its first byte, the .dbf files' deletion mark included.
struct Place {
  Kind kind;
  int offset, width;
  const char* dbf_field = nullptr;
};

// `run` both writes the file and yields the message, so it comes before any reading of `file`. Two
// cases share one file, so each is checked before the next one runs.
struct Case {
  const char* file;  ///< under the installation
  std::vector<Place> places;
  /// Runs the writer and returns what the office is told of the characters changed.
  std::function<std::string()> run;
  const char* heading;            ///< of that message
  std::vector<std::string> told;  ///< and its lines
};

constexpr const char* students_named = "下列學生的資料含有檔案無法容納的字元";
constexpr const char* rows_named = "perdata.dbf 中下列的字無法照寫";

class FileCharactersTest : public OfficeTest {
 protected:
  // `home` has a default initializer, which runs before this body, so its class number is known
  // when the students are added.
  FileCharactersTest() {
    office.settings.set(setting::s_ttlno, Text("123456"));
    add(Deptno{.dp_no = "301", .dp_name = "機械科", .code42 = "A01"});
    add(Feebase{.fe_mark = "A", .fe_num = "01", .fe_name = "學費", .fe_fee = 100, .fe_yrul = "151"});
    for (int at = 0; at < 3; ++at) {
      const Text number = fmt::format("51000{}", at + 1);
      add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = fmt::format("0{}", at + 1)});
      add(Perdata{.p_no = number,
                  .p_name = given[at][name],
                  .p_sex = 1,
                  .p_id = fmt::format("A12345678{}", at),
                  .p_add = given[at][address],
                  .p_pname = given[at][parent]});
      add(Studata{.st_no = number, .st_year = "15", .st_dept = "301", .st_code = "001"});
      add(Smfeetmp{.sc_stno = number, .fe_num = "01"});
    }
  }

  // Ends every message with a line break, because the test looks for each line between two breaks
  // and the last would otherwise not match.
  std::string heard() {
    std::string all;
    for (const std::string& each : clerk.heard()) all += each + "\n";
    return all;
  }

  fs::path portal() const { return office.app_root / "portal"; }

  std::vector<Case> cases() {
    return {
        {"data/upload/115bst.dbf",
         {{name, 25, 24, "姓名"}},
         [&] {
           statistics::generate_registry_upload(office, {home}, [](Table&, const std::string&) {});
           return heard();
         },
         students_named,
         {"510001 王明", "510002 陳𡘙生（𡘙）"}},
        {"data/smfee.dbf",
         {{name, 22, 8, "姓名"}, {address, 219, 76, "地址"}},
         [&] {
           fees::ensure_bank_file(fees::bank_file(office));
           fees::transfer_to_bank(office, {home});
           return heard();
         },
         students_named,
         {"510001 王明", "510002 陳𡘙生（𡘙）"}},
        {"data/stu_42.txt",
         {{name, 22, 20}, {address, 46, 60}, {parent, 136, 20}},
         [&] {
           // The second student loses a character in the name and another in the parent's name, so
           // one pair of brackets lists both. The first loses only control characters and gets no
           // brackets.
           const exports::TechnicalCollegeRun run{.school_code = "123", .commas = false, .school_year = 115};
           const exports::ExportWalk walk(store, Semester::first, {&home, 1}, {.class_mark = "3"});
           exports::ShortenedYears years;
           exports::write_export(office, exports::technical_college_table(store, walk, run, years),
                                 office.app_root / "data/stu_42.txt");
           return heard();
         },
         students_named,
         {"007 001 王明", "007 002 陳𡘙生（𡘙䶀）"}},
        {"portal/perdata.dbf",
         {{name, 9, 10, "P_NAME"}, {address, 70, 76, "P_ADD"}, {parent, 151, 10, "P_PNAME"}},
         [&] {
           fs::create_directories(portal());
           return maintenance::write_portal_copy(store, "perdata", portal(), store) + "\n";
         },
         rows_named,
         {"第 1 筆 p_name：控制字元", "第 2 筆 p_name：𡘙", "第 2 筆 p_add：控制字元",
          "第 2 筆 p_pname：䶀"}},
        {"portal/perdata.dbf",
         {{name, 9, 10, "P_NAME"}, {address, 70, 76, "P_ADD"}, {parent, 151, 10, "P_PNAME"}},
         [&] {
           fs::create_directories(portal());
           (void)maintenance::write_portal_copy(store, "perdata", portal(), store);
           // The copy's own message is dropped above, so the lines compared come from the merge's
           // `losses`.
           return maintenance::portal_merge(
                      store, maintenance::merge_rule("perdata"), portal(),
                      {.term = office.term, .entry_years = {"115"}, .empty_first = true})
                      .losses +
                  "\n";
         },
         rows_named,
         {"第 1 筆 p_name：控制字元", "第 2 筆 p_name：𡘙", "第 2 筆 p_add：控制字元",
          "第 2 筆 p_pname：䶀"}},
    };
  }

  /// Each record's bytes, with its length checked against the file's: a .dbf file's from its header.
  static std::vector<std::string> records(const std::string& bytes, bool dbf) {
    std::vector<std::string> found;
    if (dbf) {
      // Reads a 16-bit number, low byte first: 0x2C then 0x01 gives 0x2C | 0x01 << 8 = 300. The
      // casts keep high bytes from turning negative.
      const auto number = [&](int at) {
        return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
      };
      // In a .dbf header, bytes 8 and 9 hold the header's length, bytes 10 and 11 a record's. The
      // file must be exactly the header, three records and the closing 0x1A, so a field written
      // too long shows up as a wrong size.
      const int head = number(8), size = number(10);
      EXPECT_EQ(bytes.size(), head + 3U * size + 1);
      EXPECT_EQ(bytes.back(), '\x1A');
      for (int row = 0; row < 3; ++row) found.push_back(bytes.substr(head + row * size, size));
    } else {
      // A line counts only once its CR LF is found; a tail without one is left for the
      // `rows.pop()` assertion in `reads_back()`. A line break kept inside a name would give a
      // fourth record.
      for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != bytes.npos; at = end + 2)
        found.push_back(bytes.substr(at, end - at));
      EXPECT_EQ(found.size(), 3U);
      EXPECT_EQ(found.at(0).size(), 191U);
    }
    return found;
  }

  /// The independent reader: python's dbfread for a .dbf file, its cp950 codec for a text.
  bool reads_back(const fs::path& file, const std::vector<Place>& places, bool dbf) {
    std::string script = dbf ? "import dbfread, sys\nrows = [[row[f] for f in sys.argv[2:]] for row in "
                               "dbfread.DBF(sys.argv[1], encoding='cp950', char_decode_errors='strict')]\n"
                             : "import sys\nrows = open(sys.argv[1], 'rb').read().split(b'\\r\\n')\n"
                               "assert rows.pop() == b''\n";
    std::string fields;
    for (const Place& place : places) {
      fields += fmt::format(" {}", place.dbf_field ? place.dbf_field : "");
      // A .dbf value is found by the place's index in `places`, the order in which the field names
      // are passed. A text value is cut as bytes before it is decoded, so {name, 22, 20} becomes
      // row[22:42], and a character cut in half at the end fails to decode.
      const auto value =
          dbf ? fmt::format("row[{}]", &place - places.data())
              : fmt::format("row[{}:{}].decode('cp950').rstrip()", place.offset, place.offset + place.width);
      // The texts go between single quotes unescaped, so `held` must contain neither quotes nor
      // backslashes.
      script += fmt::format(
          "assert [{} for row in rows] == [{}], rows\n", value,
          fmt::format("'{}', '{}', '{}'", held[0][place.kind], held[1][place.kind], held[2][place.kind]));
    }
    replace_file(office.app_root / "check.py", script);
    return std::system(fmt::format("/usr/bin/python3 '{}' '{}'{}", (office.app_root / "check.py").string(),
                                   file.string(), fields)
                           .c_str()) == 0;
  }

  Class home = add(Class{.cl_no = "15301311", .cl_name = "機械三1", .cl_mark1 = "3", .t_page = 7});
};

TEST_F(FileCharactersTest, EveryFieldKeepsItsWidthAndTheRecordsTheirPlacesAndTheRunNamesTheStudents) {
  for (const Case& each : cases()) {
    SCOPED_TRACE(each.file);
    const std::string told = each.run();
    const fs::path file = office.app_root / each.file;
    const bool dbf = file.extension() == ".dbf";
    const std::vector<std::string> written = records(read_file(file), dbf);
    ASSERT_EQ(written.size(), 3U);
    for (int student = 0; student < 3; ++student) {
      for (const Place& place : each.places) {
        EXPECT_EQ(written[student].substr(place.offset, place.width),
                  big5::encode(big5::fit(held[student][place.kind], place.width)))
            << student << " " << place.offset;
      }
      // Scans the whole record, not just the listed places. Big5 characters pass, since neither of
      // their bytes lies below 0x20 or equals 0x7F; `byte >= 0` excludes the high bytes, which are
      // negative where char is signed.
      EXPECT_FALSE(std::ranges::any_of(written[student],
                                       [](char byte) { return (byte < ' ' && byte >= 0) || byte == 0x7F; }));
    }
    EXPECT_TRUE(reads_back(file, each.places, dbf));
    // The breaks on both sides demand a whole line, so 510001 王明 followed by a bracketed list
    // would not match.
    for (const std::string& line : each.told) EXPECT_THAT(told, HasSubstr("\n" + line + "\n"));
    EXPECT_THAT(told, HasSubstr(each.heading));
    EXPECT_THAT(told, ::testing::Not(HasSubstr("張三")));
  }
}

}  // namespace
}  // namespace ostrel::testing
