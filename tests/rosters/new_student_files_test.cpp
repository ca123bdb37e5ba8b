/*
 * Checks the new-student upload pair, a roster and its cover, from the stored students to the
 * bytes on disk. A build selects the students, writes both DBF files and passes each through a
 * callback that can correct it; a separate step then copies them to fixed-width text. The copy
 * therefore needs a build first and carries the corrections. The tests compare whole records byte
 * by byte, and see that a run without students leaves earlier files alone.
 */
#include "platform/text/big5.h"
#include "rosters/new_students.h"
#include "tests/rosters/rosters_test.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

std::string big5_of(std::string_view text, int width) {
  return big5::encode(big5::fit(text, width));
}

class NewStudentFilesTest : public RostersTest {
 protected:
  NewStudentFilesTest() {
    // The school name with 附設補校 would take 28 of the field's 30 bytes, yet the record holds the
    // name without it: the ending is dropped by rule and not for lack of room.
    student(first, "510001", "王小明",
            {.st_code = "001",
             .st_entno1 = "原住民",
             .st_indoc = "115/08/01教中字第1150001號",
             .st_kbyear = "15",
             .st_kbsch = "臺北市立中正國民中學附設補校"});
    add(Perdata{.p_no = "510002",
                .p_name = "林美",
                .p_sex = 2,
                .p_id = "B200000002",
                .p_birth = Date::roc(100, 1, 5)});
    add(Scou{.sc_no = second.cl_no, .sc_stno = "510002", .sc_clno = "01"});
    add(Studata{
        .st_no = "510002", .st_dept = "301", .st_code = "001", .st_entno1 = "體育", .st_kbyear = "14"});
    student(third, "520001", "陳一", {.st_code = "002"});
  }

  // Selecting and building are separate calls, and both throw NothingFound when there are no
  // students.
  void build(const Review& review) {
    const NewStudentRun run{.term = office.term};
    build_efile(office, new_student_files(office, run, new_students(office, run, NewStudentOutput::upload)),
                "nothing", review);
  }

  void copy() { copy_efile_text(office, "新生名冊", "115bnewst", "115bnewstc", glance); }

  Class first = add(Class{.cl_no = "15301111", .cl_exp = "01普通科", .t_page = 1});
  Class second = add(Class{.cl_no = "15301121", .cl_exp = "01", .t_page = 1});
  Class third = add(Class{.cl_no = "15302111", .cl_exp = "02", .t_page = 3});
};

TEST_F(NewStudentFilesTest, EveryRecordStandsAtItsPositionsAndCorrectionsReachTheTextCopy) {
  // The callback runs once per file, so the name check keeps the cover as built. Row 2 is the
  // third student, the only one of department 302.
  build([](Table& file, const std::string& name) {
    if (name != "115bnewst") return;
    file.set(0, *file.column_named("姓名"), Text("王曉明"));
    file.remove(2);
  });
  copy();
  const std::string blank_document = std::string(7, ' ') + std::string(32, ' ');
  // The second student has no st_indoc, but the record carries the same date and document number
  // as the first. Birth dates fill seven places from the left, so 991231 is followed by a blank
  // and 1000105 is not.
  const std::string expected =
      "000000115301"
      "01"
      "510001    " +
      big5_of("王曉明", 24) +
      "A151000100"
      " "
      "1"
      "991231 "
      "001" +
      big5_of("臺北市立中正國民中學", 30) +
      " "
      "1"
      " "
      "0001"
      "1150801" +
      big5_of("教中", 16) + big5_of("1150001", 16) +
      " "
      "01" +
      std::string(51, ' ') + "\r\n" +
      "000000115301"
      "01"
      "510002    " +
      big5_of("林美", 24) +
      "B200000002"
      " "
      "2"
      "1000105"
      "001" +
      std::string(30, ' ') +
      " "
      " "
      " "
      "0002"
      "1150801" +
      big5_of("教中", 16) + big5_of("1150001", 16) +
      "1"
      "01" +
      std::string(51, ' ') + "\r\n";
  EXPECT_EQ(bytes("115bnewst.txt"), expected);
  // The text is already encoded, so find() counts bytes: a record is 200 long before its line end.
  EXPECT_EQ(expected.find("\r\n"), 200U);

  const std::string tail = std::string(30, ' ') + "1151015" + std::string(7 + 32, ' ');
  // The cover still counts one student in 302, although that record was removed from the roster
  // during the build.
  EXPECT_EQ(bytes("115bnewstc.txt"),
            "000000115"
            "11"
            "51"
            "1"
            "301"
            "    1"
            "    1"
            "    2" +
                tail + "01" + std::string(90, ' ') + "\r\n" +
                "000000115"
                "11"
                "51"
                "1"
                "302"
                "    1"
                "    1"
                "    1" +
                tail + "02" + std::string(90, ' ') + "\r\n");
  EXPECT_THAT(clerk.messages.back().text,
              ::testing::EndsWith("115bnewst.txt\n新生名冊封面文字檔在" + upload("115bnewstc").string()));
  // Removing a DBF row flags it and does not erase it: the reader sees two live rows and one
  // deleted, and the text copy above holds two.
  check_in_python(R"(
rows = dbf('115bnewst.dbf')
assert list(rows[0].keys())[:6] == ['學校代碼', '學年度', '科別代碼', '班級', '學號', '姓名'], rows[0].keys()
assert rows[0]['姓名'] == '王曉明' and rows[1]['出生日期'] == '1000105' and len(rows) == 2
cover = dbf('115bnewstc.dbf')
assert [row['實招新生'] for row in cover] == ['    2', '    1'], cover
assert len(dbfread.DBF('115bnewst.dbf', encoding='cp950', load=True).deleted) == 1
)");
}

TEST_F(NewStudentFilesTest, CategoriesWithoutAnUploadCodeAreLeftBlankAndListed) {
  build(glance);
  ASSERT_FALSE(clerk.messages.empty());
  // The category 體育 has no upload code, so its place stays blank and the student is named in a
  // message.
  EXPECT_THAT(clerk.messages.front().text, ::testing::HasSubstr("510002   林美       10體育保"));
}

TEST_F(NewStudentFilesTest, NoStudentLeavesTheEarlierPairAsItWas) {
  build(glance);
  const std::string before = bytes("115bnewst.dbf") + bytes("115bnewstc.dbf");
  // No class carries the mark Z, so the selection is empty. Both steps are tried, and neither may
  // touch the pair built before.
  const NewStudentRun run{.term = office.term, .class_mark = "Z"};
  EXPECT_THROW(new_students(office, run, NewStudentOutput::upload), NothingFound);
  EXPECT_THROW(build_efile(office, new_student_files(office, run, {}), "nothing", glance), NothingFound);
  EXPECT_EQ(bytes("115bnewst.dbf") + bytes("115bnewstc.dbf"), before);
}

TEST_F(NewStudentFilesTest, ATextCopyNeedsABuildFirst) {
  copy();
  // The refusal names the file the left click would have built, and no text file is begun.
  EXPECT_THAT(clerk.heard(), ElementsAre("要先按左鍵產生" + upload("115bnewst").string()));
  EXPECT_FALSE(std::filesystem::exists(upload("115bnewst.txt")));
}

}  // namespace
}  // namespace ostrel::testing
