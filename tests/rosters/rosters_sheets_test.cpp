#include "rosters/new_students.h"
#include "rosters/receipt_roster.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

class RosterSheetsTest : public RostersTest {
 protected:
  std::vector<NewStudent> listed(NewStudentOutput output, NewStudentRun run = {}) {
    run.term = office.term;
    return new_students(office, run, output);
  }

  static Texts numbers(const std::vector<NewStudent>& rows) {
    Texts numbers;
    for (const NewStudent& row : rows) numbers.push_back(row.st_no.str());
    return numbers;
  }

  Class first = add(Class{.cl_no = "15301111", .cl_mark1 = "B"});
  Class upper = add(Class{.cl_no = "15301211", .cl_mark1 = "B"});
};

TEST_F(RosterSheetsTest, EachOutputTakesItsNewStudents) {
  student(first, "510001", "甲", {.st_kbsch = "臺北市立中正國中"});
  student(first, "510002", "乙", {.st_neano = "101"});
  student(first, "510003", "丙", {.st_kbsch = "外星市立國中", .st_neano = "201"});
  student(upper, "410001", "丁");
  add(Scou{.sc_no = first.cl_no, .sc_stno = "510009", .sc_clno = "09", .sc_quit = "Y"});
  EXPECT_THAT(numbers(listed(NewStudentOutput::day)), ElementsAre("510001"));
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有列入：\n"
                                         "找不到學號510002  的學籍資料，或者不是新生\n"
                                         "找不到學號510003  的學籍資料，或者不是新生\n"
                                         "找不到學號510009  的個人基本資料"));
  EXPECT_EQ(listed(NewStudentOutput::day).front().ct_no, "63");
  EXPECT_THAT(numbers(listed(NewStudentOutput::continuing, {.with_withdrawn = false})),
              ElementsAre("510001", "510003"));
  EXPECT_THAT(clerk.heard().back(), ::testing::EndsWith("學號<510003  >找不到外星市縣市代碼"));
  EXPECT_THAT(numbers(listed(NewStudentOutput::upload, {.class_mark = "B"})),
              ElementsAre("410001", "510001"));
  office.settings.set(setting::s_e_out, Text("2"));
  EXPECT_THAT(numbers(listed(NewStudentOutput::upload)), ElementsAre("510001", "510003"));
}

TEST_F(RosterSheetsTest, TheDayFormatPagesEveryDepartment) {
  for (int seat = 1; seat <= 18; ++seat)
    student(first, fmt::format("5100{:02}", seat), "學生", {.st_entno1 = "派"});
  const Class other = add(Class{.cl_no = "15399111"});
  student(other, "599001", "某");
  const NewStudentRun run{.term = office.term};
  Workbook book = new_student_day_sheet(office, run, listed(NewStudentOutput::day));
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械科", "__399科"));
  keep(book, "newstu");
  const Sheet& sheet = book.sheet(1);
  EXPECT_EQ(row_text(sheet, 4), "510001|學生|A151000100|1|男|99/12/31|||6派外人");
  EXPECT_EQ(sheet.text(1, 7) + sheet.text(1, 9) + sheet.text(2, 4) + sheet.text(2, 8),
            "代碼：000000-301115學年度第1學期機械科");
  EXPECT_EQ(sheet.text(40, 9) + sheet.text(41, 8), "301機械科");
  EXPECT_EQ(sheet.text(43, 1), "510018");
  EXPECT_EQ(sheet.text(45, 1) + sheet.text(45, 2), "合計 18名");
  EXPECT_EQ(book.sheet(2).text(2, 8), "??399科");
  EXPECT_THAT(pages_as_written(book), ElementsAre("&C&9第 &P 頁，共 &N 頁|40", "&C&9第 &P 頁，共 &N 頁|"));

  Workbook continuing = new_student_continuing_sheet(office, run, listed(NewStudentOutput::continuing));
  keep(continuing, "newstu_b");
  EXPECT_EQ(continuing.sheet(1).text(22, 1), "510012");
  EXPECT_EQ(continuing.sheet(1).text(18, 8), "第2頁");
  EXPECT_EQ(continuing.sheet(1).text(29, 1) + continuing.sheet(1).text(29, 2),
            "13010000"
            "0018名");
}

TEST_F(RosterSheetsTest, EveryPrintedPageOfTheDayFormatHasItsNumber) {
  for (int seat = 1; seat <= 35; ++seat) student(first, fmt::format("5100{:02}", seat), "學生");
  student(add(Class{.cl_no = "15302111"}), "520001", "某");
  write_xlsx(new_student_day_sheet(office, {.term = office.term}, listed(NewStudentOutput::day)),
             folder / "newstu.xlsx");
  // Each page's first student and its number, without blanks.
  const std::string pages = fmt::format(
      R"(cd '{}' && {} >/dev/null 2>&1 && for page in $(seq $(pdfinfo newstu.pdf | awk '/^Pages/ {{print $2}}'));
         do pdftotext -f $page -l $page newstu.pdf - | tr -d ' \f' >page;
            grep -E -m1 '^5[0-9]{{5}}$' page | tr '\n' ' '; grep -E '^第[0-9]+頁，共[0-9]+頁$' page;
         done >pages)",
      folder.path().string(), office_command("$PWD/profile", "--convert-to pdf newstu.xlsx"));
  ASSERT_EQ(std::system(pages.c_str()), 0);
  EXPECT_EQ(bytes_of(folder / "pages"),
            "510001 第1頁，共4頁\n510018 第2頁，共4頁\n510035 第3頁，共4頁\n520001 第4頁，共4頁\n");
}

TEST_F(RosterSheetsTest, TheReceiptRosterPrintsTheStudentsDocumentAndCertificate) {
  const Class senior = add(Class{.cl_no = "15301312"});
  for (int seat = 1; seat <= 45; ++seat) {
    const Text number = fmt::format("3100{:02}", seat);
    add(Scou{.sc_no = senior.cl_no, .sc_stno = number, .sc_clno = number.mid(5, 2)});
    add(Perdata{.p_no = number, .p_name = "學生", .p_id = "A1", .p_birth = Date::roc(97, 1, 2)});
    add(Studata{.st_no = number,
                .st_dept = "301",
                .st_indoc = "112/08/01教中字第1120001號",
                .st_neadoc = seat == 1 ? "115/02/01教中字第1150002號" : "  /  /  教中  字第            號",
                .st_gpap2 = seat == 1 ? "115/06/10本資證字第000001號" : ""});
  }
  add(Scou{.sc_no = senior.cl_no, .sc_stno = "310099", .sc_clno = "99"});
  add(Perdata{.p_no = "310099"});
  add(Studata{.st_no = "310099", .st_dept = "301", .st_neano = "301"});
  Workbook book = certificate_receipt_sheet(office, certificate_receipts(office, {senior}));
  keep(book, "gradoc2");
  const Sheet& sheet = book.sheet(1);
  EXPECT_EQ(row_text(sheet, 6), "310001|學生|97/01/02|A1|115|教中字第1150002號|本資證字第000001號");
  EXPECT_EQ(row_text(sheet, 7), "310002|學生|97/01/02|A1|112|教中字第1120001號");
  EXPECT_EQ(sheet.text(2, 1) + "|" + sheet.text(2, 5) + "|" + sheet.text(3, 8),
            "000000 本校|115學年度     301機械科|第 1頁");
  EXPECT_EQ(sheet.text(50, 1), "310045");
  EXPECT_EQ(sheet.text(51, 1) + sheet.text(51, 2), "合計 45名");
  EXPECT_TRUE(std::ranges::none_of(sheet.merges(), [](const CellRange& merged) {
    return merged.overlaps({51, 2, 51, 2});
  })) << "the count shows beside 合計";
}

}  // namespace
}  // namespace ostrel::testing
