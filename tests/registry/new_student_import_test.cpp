/*
 * Checks how new students travel from a text file or workbook into the staging table, and from
 * there into the student tables. Bad cells are told to the clerk by row and column, and rows that
 * cannot be used stay out. The last step must change nothing at all if one write fails.
 */
#include "registry/new_student_import.h"

#include "tests/registry/rows.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace registry;
using ::testing::ElementsAre;

using NewStudentsTest = OfficeTest;

TEST_F(NewStudentsTest, ATextFileThatIsEmptyOrNotBig5IsRefusedByName) {
  const auto file = folder / "新生.txt";
  // Blank lines alone count as empty. The case with a NUL gives its length, 11, because the
  // literal would otherwise end at the NUL; the one before it is UTF-8, which is not valid Big5.
  const std::pair<std::string, const char*> refused[]{
      {"", "新生.txt 是空的"},
      {" \r\n\r\n", "新生.txt 是空的"},
      {"710001  王小明", "新生.txt 不是 Big5"},
      {std::string("710001  A\0B", 11), "新生.txt 不是 Big5"},
      {big5::encode("710001  王小明") + "\xFF", "新生.txt 不是 Big5"}};
  for (const auto& [bytes, reason] : refused) {
    write_bytes(file, bytes);
    EXPECT_THAT([&] { new_students_in_text(file); }, FailsSaying(reason)) << bytes;
  }
  write_bytes(file, big5::encode("710001  王小明\r\n"));
  // The line end after the student adds no second row.
  EXPECT_EQ(new_students_in_text(file).rows.size(), 1);
}

TEST_F(NewStudentsTest, IdNumbersAreCheckedByTheirDigit) {
  // For A123456789 the weighted sum is 130, a multiple of ten; with 8 as the last digit it is 129
  // and fails. An empty number passes, and a small letter does not.
  for (const char* good : {"A123456789", "I100000003", "W100000001", ""}) EXPECT_TRUE(chk_id(good)) << good;
  for (const char* bad : {"A123456788", "a123456789"}) EXPECT_FALSE(chk_id(bad)) << bad;
}

TEST_F(NewStudentsTest, NumberCellsBecomeCodesAndBirthDatesTakeBothLengths) {
  Sheet sheet;
  // The students start on row 3, below the headings. Row 3 gets number 12345 and row 9 gets 12351,
  // which is how the messages below tell them apart.
  int row = 3;
  for (const Value& born : std::vector<Value>{"99/12/31", "100/03/05", "1000305", 991231, "9912", "991331",
                                              Date::roc(88, 12, 31)}) {
    sheet.set_row(row, 1, {115, 11, 1,  2,  12342 + row, 7,  "林美", "", "女生", "",        born,
                           "",  "", "", "", 22220000,    "", 1,      "", "114",  "登記分發"});
    ++row;
  }
  // The loop leaves row at 10, so this text lands on row 11 with row 10 empty. Reading must stop
  // at the gap.
  sheet.set(row + 1, 1, "below the gap");
  stage_new_students(office, new_students_in(sheet));
  EXPECT_THAT(listed(store.from<Pertemp>(), &Pertemp::tp_birth),
              ElementsAre("99/12/31", "100/03/05", "100/03/05", "99/12/31", "", "", ""));
  // Numbers are padded to the width of their code: 11 to "011", 12345 to "012345", 7 to "07".
  // Years keep two digits, so 115 becomes "15", and words such as 女生 become their code.
  EXPECT_EQ(
      listed(store.from<Pertemp>(), &Pertemp::tp_year, &Pertemp::tp_dept, &Pertemp::tp_snum, &Pertemp::tp_num,
             &Pertemp::tp_sex, &Pertemp::tp_code, &Pertemp::tp_kgrayr, &Pertemp::tp_incase)[0],
      "15|011|012345|07|2|001|14|3");
  const std::string start = "格式不符合!請將STUDATA.XLS中(0123";
  EXPECT_THAT(clerk.heard(), ElementsAre("下列資料有誤：\n" + start + "49)的【出生日期】長度為六碼\n" +
                                         start + "50)的【出生日期】長度為六碼\n" + start +
                                         "51)的【出生日期】設定為文字格式且為長度為六碼"));
}

TEST_F(NewStudentsTest, ARowWithACellThatIsNoCodeOrWithAStudentNumberGivenTwiceIsNamedAndLeftOut) {
  Workbook book;
  Sheet& sheet = book.sheet();
  // Name and birth date are fixed and valid, so a row can fail only by its number or sex, or by
  // the cell a test overwrites afterwards.
  const auto student = [&](int row, Value number, Value sex) {
    sheet.set_row(row, 1, {115, 301, 1, 1, number, row, "林美", "", sex, "", "991231"});
  };
  student(3, 710001, 1);
  student(4, 1, "女");
  student(5, 710003, true);
  student(6, 710004, Date::roc(115, 3, 5));
  student(7, 710005, "");
  // The empty result stands for a formula that was never calculated. It has to be reported as such
  // and not pass for a blank cell.
  sheet.set_formula(7, 9, "=I3+1", {});
  student(8, 710006, Number(3) / 2);
  student(9, Date::roc(115, 3, 5), 1);
  // Text on this row and a number on the next give the same student number, so both rows are
  // refused: nothing tells which of them is right.
  student(10, "710002", 1);
  student(11, 710002, 2);
  student(12, 710012, 1);
  sheet.set_formula(12, 1, "=A3", {});
  // Shows that a number given as text is fine as long as no other row has it.
  student(13, "710013", 2);

  stage_new_students(office, new_students_in(saved_elsewhere(book, folder / "studata.xlsx").sheet()));
  EXPECT_THAT(listed(store.from<Pertemp>(), &Pertemp::tp_snum, &Pertemp::tp_sex),
              ElementsAre("710001|1", "000001|2", "710013|2"));
  const std::string formula = "是沒有計算結果的公式，請以試算表程式開啟、存檔後再轉入";
  // Faults in single cells are listed row by row; the repeated number comes last, after row 12,
  // although its rows stand before that one.
  EXPECT_THAT(clerk.heard(), ElementsAre("下列資料沒有轉入：\n"
                                         "第5列 性別<TRUE>不是代碼\n"
                                         "第6列 性別<115/03/05>不是代碼\n"
                                         "第7列 性別<=I3+1>" +
                                         formula +
                                         "\n"
                                         "第8列 性別<1.5>不是整數\n"
                                         "第9列 學號<115/03/05>不是代碼\n"
                                         "第12列 入學年度<=A3>" +
                                         formula +
                                         "\n"
                                         "第10、11列 學號<710002>重複"));
}

TEST_F(NewStudentsTest, AKnownStudentKeepsWhatTheSourceCannotGive) {
  const Studata record = add(Studata{.st_no = "510001", .st_kcode = 4});
  add(Perdata{.p_no = "510001", .p_id = "A123456789", .p_bplace = "臺中市"});
  // The last digit does not fit, so this number must not replace the good one already on record.
  add(Pertemp{.tp_snum = "510001", .tp_name = "林美", .tp_id = "A123456788"});
  add(Pertemp{.tp_name = "無號"});
  // Answers the question whether to ignore the wrong number, so the old one stays. The birthplace
  // stays too, because the options say the source has none.
  clerk.will_say_no();
  transfer_staged_students(office, {.term = office.term, .birthplace = false});
  EXPECT_THAT(clerk.heard(), ElementsAre("身份證字號錯誤!A123456788\n是不是忽略這樣的錯誤",
                                         "下列學生沒有學號：\n(無號)沒有學號，這一筆不會轉入",
                                         "轉入    1筆，新增    0筆資料"));
  EXPECT_THAT(listed(store.from<Perdata>(), &Perdata::p_name, &Perdata::p_id, &Perdata::p_bplace),
              ElementsAre("林美|A123456789|臺中市"));
  EXPECT_EQ(fresh(record).st_kcode, 4);
  EXPECT_EQ(clerk.workbook().sheet().text("C2"), "A123456788");
}

TEST_F(NewStudentsTest, AFailureImportsNobody) {
  // Breaks the membership table only, so the test shows that student and personal rows are undone
  // along with it.
  break_writes_to("scou");
  EXPECT_THROW(import_students(store, {{.tp_snum = "510001"}}, {office.term}), Failure);
  EXPECT_EQ(store.from<Studata>().count() + store.from<Perdata>().count(), 0);
}

}  // namespace
}  // namespace ostrel::testing
