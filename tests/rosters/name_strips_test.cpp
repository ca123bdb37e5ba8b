#include "rosters/name_strips.h"

#include "platform/files/replace.h"
#include "rosters/romanisation.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/failures.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

class NameStripsTest : public RostersTest {
 protected:
  NameStripsTest() {
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510001", .sc_clno = "01"});
    add(Perdata{.p_no = "510001",
                .p_name = "王小明",
                .p_sex = sex_code::male,
                .p_id = "A123456789",
                .p_birth = Date::roc(99, 12, 31),
                .p_ename = "WANG,HSIAO-MING"});
    add(Studata{.st_no = "510001", .st_gpap1 = "115/06/10澄畢證字第000012號"});
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510002", .sc_clno = "02", .sc_quit = "Y"});
    add(Perdata{.p_no = "510002",
                .p_name = "林美",
                .p_sex = sex_code::female,
                .p_id = "B223456789",
                .p_birth = Date::roc(100, 1, 2),
                .p_ename = "LIN,MEI"});
    add(Studata{.st_no = "510002", .st_gpap1 = "99/06/10澄畢證字第000013號"});
    add(Scou{.sc_no = mech.cl_no, .sc_stno = "510003", .sc_clno = "03"});
  }

  Texts rows(const Workbook& book) const {
    Texts texts;
    for (int row = 1; row <= 7; ++row)
      if (row != 3 && row != 4) texts.push_back(row_text(book.sheet(1), row));
    return texts;
  }

  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
};

TEST_F(NameStripsTest, EachFormatWritesItsColumnsAndTheGraduateReceiptKeepsTheQuitMark) {
  struct Case {
    StripFormat format;
    const char* name;
    std::vector<std::string> rows;
  };
  const std::string title = "一佰十五學年度第一學期", of_class = "班級：<機械一甲>", unknown = R"(??--??)";
  const Case cases[]{
      {StripFormat::simple, "scoxlst", {title, of_class, "01| 王小明", "02|*林美|退學", "03|" + unknown}},
      {StripFormat::full,
       "scoxlst1",
       {title, of_class, "510001|01| 王小明", "510002|02|*林美|退學", "510003|03|" + unknown}},
      {StripFormat::new_student_receipt,
       "scoxlst_n",
       {title + "【新生印領清冊】", of_class, "01| 王小明", "02|*林美|退學", "03|" + unknown}},
      {StripFormat::graduate_receipt,
       "scoxlst_g",
       {title + "【畢業生印領清冊】", of_class, "01| 王小明|澄畢證字第000012號",
        "02|*林美|澄畢證字第000013號|退學", "03|" + unknown}},
      {StripFormat::english_names,
       "scoxlst_e",
       {title + "【英文姓名校正名冊】", of_class, "01|510001| 王小明|WANG,HSIAO-MING||A123456789||99/12/31",
        "02|510002|*林美|LIN,MEI||B223456789||100/01/02||退學", "03|510003|" + unknown}}};
  for (const auto& [format, name, expected] : cases) {
    const Workbook book = class_name_strips(office, {&mech, 1}, format, "*");
    EXPECT_THAT(rows(book), ::testing::ElementsAreArray(expected)) << name;
    EXPECT_EQ(book.sheet(1).text(60, 1), "合計人數： 1 男： 1 女： 0") << name;
    keep(book, name);
  }
}

TEST_F(NameStripsTest, AClassOf58HasItsTotalsRightAfterItsLastMember) {
  const Class big = add(Class{.cl_no = "15302111", .cl_name = "電子一甲"});
  for (int seat = 1; seat <= 58; ++seat)
    add(Scou{
        .sc_no = big.cl_no, .sc_stno = fmt::format("52{:04}", seat), .sc_clno = fmt::format("{:02}", seat)});
  const Workbook book = class_name_strips(office, {&big, 1}, StripFormat::simple, "*");
  EXPECT_EQ(book.sheet(1).text(62, 1), "58");
  EXPECT_EQ(book.sheet(1).text(63, 1), "合計人數： 0 男： 0 女： 0");
}

class ReadingsTest : public RostersTest {
 protected:
  ReadingsTest() { add(Cncvt{.phon = "ㄨㄤˊ", .cword = "王", .eword = "wang", .eword1 = "WANG"}); }

  Texts table() const {
    Texts rows;
    for (const Cncvt& row : store.from<Cncvt>().order_by(Cncvt::by_character()).all())
      rows.push_back(fmt::format("{}|{}|{}|{}", row.phon, row.cword, row.eword, row.eword1));
    return rows;
  }

  std::filesystem::path definitions = office.app_root / "data" / "訂義表.xlsx";
};

TEST_F(ReadingsTest, EachCharacterOfARowIsAReadingAndTheFirstRowWithoutOneEndsThem) {
  std::filesystem::create_directories(definitions.parent_path());
  write_rows(
      definitions,
      {{"ㄌㄧㄣˊ", "lin", " 林a臨 ", "lin"}, {"ㄇㄟˇ", "mei", "", "mei"}, {}, {"ㄓ", "chih", "之", "CHIH"}});
  EXPECT_EQ(refill_readings(office), 2);
  EXPECT_THAT(table(), ElementsAre("ㄌㄧㄣˊ|林|lin|LIN", "ㄌㄧㄣˊ|臨|lin|LIN"));
}

TEST_F(ReadingsTest, ARowWithACellThatIsNoTextIsNamedAndLeftOut) {
  Workbook book;
  Sheet& sheet = book.sheet();
  sheet.set_row(1, 1, {"ㄌㄧㄣˊ", "lin", "林", "lin"});
  sheet.set_row(2, 1, {"ㄇㄟˇ", true, "美", "mei"});
  sheet.set_row(3, 2, {"chih", "之", "CHIH"});
  sheet.set_formula(3, 1, "=A1", {});
  sheet.set_row(4, 1, {"ㄓ", "chih", 12, "CHIH"});
  sheet.set_row(5, 1, {"ㄨㄤˊ", "wang", "王", Date::roc(115, 3, 5)});
  sheet.set_row(6, 1, {"ㄐㄧㄚˇ", "chia", "甲", "chia"});
  std::filesystem::create_directories(definitions.parent_path());
  saved_elsewhere(book, definitions);
  EXPECT_EQ(refill_readings(office), 2);
  EXPECT_THAT(table(), ElementsAre("ㄐㄧㄚˇ|甲|chia|CHIA", "ㄌㄧㄣˊ|林|lin|LIN"));
  EXPECT_THAT(clerk.heard(),
              ElementsAre("下列讀音沒有轉入：\n"
                          "第2列 拼音<TRUE>不是文字\n"
                          "第3列 注音<=A1>是沒有計算結果的公式，請以試算表程式開啟、存檔後再轉入\n"
                          "第4列 中文字<12>不是文字\n"
                          "第5列 大寫拼音<115/03/05>不是文字"));
}

TEST_F(ReadingsTest, ALongRowGivesEachOfItsCharactersWhole) {
  const Texts characters{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
                         "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉",
                         "戌", "亥", "春", "夏", "秋", "冬", "東", "南", "西", "北"};
  std::string row;
  for (const std::string& character : characters) row += character;
  std::filesystem::create_directories(definitions.parent_path());
  write_rows(definitions, {{"ㄐㄧㄚˇ", "chia", row, "chia"}});
  Texts read;
  Warnings refused;
  for (const Cncvt& reading : readings_of(read_workbook(definitions).sheet(), refused))
    read.push_back(reading.cword.str());
  EXPECT_EQ(read, characters);
}

TEST_F(ReadingsTest, AMissingOrDamagedWorkbookLeavesTheTableAsItWas) {
  EXPECT_THROW(refill_readings(office), Failure);
  std::filesystem::create_directories(definitions.parent_path());
  replace_file(office.app_root / "data" / "訂義表.xls", "not a workbook");
  EXPECT_THROW(refill_readings(office), Failure);
  EXPECT_THAT(table(), ElementsAre("ㄨㄤˊ|王|wang|WANG"));

  std::filesystem::remove(office.app_root / "data" / "訂義表.xls");
  for (const auto& rows : std::vector<std::vector<std::vector<Value>>>{{}, {{"ㄅㄚ", "pa", "a b", "PA"}}}) {
    write_rows(definitions, rows);
    EXPECT_THAT([&] { refill_readings(office); },
                testing::FailsSaying("沒有任何可用的中文字，拼音對照表維持原狀"));
  }
  EXPECT_THAT(table(), ElementsAre("ㄨㄤˊ|王|wang|WANG"));
}

}  // namespace
}  // namespace ostrel::testing
