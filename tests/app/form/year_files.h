#pragma once
// The files that the office sends out during the year, made through the menu and compared byte by byte with
// records written out by hand, field by field, for the journey's four students.

#include <cstdlib>

#include "app/admin.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/text/big5.h"
#include "rosters/roster_efile.h"
#include "school/installation.h"
#include "tests/app/form/year_papers.h"
#include "tests/support/test_database.h"

namespace ostrel::app {

/// A field of a fixed-width record: Big5, padded with blanks to its width in bytes.
inline std::string field(std::string_view text, std::size_t width) {
  std::string bytes = big5::encode(text);
  EXPECT_LE(bytes.size(), width) << text;
  bytes.resize(width, ' ');
  return bytes;
}

inline std::string blanks(std::size_t width) {
  return std::string(width, ' ');
}

class YearFiles : public YearPapers {
 protected:
  using YearPapers::YearPapers;
  /// The window may be on the restored installation, which goes first.
  ~YearFiles() override { window.reset(); }

  std::filesystem::path upload(const std::string& name) const {
    return rosters::upload_folder(office) / name;
  }
  std::string bytes(const std::string& name) const { return read_file(upload(name)); }

  /// Builds the pair with the left click, passing its two review windows, and copies it with the right.
  void write_the_pair(const testing::Driver& screen) {
    in_dialog();
    in_dialog();
    screen.click("轉成電子檔");
    in_dialog();
    in_dialog();
    screen.right_click("轉成電子檔");
  }

  /// Runs the script with python3-dbfread in the upload folder, where `dbf(name)` gives a table's records.
  void check_in_python(const std::string& script) const {
    const std::filesystem::path file = office.app_root / "check.py";
    replace_file(file,
                 "import dbfread\n"
                 "def dbf(name): return [dict(r) for r in dbfread.DBF(name, encoding='cp950', "
                 "char_decode_errors='strict')]\n" +
                     script);
    EXPECT_EQ(std::system(fmt::format("cd '{}' && /usr/bin/python3 '{}'",
                                      rosters::upload_folder(office).string(), file.string())
                              .c_str()),
              0)
        << script;
  }

  /// The approval of 王明's admission; the others' stays to be typed.
  void type_the_admission_document() {
    const testing::Driver records = menu({"學籍資料", "學籍表作業"});
    ASSERT_EQ(records.text("學號"), "510001");
    records.click("修改").type("入學文號", "115/08/01教中字第1150001號").click("流覽").click("離開");
  }

  /// The class serial numbers, which the files carry as the class's number: 機械一甲 is the first.
  void number_the_classes() {
    menu({"學籍資料", "編班作業"}).click("重計頁數").click("離開");
    EXPECT_EQ(clerk.heard().back(), "班級頁碼統計完畢!");
  }

  /// 115bnewst and its cover, made in the first weeks of the first semester.
  void write_the_new_student_pair() {
    office.today = [] { return Date::roc(115, 9, 1); };
    const testing::Driver screen = menu({"報表中心", "各式名冊", "新生名冊"});
    screen.click("1");
    write_the_pair(screen);
    screen.click("離開");
    EXPECT_EQ(clerk.heard().back(), "新生名冊文字檔在" + path_text(upload("115bnewst")) + ".txt\n" +
                                        "新生名冊封面文字檔在" + path_text(upload("115bnewstc")));

    // School, year, department, class serial, number, name, ID, certificate, sex, birth, qualification, the
    // first 20 bytes of the junior high school, a blank, identity, a blank, running number, the approval of
    // the first student's admission (date, words and number), not a fresh graduate, class type and remark.
    const auto student = [](const char* number, const char* name, const char* id, const char* sex,
                            const char* birth, const char* school, const char* identity, int serial,
                            const char* earlier_graduate) {
      return std::string(school_code) + "115" + "301" + "01" + field(number, 10) + field(name, 24) + id +
             " " + sex + birth + "001" + field(school, 30) + " " + identity + " " +
             fmt::format("{:04}", serial) + "1150801" + field("教中", 16) + field("1150001", 16) +
             earlier_graduate + blanks(2) + blanks(51) + "\r\n";
    };
    EXPECT_EQ(bytes("115bnewst.txt"),
              student("510001", "王明", "A123456789", "1", "991231 ", "臺北市立光華國民中學", " ", 1, " ") +
                  student("510002", "林美", "A223456781", "2", "1000305", "新竹縣立光華國中", "1", 2, "1") +
                  student("510003", "陳強", "A100000001", "1", "1000120", "光華國中", "5", 3, " ") +
                  student("510004", "張芳", "A200000003", "2", "991002 ", "光華國中", " ", 4, "1"));
    // One department of one class serial and four new students, reported on 115/09/01.
    EXPECT_EQ(bytes("115bnewstc.txt"), std::string(school_code) + "115" + "1" + "1" + "51" + "1" + "301" +
                                           "    1" + "    1" + "    4" + blanks(6 * 5) + "1150901" +
                                           blanks(7 + 16 + 16 + 2 + 90) + "\r\n");
    check_in_python(
        "rows = dbf('115bnewst.dbf')\n"
        "assert [(r['學號'], r['姓名'], r['流水號'], r['特殊身份']) for r in rows] == [\n"
        "    ('510001', '王明', '0001', ''), ('510002', '林美', '0002', '1'),\n"
        "    ('510003', '陳強', '0003', '5'), ('510004', '張芳', '0004', '')], rows\n"
        "[cover] = dbf('115bnewstc.dbf')\n"
        "assert (cover['名冊別'], cover['科別代碼'], cover['實招新生']) == ('1', '301', '    4'), cover\n");
  }

  /// The authority's approval of the first batch of changes, written into every change of the batch.
  void stamp_the_change_approval() {
    in_dialog([](const testing::Driver& approval) {
      approval.fill("異動學期次", "151").type("異動文號", "115/09/25教中字第1150925號").click("沒錯了!");
    });
    const testing::Driver changes = menu({"學籍資料", "異動作業"});
    changes.click("文號");
    clerk.will_say_yes();
    changes.click("離開");
  }

  /// 1151bchang and its cover, after 張芳 has left in the first batch of changes.
  void write_the_change_pair() {
    office.today = [] { return Date::roc(115, 10, 1); };
    const testing::Driver screen = menu({"報表中心", "各式名冊", "學籍異動名冊"});
    screen.type("[期次]", "1");
    write_the_pair(screen);
    screen.click("離開");
    EXPECT_EQ(clerk.heard().back(), "異動名冊文字檔在" + path_text(upload("1151bchang")) + ".txt\n" +
                                        "異動名冊封面文字檔在" + path_text(upload("1151bchangc")));

    // School, year, semester, department, class serial, grade, number, name, ID, certificate, sex, birth;
    // the approval (year, words, number); the change code; no previous school, no former values; identity
    // (體育 is category 10, which has no code there), the mark, the running number, class type and remark.
    EXPECT_EQ(bytes("1151bchang.txt"),
              std::string(school_code) + "115" + "1" + "301" + "01" + "1" + field("510004", 10) +
                  field("張芳", 24) + "A200000003" + " " + "2" + "991002 " + "115" + field("教中", 16) +
                  field("1150925", 16) + "341" + blanks(10 + 3 + 10 + 1 + 1) + blanks(24 + 1 + 7) + " " +
                  " " + "0001" + blanks(2) + blanks(78) + "\r\n");
    // One class of the first grade opened; three members stay and one record is a correction (3xx).
    EXPECT_EQ(bytes("1151bchangc.txt"), std::string(school_code) + "115" + "1" + "1" + "  " + "3" + "301" +
                                            "    1" + "    1" + blanks(5) + "  3  " + "  0  " + "  0  " +
                                            "  1  " + "  3  " + blanks(5) + "1151001" + blanks(7 + 16 + 16) +
                                            blanks(2) + blanks(90) + "\r\n");
    check_in_python(
        "[row] = dbf('1151bchang.dbf')\n"
        "assert (row['學號'], row['姓名'], row['異動代號'], row['特殊身份']) == ('510004', '張芳', '341', "
        "''), row\n"
        "[cover] = dbf('1151bchangc.dbf')\n"
        "assert (cover['名冊別'], cover['更正學生'], cover['現有學生']) == ('3', '  1', '  3'), cover\n");
  }

  /// 117bgradu and its cover, for the third grade of the second semester: the roster does not ask for
  /// the verdict, so 林美 is on it too.
  void write_the_graduate_pair() {
    office.today = [] { return Date::roc(118, 6, 20); };
    const testing::Driver screen = menu({"報表中心", "各式名冊", "畢(結)生名冊"});
    screen.click("3");
    write_the_pair(screen);
    screen.click("離開");
    EXPECT_EQ(clerk.heard().back(), "畢業名冊文字檔在" + path_text(upload("117bgradu")) + ".txt\n" +
                                        "畢業名冊封面文字檔在" + path_text(upload("117bgraduc")));

    // School, year, department, class serial (numbered for the recommendation files), number, name, ID,
    // certificate, sex, birth, the approval of the student's admission (year, words and number; only 王明's
    // was typed), no change, the certificate without a number yet, identity, running number, class type and
    // remark.
    const std::string approved = "115" + field("教中", 16) + field("1150001", 16), none = blanks(3 + 16 + 16);
    const auto graduate = [](const char* number, const char* name, const char* id, const char* sex,
                             const char* birth, const std::string& approval, const char* identity,
                             const char* serial) {
      return std::string(school_code) + "117" + "301" + "01" + field(number, 10) + field(name, 24) + id +
             " " + sex + birth + approval + " " + field("(117)", 40) + identity + serial + blanks(2) +
             blanks(50) + "\r\n";
    };
    EXPECT_EQ(bytes("117bgradu.txt"),
              graduate("510001", "王明", "A123456789", "1", "991231 ", approved, " ", "0001") +
                  graduate("510002", "林美", "A223456781", "2", "1000305", none, "1", "0002") +
                  graduate("510003", "陳強", "A100000001", "1", "1000120", none, "5", "0003"));
    EXPECT_EQ(bytes("117bgraduc.txt"), std::string(school_code) + "117" + "2" + "3" + "  " + "4" + "301" +
                                           "    1" + "    1" + blanks(5) + blanks(5 * 5) + "    3" +
                                           "1180620" + blanks(7 + 16 + 16) + blanks(2) + blanks(90) + "\r\n");
    check_in_python(
        "rows = dbf('117bgradu.dbf')\n"
        "assert [(r['學號'], r['畢業證書'], r['流水號']) for r in rows] == [\n"
        "    ('510001', '(117)', '0001'), ('510002', '(117)', '0002'), ('510003', '(117)', '0003')], rows\n"
        "[cover] = dbf('117bgraduc.dbf')\n"
        "assert (cover['名冊別'], cover['年級'], cover['畢業學生']) == ('4', '3', '    3'), cover\n");
  }

  /// stu_42.txt of the third grade, with a comma after every field but the last.
  void write_the_technical_college_file() {
    const testing::Driver screen = menu({"報表中心", "其它報表", "四技二專學測報名資料"});
    screen.click("3")
        .fill("班級記號", "3")
        .fill("school_code", "123")
        .fill("考區代碼", "01")
        .fill("類科代碼", "02");
    in_dialog([](const testing::Driver& preview) { EXPECT_EQ(preview.grid().size(), 3); });
    screen.click("96學年格式列印").click("離開");

    // Class serial, seat, ID, birth (two-digit years: 100 is written 00), name, sex; no postal code,
    // address, telephones or parent; "1", the year of the test, school code, kind and system, the
    // department's test code (none was given), N, N, Y, test area and subject group.
    const auto student = [](const char* seat, const char* id, const char* birth, const char* name,
                            const char* sex) {
      const auto with_comma = [](std::string_view value, std::size_t width) {
        return field(std::string(value) + ",", width);
      };
      return with_comma("001", 4) + with_comma(seat, 4) + with_comma(id, 11) + with_comma(birth, 7) +
             with_comma(name, 21) + with_comma(sex, 2) + with_comma("", 4) + with_comma("", 61) +
             with_comma("", 16) + with_comma("", 16) + with_comma("", 21) + with_comma("", 16) +
             with_comma("1", 2) + with_comma("1806", 5) + with_comma("123", 4) + with_comma("1", 2) +
             with_comma("1", 2) + with_comma("", 4) + with_comma("N", 2) + with_comma("N", 2) +
             with_comma("Y", 2) + with_comma("01", 3) + field("02", 3) + "\r\n";
    };
    EXPECT_EQ(read_file(office.app_root / "data" / "stu_42.txt"),
              student("001", "A123456789", "991231", "王明", "1") +
                  student("002", "A223456781", "000305", "林美", "2") +
                  student("003", "A100000001", "000120", "陳強", "1"));
  }

  /// The records of a .dbf file as they stand, each with its deletion flag.
  static std::vector<std::string> dbf_records(const std::filesystem::path& file) {
    const std::string bytes = read_file(file);
    const auto number = [&](int at, int size) {
      std::uint32_t value = 0;
      for (int each = size - 1; each >= 0; --each)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + each));
      return value;
    };
    const std::uint32_t count = number(4, 4), header = number(8, 2), length = number(10, 2);
    std::vector<std::string> records;
    for (std::uint32_t each = 0; each < count; ++each)
      records.push_back(bytes.substr(header + each * length, length));
    return records;
  }

  /// Two fee codes for the term, given to the third grade and sent to the bank.
  void write_the_bank_file() {
    const testing::Driver codes = menu({"基本資料", "繳費代碼設定"});
    codes.click("新增").click("新增");
    codes.grid("codes").click(0, "費用名稱").keys("學費\t12300\n");
    codes.grid("codes").click(1, "費用名稱").keys("雜費\t4500\n");
    EXPECT_THAT(codes.grid("codes").rows(), ::testing::ElementsAre("A|01|學費|12300", "A|02|雜費|4500"));
    codes.close();

    const testing::Driver fees = menu({"報表中心", "其它報表", "學期繳費單"});
    fees.grid("classes").click(0);
    fees.click("填入").click("轉出");
    EXPECT_EQ(clerk.heard().back(), "共轉出     3筆資料!");
    fees.click("離開");

    // The flag, account, number, name, department, class, grade, seat, the total and both amounts, the
    // other 22 slots, payment state, address, the identity and the blank fields after it.
    const auto student = [](const char* number, const char* name, const char* seat, const char* identity) {
      return " " + blanks(11) + field(number, 10) + field(name, 8) + blanks(2) + field("機械科", 12) +
             blanks(2) + field("機械三甲", 12) + blanks(2) + " " + blanks(5) + seat + "016800" + "012300" +
             "004500" + blanks(22 * 6) + " " + blanks(76) + blanks(2) + field(identity, 18) +
             blanks(1 + 5 + 5 + 14 + 1);
    };
    EXPECT_THAT(dbf_records(office.app_root / "data" / "smfee.dbf"),
                ::testing::ElementsAre(student("510001", "王明", "01", "一般生"),
                                       student("510002", "林美", "02", "原住民"),
                                       student("510003", "陳強", "03", "僑生")));
    check_in_python(
        "rows = dbf('../smfee.dbf')\n"
        "assert [(r['學號'], r['應繳款金額'], r['金額1'], r['金額2'], r['金額3']) for r in rows] == [\n"
        "    (n, '016800', '012300', '004500', '') for n in ('510001', '510002', '510003')], rows\n");
  }

  /// 117bst and its cover: every member of the marked classes of the term.
  void write_the_registry_upload() {
    const testing::Driver screen = menu({"報表中心", "各項統計資料", "學籍一覽表"});
    in_dialog();
    in_dialog();
    screen.click("轉成電子檔");
    EXPECT_EQ(clerk.heard().back(), "共轉出學生數合計：     3人(不含已退學)");
    in_dialog();
    in_dialog();
    screen.right_click("轉成電子檔").click("離開");

    // School, entry year (115: the two characters kept of it are read as 115), department, class serial,
    // number, name, ID, certificate, sex, birth, qualification, junior high school, a blank, identity, a
    // blank, running number, the approval of the admission (date, the year in words with the issuing words,
    // and the number; only 王明's was typed), fresh graduate and remark.
    const std::string approved = "1150801" + field("一佰十五教中", 16) + field("1150001", 16),
                      none = blanks(7 + 16 + 16);
    const auto student = [](const char* number, const char* name, const char* id, const char* sex,
                            const char* birth, const char* school, const char* identity, const char* serial,
                            const std::string& approval) {
      return std::string(school_code) + "115" + "301" + "01" + field(number, 10) + field(name, 24) + id +
             " " + sex + birth + "001" + field(school, 30) + " " + identity + " " + serial + approval + " " +
             blanks(53) + "\r\n";
    };
    EXPECT_EQ(
        bytes("117bst.txt"),
        student("510001", "王明", "A123456789", "1", "991231 ", "臺北市立光華國民中學", " ", "0001",
                approved) +
            student("510002", "林美", "A223456781", "2", "1000305", "新竹縣立光華國中", "1", "0002", none) +
            student("510003", "陳強", "A100000001", "1", "1000120", "光華國中", "5", "0003", none));
    // One group, the third grade of 301: a class and three students; the approval of the file's last
    // record, 陳強's, is blank.
    EXPECT_EQ(bytes("117bstc.txt"), std::string(school_code) + "115" + "2" + "3" + "51" + " " + "301" +
                                        "    1" + "    1" + "    3" + blanks(6 * 5) + "1180620" +
                                        blanks(7 + 16 + 16) + blanks(92) + "\r\n");
    check_in_python(
        "rows = dbf('117bst.dbf')\n"
        "assert [(r['學年度'], r['學號'], r['入學資格']) for r in rows] == [('115', '510001', "
        "'臺北市立光華國民中學'),\n"
        "    ('115', '510002', '新竹縣立光華國中'), ('115', '510003', '光華國中')], rows\n"
        "[cover] = dbf('117bstc.dbf')\n"
        "assert (cover['年級'], cover['學號前二碼'], cover['實招新生']) == ('3', '51', '    3'), cover\n");
  }

  /// The portal gets whole copies of the registry as the year begins.
  void copy_to_the_portal() {
    std::filesystem::create_directory(office.app_root / "portal");
    const testing::Driver screen = menu({"公用程式", "上傳資料至網站(一)"});
    screen.fill("[網站資料庫目錄]", R"(\ostrel\portal)");
    clerk.will_say_yes();
    screen.click("班級代碼檔(class)")
        .click("個人基本資料檔(perdata)")
        .click("學籍資料檔(studata)")
        .click("開始上傳");
    EXPECT_EQ(clerk.heard().back(), "上傳完畢");
    screen.close();
  }

  /// At the end of the year the portal's copies are brought up to date row by row. The term's three
  /// classes (the promotions open one for each grade) are new to it, the personal data is as it was, and
  /// every registry record has changed: the three that were promoted, and 張芳's change code.
  void merge_into_the_portal() {
    const testing::Driver screen = menu({"公用程式", "上傳資料至網站(二)"});
    EXPECT_EQ(screen.text("[目地資料夾]"), path_text(office.app_root / "portal") + "/")
        << "the folder as it is";
    clerk.will_say_yes();
    screen.click("個人基本資料檔(perdata)")
        .click("學籍資料檔(studata)")
        .click("班級代碼檔(class)")
        .click("上傳");
    EXPECT_TRUE(screen.shows("class 共新增3筆資料，更新0筆資料!"));
    EXPECT_TRUE(screen.shows("perdata 共新增0筆資料，更新0筆資料!"));
    EXPECT_TRUE(screen.shows("studata 共新增0筆資料，更新4筆資料!"));
    EXPECT_TRUE(screen.shows("全部檔案上傳完畢!"));
    screen.close();
    check_in_python(
        "rows = {r['ST_NO']: r for r in dbf('../../portal/studata.dbf')}\n"
        "assert (rows['510004']['ST_NEANO'], rows['510001']['ST_GRADE']) == ('341', '3'), rows\n");
  }

  /// The teachers' workbooks of the first exam, one for each marked course of the class, filled in by the
  /// teachers row by row and read back in place of typing the scores.
  void hand_out_the_teacher_workbooks() {
    const testing::Driver books = menu({"報表中心", "各式名冊", "班級空白成績表"});
    books.click("1").click("科目區分").click("列印").click("離開");
    const std::filesystem::path folder = office.path("score1");
    EXPECT_EQ(clerk.heard().back(), "2個評量表已存入" + path_text(folder));

    for (const auto& each : std::filesystem::directory_iterator(folder)) {
      const std::string name = path_text(each.path().filename());
      const bool chinese = name.find("30101") != std::string::npos;
      EXPECT_TRUE(chinese || name.find("30102") != std::string::npos) << name;
      const std::map<std::string, int> scores =
          chinese ? std::map<std::string, int>{{"王明", 70}, {"林美", 80}, {"陳強", 90}, {"張芳", 65}}
                  : std::map<std::string, int>{{"王明", 60}, {"林美", 85}, {"陳強", 75}, {"張芳", 50}};
      fill_the_first_exam(each.path(), scores);
    }
    EXPECT_TRUE(menu({"成績輸入", "轉檔輸入"}).click("start").shows("檔案轉入完畢"));
    newest().click("離開");
  }

  /// As a teacher types them, beside the names, and saves the workbook in place.
  static void fill_the_first_exam(const std::filesystem::path& file,
                                  const std::map<std::string, int>& scores) {
    constexpr int name_column = 3, first_exam_column = 16;
    Workbook book = read_workbook(file);
    Sheet& sheet = book.sheet();
    std::size_t filled = 0;
    for (int row = 1; row <= sheet.last_row(); ++row)
      if (const auto found = scores.find(sheet.text(row, name_column).str()); found != scores.end()) {
        sheet.set(row, first_exam_column, found->second);
        ++filled;
      }
    EXPECT_EQ(filled, scores.size()) << path_text(file);
    write_xlsx(book, file);
  }

  /// The definitions of a recommendation file, imported from a table that the clerk was given.
  template <class Definition>
  void import_definitions(const testing::Driver& screen, std::vector<Definition> rows) {
    const std::filesystem::path source = office.app_root / "definitions.dbf";
    ASSERT_EQ(write_dbf(std::move(rows), source), "");
    in_dialog([&](const testing::Driver& import) {
      clerk.will_choose(source);
      import.click("choose");
      in_dialog();
      in_dialog();
      import.click("匯入");
    });
    screen.click("匯入");
  }

  /// The recommendation files of the third grade: R.txt with a score a slot, Choise.txt with a course's
  /// name and its four semester scores of the first two grades a block.
  void write_the_recommendation_files() {
    // The files carry the class serial, which the promoted classes have yet to be given.
    number_the_classes();
    const testing::Driver required = menu({"報表中心", "其它報表", "大學推薦入學(必修)"});
    import_definitions(
        required,
        std::vector<Uvcode>{{.uvcode = "03", .name = "國文一上", .cr_no = "30101", .grade = 1, .sem = 1},
                            {.uvcode = "04", .name = "製圖一上", .cr_no = "30102", .grade = 1, .sem = 1},
                            {.uvcode = "05", .name = "國文三下", .cr_no = "30101", .grade = 3, .sem = 1},
                            {.uvcode = "06", .name = "製圖二上", .cr_no = "30102", .grade = 2, .sem = 1},
                            {.uvcode = "07", .name = "未定", .grade = 1, .sem = 1}});
    in_dialog([](const testing::Driver& editor) {
      editor.grid("definitions").click(2, "學期").keys("2\n");
      EXPECT_EQ(editor.grid("definitions").rows().at(2), "05|國文三下|30101|3|2");
    });
    required.click("編輯");
    required.click("3").fill("班級記號", "3");
    in_dialog([](const testing::Driver& preview) { EXPECT_EQ(preview.grid().size(), 3); });
    required.click("93年格式列印").click("離開");

    // Class serial and seat, name, then slots 03 to 07: the better of the semester score and the make-up
    // or retake (林美's 國文 make-up 60, 陳強's 製圖 retake 65), -1 for the blank second-grade 製圖 and for
    // the slot without a course; the other 69 slots blank.
    const auto scores = [](const char* seat, const char* name, std::vector<const char*> slots) {
      std::string record = std::string("001") + seat + field(name, 12);
      for (const char* each : slots) record += each;
      return record + blanks(3 * 69) + "\r\n";
    };
    EXPECT_EQ(read_file(office.app_root / "data" / "R.txt"),
              scores("01", "王明", {" 85", " 90", " 84", " -1", " -1"}) +
                  scores("02", "林美", {" 60", " 78", " 59", " -1", " -1"}) +
                  scores("03", "陳強", {" 72", " 65", " 60", " -1", " -1"}));

    const testing::Driver elective = menu({"報表中心", "其它報表", "大學推薦入學(選修)"});
    import_definitions(elective, std::vector<Uvcodes>{{.uvcode = "03", .name = "國文", .cr_no = "30101"},
                                                      {.uvcode = "13", .name = "未定"},
                                                      {.uvcode = "18", .name = "製圖", .cr_no = "30102"}});
    in_dialog([](const testing::Driver& editor) {
      editor.grid("definitions").click(2, "項次").keys("08\n");
      EXPECT_EQ(editor.grid("definitions").rows().at(2), "08|製圖|30102");
    });
    elective.click("編輯");
    elective.click("3").fill("班級記號", "3");
    in_dialog();
    elective.click("92年格式列印").click("離開");

    // Class serial and seat, name, then blocks 1 to 3: 國文 and 製圖 with the scores of grade 1 and 2 in
    // semester order (a blank cell is 0), and the block without a course; the other seven blank.
    const auto blocks = [](const char* seat, const char* name, const char* chinese, const char* drawing) {
      return std::string("001") + seat + field(name, 12) + field("國文", 10) + chinese + field("製圖", 10) +
             drawing + blanks(10) + " -1 -1 -1 -1" + blanks(22 * 7) + "\r\n";
    };
    EXPECT_EQ(read_file(office.app_root / "data" / "Choise.txt"),
              blocks("01", "王明", " 85 88 81 82", " 90 92  0  0") +
                  blocks("02", "林美", " 60 66 62 63", " 78 75  0  0") +
                  blocks("03", "陳強", " 72 70 73 74", " 65 61  0  0"));
  }

  /// A backup archive of the whole installation, taken on the day of the certificates.
  void back_up() {
    menu({"公用程式", "舊檔備份"}).click("開始打包(&G)");
    EXPECT_EQ(clerk.heard().back(), "打包完畢：" + path_text(backup()));
  }

  /// The graduated cohort purged, then the backup restored into an empty installation, which must print the
  /// same certificates as before the purge.
  void purge_the_cohort_and_restore_the_backup(testing::TestDatabase::Engine engine) {
    purge_the_cohort();
    window.reset();
    ASSERT_NO_FATAL_FAILURE(restore_into_an_empty_installation(engine));
    in_dialog([](const testing::Driver& login) { login.keys("mei\nab\n\n"); });
    window.emplace(*restored, [this] { ended = true; });
    ASSERT_TRUE(window->start());
    // The certificate's number carries the term in which it is printed: the graduates' last.
    menu({"公用程式", "公用變數設定"}).type("[學年度]", "117").click("下學期").click("儲檔");

    menu({"報表中心", "各式證明書", "轉、修、成績證明書(學分制)"})
        .click("成績證明書")
        .fill("入學年度", "15")
        .click("重計")
        .click("列印")
        .click("離開");
    const Printout& before = clerk.printouts.at(certificates_at).first;
    const Printout& after = clerk.printouts.back().first;
    ASSERT_EQ(after.page_count(), before.page_count());
    for (int page = 1; page <= before.page_count(); ++page)
      EXPECT_EQ(after.texts(page), before.texts(page)) << page;
    window.reset();
  }

 private:
  static std::string admin(const std::filesystem::path& root, const std::vector<std::string>& words,
                           std::string secret = {}) {
    return run_admin(root, words, [secret] { return secret; });
  }

  /// A cohort may go in the year after its graduation, when nobody of it can be left in school.
  void purge_the_cohort() {
    menu({"公用程式", "公用變數設定"}).type("[學年度]", "118").click("上學期").click("儲檔");
    EXPECT_EQ(admin(office.app_root, {"pass-phrase"}, "舊生"), "已設定刪除指定資料的通關密語");
    office.settings.reload();
    const testing::Driver purge = menu({"公用程式", "刪除指定資料"});
    purge.type("請輸入欲刪除的學號首碼(789..)", "5").type("請輸入欲刪除的學年度(899091....)", "15");
    clerk.will_say_yes();
    purge.type("請輸回答通關密語?", "舊生").click("開始刪除").click("離開");
    EXPECT_THAT(clerk.heard().back(), ::testing::AllOf(::testing::StartsWith("處理完畢!"),
                                                       ::testing::HasSubstr("studata 刪除 4 筆")));
    EXPECT_FALSE(office.store.from<Studata>().exists());
    EXPECT_FALSE(office.store.from<Perdata>().exists());
  }

  /// As the manual says: a new installation, the archive extracted into it and the settings copied beside
  /// it; a server's school loads the extracted tables into an empty database and names it in the settings.
  void restore_into_an_empty_installation(testing::TestDatabase::Engine engine) {
    EXPECT_EQ(admin(restored_root(), {"init"}), "已建立 " + path_text(restored_root()));
    std::filesystem::copy_file(settings_file(office.app_root), settings_file(restored_root()),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(std::system(
                  fmt::format("/usr/bin/unzip -oq '{}' -d '{}'", backup().string(), restored_root().string())
                      .c_str()),
              0);
    if (engine == testing::TestDatabase::Engine::postgres) {
      const std::string server = restored_database.emplace(engine).location();
      EXPECT_EQ(
          admin(restored_root(), {"copy-store", path_text(restored_root() / "data" / "ostrel.db"), server}),
          "複製完畢");
      Settings(settings_file(restored_root())).set(setting::s_database, Text(server));
    }
    restored.emplace(restored_root(), clerk);
    restored->today = office.today;
  }

  std::filesystem::path backup() const { return office.app_root / "KTBAK" / "1180620.zip"; }
  std::filesystem::path restored_root() const { return office.app_root.parent_path() / "restored"; }

  std::optional<testing::TestDatabase> restored_database;
  std::optional<Office> restored;
};

}  // namespace ostrel::app
