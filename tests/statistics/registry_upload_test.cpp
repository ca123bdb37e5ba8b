/*
 * Generates the upload as two dBASE files, one of students and one as their cover, copies them to
 * text and compares the text byte by byte. generate_registry_upload has to run first, since
 * copy_registry_text works from the files it leaves in data/upload. The text records are 200 bytes
 * and a CRLF, with fields at fixed widths counted in Big5 bytes. The failing runs check that the
 * student file of an earlier run stays as it was.
 */
#include "statistics/registry_upload.h"

#include "platform/files/paths.h"
#include "platform/text/big5.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/failures.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The width counts Big5 bytes, two for a Chinese character: 王小明 in a width of 24 is 6 bytes and 18
// blanks.
std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

std::string blanks(int count) {
  return std::string(count, ' ');
}

class RegistryUploadTest : public RostersTest {
 protected:
  RegistryUploadTest() {
    member(first, "510001", "王小明", 1, Date::roc(100, 3, 5),
           {.st_year = "15",
            .st_code = "001",
            .st_entno1 = "體育保送",
            .st_indoc = "115/09/15教中字第1150521號",
            .st_kbsch = "臺北市立中正國民中學附設補校"});
    // 510002 has left and 510003 has no Perdata, so neither reaches the file; only 510003 brings a
    // message.
    add(Scou{.sc_no = first.cl_no, .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
    add(Perdata{.p_no = "510002", .p_name = "林美"});
    add(Studata{.st_no = "510002"});
    add(Scou{.sc_no = first.cl_no, .sc_stno = "510003", .sc_clno = "03"});
    add(Studata{.st_no = "510003"});
    // With st_neadoc set, it wins over st_indoc: the record carries 94/08/25, not 114/08/01.
    member(second, "410001", "陳一", 2, Date::roc(99, 1, 2),
           {.st_year = "99",
            .st_code = "001",
            .st_entno1 = "原住民",
            .st_indoc = "114/08/01教中字第1140001號",
            .st_neadoc = "94/08/25教中字第0940825號"});
  }

  void member(const Class& home, const Text& number, const Text& name, int sex, Date birth,
              Studata registry) {
    add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = "01"});
    add(Perdata{
        .p_no = number, .p_name = name, .p_sex = sex, .p_id = "A1" + number.str() + "00", .p_birth = birth});
    registry.st_no = number;
    registry.st_dept = "301";
    add(registry);
  }

  // Members are initialised before the constructor's body runs, so both classes are there when it
  // adds students to them.
  Class first = add(Class{.cl_no = "15301111", .cl_name = "機械一1", .t_page = 7});
  Class second = add(Class{.cl_no = "15301211", .cl_name = "機械二1"});
};

TEST_F(RegistryUploadTest, TheStudentFileAndItsCoverStandByteByByteAndReadBackByName) {
  generate_registry_upload(office, {first, second}, glance);
  const std::string student_tail = " " + blanks(53);
  // 410001 comes first although its class is passed second, as the file is in order of student
  // number. Year 99 keeps two digits and a blank, where the 15 of 510001 becomes 115, and the
  // unset t_page gives class 00.
  const std::string older = "00000099 30100410001    " + big5_of("陳一", 24) + "A141000100 2990102 001" +
                            blanks(30) + " 1 0001940825 " + big5_of("九十四教中", 16) + "0940825" +
                            blanks(9) + student_tail;
  // The t_page 7 becomes 07, and the ending 附設補校 is dropped from the school name although all 28
  // bytes would fit in 30.
  const std::string newer = "00000011530107510001    " + big5_of("王小明", 24) + "A151000100 11000305001" +
                            big5_of("臺北市立中正國民中學", 30) + "   00021150915" +
                            big5_of("一佰十五教中", 16) + "1150521" + blanks(9) + student_tail;
  ASSERT_EQ(older.size(), 200);
  ASSERT_EQ(newer.size(), 200);
  const std::string approval = "1150915" + big5_of("一佰十五教中", 16) + "1150521" + blanks(9) + blanks(92);
  // Each grade has one cover line, and both carry the approval of 510001, dated 115/09/15, not the
  // one in the record of 410001.
  const std::string grade_1 = "0000001151151 301    1    1    1" + blanks(30) + "1151015" + approval;
  const std::string grade_2 = "00000099 1241 301    1    1    1" + blanks(30) + "1151015" + approval;
  ASSERT_EQ(grade_1.size(), 200);

  rosters::copy_registry_text(office, "115bst", "115bstc", glance);
  EXPECT_EQ(bytes("115bst.txt"), older + "\r\n" + newer + "\r\n");
  EXPECT_EQ(bytes("115bstc.txt"), grade_1 + "\r\n" + grade_2 + "\r\n");
  check_in_python(R"(
rows = dbf('115bst.dbf')
assert [row['學號'] for row in rows] == ['410001', '510001'], rows
assert rows[1]['備查文字'] == '一佰十五教中' and rows[1]['備查日期'] == '1150915' and rows[1]['特殊身份'] == ''
assert rows[0]['學年度'] == '99' and rows[0]['班級'] == '00' and rows[1]['班級'] == '07'
cover = dbf('115bstc.dbf')
assert [(row['年級'], row['學號前二碼'], row['學年度']) for row in cover] == [('1', '51', '115'), ('2', '41', '99')]
)");
  const Texts heard = clerk.heard();
  ASSERT_EQ(heard.size(), 4);
  EXPECT_THAT(heard[0], HasSubstr("找不到學號510003  的個人基本資料"));
  EXPECT_THAT(heard[1], HasSubstr("510001   王小明"));
  EXPECT_EQ(heard[2], "共轉出學生數合計：     2人(不含已退學)");
  EXPECT_EQ(heard[3], "共轉出學生數合計：     2人(不含已退學)\n文字檔在" +
                          path_text(office.app_root / "data" / "upload" / "115bst") + ".txt");
}

TEST_F(RegistryUploadTest, WithoutItsCoverTheStudentFileIsCopiedAlone) {
  generate_registry_upload(office, {first, second}, glance);
  const std::filesystem::path upload = office.app_root / "data" / "upload";
  std::filesystem::remove(upload / "115bstc.dbf");
  rosters::copy_registry_text(office, "115bst", "115bstc", glance);
  EXPECT_TRUE(std::filesystem::exists(upload / "115bst.txt"));
  EXPECT_FALSE(std::filesystem::exists(upload / "115bstc.txt"));
  EXPECT_THAT(clerk.heard().back(), HasSubstr("文字檔在"));
}

TEST_F(RegistryUploadTest, ASerialOfThreeDigitsStopsTheRunBeforeEitherFileIsTouched) {
  generate_registry_upload(office, {first}, glance);
  const std::string before = bytes("115bst.dbf");
  // The class serial has two places in the record, so 100 doesn't fit; the message names the
  // class.
  second.t_page = 100;
  EXPECT_THAT([&] { generate_registry_upload(office, {first, second}, glance); }, FailsSaying("15301211"));
  EXPECT_EQ(bytes("115bst.dbf"), before);
}

TEST_F(RegistryUploadTest, AFullDiskStopsTheRunAndKeepsTheEarlierFiles) {
  generate_registry_upload(office, {first}, glance);
  const std::string before = bytes("115bst.dbf");
  {
    // The inner block ends the life of the small disk before the file is read back.
    const SmallDisk full(300);
    EXPECT_THROW(generate_registry_upload(office, {first, second}, glance), Failure);
  }
  EXPECT_EQ(bytes("115bst.dbf"), before);
}

TEST_F(RegistryUploadTest, TheApprovalFieldsTakeEitherDateFormAndTextsWithoutTheirMarks) {
  std::vector<UploadStudent> students;
  // Without 字第 the number stays blank, but the date and the words are still taken; the preset
  // gives three blank fields. The year goes into the words too, so 106 puts 一佰六 before 教中.
  for (const char* document : {"106/09/20教中字第1060001", "106/09/20教中", ApprovalDocument::preset})
    students.push_back({.number = std::to_string(510001 + students.size()), .document = document});
  const rosters::EfilePair pair = registry_upload_files(office, students);
  std::vector<std::string> fields;
  for (const auto& row : pair.roster.rows) fields.push_back(row[16] + "|" + row[17] + "|" + row[18]);
  EXPECT_THAT(fields, ElementsAre("1060920|一佰六教中|1060001", "1060920|一佰六教中|", "||"));
}

}  // namespace
}  // namespace ostrel::testing
