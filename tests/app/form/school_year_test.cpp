// One class from an empty installation to its graduation, with the papers and the files for outside bodies
// of its years. Everything is done and read as the clerk does it: through the menu, the screens, the
// workbooks, the printouts and the files.
#include "platform/sheet/workbook.h"
#include "tests/app/form/year_files.h"
#include "tests/support/test_database.h"
#include "tests/support/workbooks.h"

namespace ostrel::app {
namespace {

using testing::Driver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using testing::TestDatabase;
using testing::Texts;
using Engine = TestDatabase::Engine;

// Exam numbers as typed into [成績考次]; type_scores saves one of them before it opens the score
// entry.
constexpr int first_exam = 1, semester_total = 5;

/// These columns of every row from `first_row` down to the first without a value in the leading one.
Texts columns_of(const Sheet& sheet, int first_row, std::vector<int> columns) {
  // The leading column alone ends the reading, so it must be one that is filled in each wanted
  // row, and `columns` may not be empty because front() is read. The cells are trimmed and joined,
  // as in 王明|70|60.
  Texts lines;
  for (int row = first_row; !sheet.text(row, columns.front()).blank(); ++row) {
    std::vector<Text> cells;
    for (const int column : columns) cells.push_back(sheet.text(row, column).trimmed());
    lines.push_back(fmt::format("{}", fmt::join(cells, "|")));
  }
  return lines;
}

/// A base of its own, so that the database is there before the office opens it.
struct OnEngine : ::testing::WithParamInterface<Engine> {
  // Without the server the fixture falls back to an SQLite database, so that it can still be
  // built; SetUp then skips the test.
  TestDatabase database{TestDatabase::available(GetParam()) ? GetParam() : Engine::sqlite};
};

// OnEngine has to stay the first base. Bases are built in this order and destroyed in reverse, so
// the database exists before YearFiles is given its location and is still there while YearFiles is
// torn down.
class JourneyTest : public OnEngine, public YearFiles {
 protected:
  JourneyTest() : YearFiles(testing::Data::empty, database.location()) {}

  void SetUp() override {
    if (!TestDatabase::available(GetParam())) GTEST_SKIP() << "needs scripts/with-postgres";
  }

  void create_the_first_account() {
    // Two dialogs follow each other, so their handlers are lined up in that order: this one makes
    // the account, with the password typed twice, and start adds the one for the login.
    in_dialog([](const Driver& account) { account.keys("mei\nab\nab\n").click("確定"); });
    ASSERT_TRUE(start("mei\nab\n\n"));
    EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("管理者")));
  }

  /// 國文 has 3 credits in all six semesters and 製圖 2 in the first two: 22 in all, and all required.
  void enter_the_codes() {
    menu({"基本資料", "科別代碼維護"})
        .click("新增")
        .fill("代碼", "301")
        .fill("名稱", "機械科")
        .click("流覽")
        .click("離開");
    menu({"基本資料", "教師代碼維護"})
        .click("新增")
        .fill("代碼", "T1")
        .fill("教師姓名", "李文")
        .click("流覽")
        .click("離開");
    in_dialog([](const Driver& course) {
      // Each 學分 field holds the two semesters of one year, two digits each: 0303 is 3 and 3. 國文
      // fills three fields for 18 credits, 製圖 one for 4.
      course.fill("代碼", "30101").fill("課程名稱", "國文").choose("種類", "一般").choose("必選修", "必修");
      course.fill("學分1", "0303").fill("學分2", "0303").fill("學分3", "0303").click("新增");
      course.fill("代碼", "30102").fill("課程名稱", "製圖").choose("種類", "專業").choose("必選修", "必修");
      course.fill("學分1", "0202").click("結束");
    });
    menu({"基本資料", "課程代碼維護"}).click("新增").close();
  }

  // The teacher T1 must exist already, so enter_the_codes comes first.
  void open_the_class() {
    in_dialog([](const Driver& added) {
      added.fill("班級編碼", "1530111").fill("班級名稱", "機械一甲").choose("teachers", "T1");
    });
    menu({"基本資料", "學期開班設定"}).click("新增班級").click("離開");
  }

  void import_the_new_students() {
    // The rows differ where the new student file needs it: 原住民 and 僑生 become the identity codes 1
    // and 5 and 體育績優 none, 114 in the last column becomes the mark 1, and the first school's name
    // is longer than the 20 bytes that are kept. The first two rows are headings, so four of the
    // six are counted as students.
    testing::write_rows(office.app_root / "studata.xlsx",
                        {{"新生"},
                         {"年度"},
                         {115,
                          301,
                          1,
                          1,
                          510001,
                          1,
                          "王明",
                          "A123456789",
                          1,
                          "",
                          "99/12/31",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "臺北市立光華國民中學附設補校",
                          "001",
                          "",
                          115},
                         {115,      301,         1,  1,  510002, 2,  "林美", "A223456781",       2,
                          "",       "100/03/05", "", "", "",     "", "",     "新竹縣立光華國中", "001",
                          "原住民", 114},
                         {115,         301, 1,  1,  510003, 3,  "陳強",     "A100000001", 1,      "",
                          "100/01/20", "",  "", "", "",     "", "光華國中", "001",        "僑生", 115},
                         {115,        301, 1,  1,  510004, 4,  "張芳",     "A200000003", 2,          "",
                          "99/10/02", "",  "", "", "",     "", "光華國中", "001",        "體育績優", 114}});
    in_dialog([](const Driver& import) { import.click("EXCEL").click("開始轉入"); });
    menu({"學籍資料", "學籍表作業"}).click("轉入").click("離開");
    EXPECT_THAT(clerk.heard(), ElementsAre("轉入    4筆，新增    4筆資料"));
  }

  // The class is picked by grade(), which follows the office's term, so a new term must be saved
  // before this is called. The expected courses change with the term: 製圖 has credits only in the
  // first two semesters.
  void offer_the_courses(const Texts& expected) {
    const Driver offering = menu({"選課重修", "選填課程(班級)"});
    const auto courses = offering.click(grade()).click("課程").click("全選").grid("courses");
    EXPECT_EQ(courses.column("課程名稱"), expected);
    // Only marked courses are printed and transferred.
    for (int row = 0; row < courses.size(); ++row) courses.click(row).keys("a");
    offering.click("離開");
  }

  /// The keys for each course of the class.
  void type_scores(int exam, const Texts& courses) {
    // The exam is a setting and not a choice on the entry screen, so it is saved first; it stays
    // in force until it is typed again.
    menu({"公用程式", "公用變數設定"}).type("[成績考次]", std::to_string(exam)).click("儲檔");
    const Driver hub = menu({"成績輸入", "鍵盤輸入"}).click(grade());
    // The strings are matched to the grid's rows by position, 國文 and then 製圖. Each has one line
    // for each member still in the class: four at first, three once 510004 has left.
    for (int row = 0; const std::string& keys : courses) {
      in_dialog([&](const Driver& entry) { entry.keys(keys); });
      hub.grid("courses").double_click(row++);
    }
    hub.click("離開");
  }

  /// Name, both scores, average, failed courses and class rank.
  Texts print_the_score_sheet() {
    in_dialog([](const Driver& options) { options.click("開始列印"); });
    menu({"報表中心", "各式成績單", "全班段考成績表"}).click("列印").click("離開");
    // The printing hands over the score sheets and then the awards, so the wanted workbook is the
    // last but one.
    const auto sheets_before_awards = clerk.documents.end()[-2];
    return columns_of(read_workbook(sheets_before_awards).sheet(), 5, {2, 3, 4, 22, 23, 24});
  }

  void let_a_student_leave(const char* number) {
    const Driver changes = menu({"學籍資料", "異動作業"});
    // The batch 151 must agree with the one that stamp_the_change_approval types, since the
    // approval is written into the changes of that batch.
    changes.click("新增").fill("c_eno", "341").fill("c_eyear", "151").type("c_no", number).click("look_up");
    changes.type("異動日期", "115/09/20");
    clerk.will_answer({Answer::yes, Answer::yes});
    changes.click("更新").click("流覽").click("離開");
  }

  // The journey runs this after the totals are typed and again after the make-up scores are sent
  // back, each time before the notices are printed.
  void transfer_the_totals() {
    in_dialog([](const Driver& transfer) { EXPECT_TRUE(transfer.click("計算").shows("計算完畢!")); });
    menu({"成績輸入", "鍵盤輸入"}).click("計算").click("離開");
  }

  Printout print_the_notices() {
    menu({"報表中心", "各式成績單", "個人學期成績表"})
        .fill("班級記號", grade())
        .click("小數兩位")
        .right_click("學分制")
        .click("離開");
    // With no printout at all the index wraps round to a huge number, which at() refuses with an
    // exception.
    return clerk.printouts.at(clerk.printouts.size() - 1).first;
  }

  Driver open_the_failed_credits() { return menu({"報表中心", "各式成績單", "不及格學分成績表(須重補修)"}); }

  /// Name, course and score.
  Texts list_the_make_up_candidates() {
    clerk.will_say_yes();
    open_the_failed_credits().click("補考名單").click("離開");
    return columns_of(clerk.workbook().sheet(), 2, {12, 4, 13});
  }

  /// The same of all that is still failed, this semester included.
  /// Empty when nobody falls short, and then no list is handed over.
  Texts compare_with_the_standard() {
    // The documents pile up through the whole journey, so only a higher count shows that this call
    // handed over a list. Without the check an earlier workbook could be read as the result.
    const std::size_t handed_over = clerk.documents.size();
    clerk.will_say_yes();
    // The last comparison expects 林美's 59 from the semester just ended, so this click has to leave
    // the current semester in.
    open_the_failed_credits().click("不含本學期").click("比對列印").click("離開");
    if (clerk.documents.size() == handed_over) return {};
    return columns_of(clerk.workbook().sheet(), 2, {10, 4, 11});
  }

  void type_the_make_up_scores(std::string_view keys) {
    const Driver results = menu({"選課重修", "補考作業處理"});
    // The candidates are listed first and the keys then go down the list in its order: of 60 and
    // 50, the first is 林美's and the second 陳強's.
    results.click("fill").grid("scores").keys(keys);
    results.click("send_back").click("離開");
  }

  void set_the_graduation_standard() {
    const Driver standards = menu({"選課重修", "畢業學分設定"});
    standards.grid("classes").click(0);
    // 22 is 6 × 3 + 2 × 2. It is expected in the second semester already, so the credits of the
    // semesters still to come are counted too.
    EXPECT_EQ(standards.click("add_listed").text("required"), "22");
    standards.click("離開");
  }

  // The three screens build on each other: the enrolment, then the classes opened from the demand
  // and filled, then the scores. One score is enough, as 陳強's 製圖 is the only course to retake, and
  // the closing message confirms the count.
  void hold_the_retake(std::string_view score) {
    menu({"選課重修", "重補修作業(加退選)"}).click("重修").click("費用").click("離開");
    menu({"選課重修", "重補修(開課編班)"})
        .click("find_demand")
        .click("open_classes")
        .click("place_all")
        .click("離開");
    const Driver scoring = menu({"選課重修", "重補修(成績處理)"});
    scoring.grid("scores").keys(score);
    scoring.click("send_back").click("離開");
    EXPECT_EQ(clerk.heard().back(), "共轉入     1筆重補修成績");
  }

  void promote() {
    // Taken before anything is saved, because the office's term moves with the settings. After the
    // second semester of 115 comes the first of 116.
    const Term next = office.term.next();
    clerk.will_say_no();
    menu({"學籍資料", "升級作業"}).click("開始升級").click("結束");
    const Driver settings = menu({"公用程式", "公用變數設定"});
    settings.type("[學年度]", std::to_string(next.year))
        .click(next.semester == Semester::first ? "上學期" : "下學期")
        .click("儲檔");
  }

  // The order counts: promote sets the term on which grade() and the offered courses depend, the
  // courses are marked before their scores are typed, and the transfer needs the typed totals.
  void pass_a_semester(const Texts& courses, const Texts& totals) {
    promote();
    offer_the_courses(courses);
    type_scores(semester_total, totals);
    transfer_the_totals();
  }

  /// Class, name, required and total credits earned, and the verdict.
  Texts judge_graduation() {
    menu({"選課重修", "畢業判定"})
        .click("班級預設")
        .fill("[必修學分]", "22")
        .fill("[合計學分]", "22")
        .click("判定")
        .click("離開");
    return columns_of(clerk.workbook().sheet(), 2, {2, 5, 8, 9, 11});
  }

  /// The button that marks the class in a class list, which is also the mark.
  std::string grade() const { return std::to_string(office.term.year - 114); }
};

TEST_P(JourneyTest, AClassGoesFromAnEmptyInstallationToGraduation) {
  // An ASSERT inside a helper leaves only that helper. This wrapper is what ends the test when the
  // login fails, as the steps below need the menu.
  ASSERT_NO_FATAL_FAILURE(create_the_first_account());
  name_the_school();
  enter_the_codes();
  open_the_class();
  import_the_new_students();
  type_the_admission_document();
  number_the_classes();
  write_the_new_student_pair();
  copy_to_the_portal();
  offer_the_courses({"國文", "製圖"});

  hand_out_the_teacher_workbooks();
  // These scores come from the teachers' workbooks. 王明 has (3 × 70 + 2 × 60) / 5 = 66, and 張芳's 50
  // is the only failed course.
  EXPECT_THAT(print_the_score_sheet(), ElementsAre("王明|70|60|66|0|3", "林美|80|85|82|0|2",
                                                   "陳強|90|75|84|0|1", "張芳|65|50|59|1|4"));
  // The keyboard corrects them. An average is (3 × 國文 + 2 × 製圖) / 5.
  type_scores(first_exam, {"80\n70\n60\n50\n", "90\n95\n40\n60\n"});
  EXPECT_THAT(print_the_score_sheet(), ElementsAre("王明|80|90|84|0|1", "林美|70|95|80|0|2",
                                                   "陳強|60|40|52|1|4", "張芳|50|60|54|1|3"));
  // The departure must be recorded before the approval is stamped on it, and both before the
  // change file that carries them.
  let_a_student_leave("510004");
  stamp_the_change_approval();
  write_the_change_pair();
  count_the_changes();
  print_the_class_overviews();

  type_scores(semester_total, {"85\n55\n72\n", "90\n78\n45\n"});
  transfer_the_totals();
  const Printout notices = print_the_notices();
  // Page 1 is 王明's: (3 × 85 + 2 × 90) / 5 = 87. On page 2 林美's failed 55 is starred and gives (165
  // + 156) / 5 = 64.2.
  EXPECT_THAT(notices.texts(1), IsSupersetOf({"王明", "85", "90", "87.00"}));
  EXPECT_THAT(notices.texts(2), IsSupersetOf({"林美", "55*", "78", "64.20"}));

  EXPECT_THAT(list_the_make_up_candidates(), ElementsAre("林美|國文|55", "陳強|製圖|45"));
  type_the_make_up_scores("60\n50\n");
  transfer_the_totals();
  // The make-up score 60 has taken the place of 55, without a star: (180 + 156) / 5 = 67.2.
  EXPECT_THAT(print_the_notices().texts(2), IsSupersetOf({"林美", "60", "78", "67.20"}));

  pass_a_semester({"國文", "製圖"}, {"88\n66\n70\n", "92\n75\n61\n"});
  set_the_graduation_standard();
  // 陳強's make-up score of 50 replaced the 45 but is still failed, so it stays listed until the
  // retake brings 65.
  EXPECT_THAT(compare_with_the_standard(), ElementsAre("陳強|製圖|50"));
  hold_the_retake("65\n");
  EXPECT_THAT(compare_with_the_standard(), IsEmpty());

  pass_a_semester({"國文"}, {"81\n62\n73\n"});
  pass_a_semester({"國文"}, {"82\n63\n74\n"});
  pass_a_semester({"國文"}, {"83\n64\n75\n"});
  pass_a_semester({"國文"}, {"84\n59\n60\n"});
  set_the_graduation_standard();
  EXPECT_THAT(compare_with_the_standard(), ElementsAre("林美|國文|59"));
  // 林美's 59 in the last semester costs 3 credits, 22 − 3 = 19. 陳強 reaches 22 because the retake
  // counts.
  EXPECT_THAT(judge_graduation(),
              ElementsAre("機械三甲|王明|22|22|核准畢業", "機械三甲|林美|19|19|尚需重補修NTG",
                          "機械三甲|陳強|22|22|核准畢業"));
  print_the_certificates_and_transcripts();
  // This step numbers the promoted classes, and the graduate file written next carries that class
  // serial, so the two cannot change places.
  write_the_recommendation_files();
  write_the_graduate_pair();
  write_the_technical_college_file();
  write_the_bank_file();
  write_the_registry_upload();
  // The expected counts are the differences from the copies that copy_to_the_portal made at the
  // start of the journey.
  merge_into_the_portal();
  back_up();
  // Comes last because it deletes the cohort that the steps above read. It needs the archive from
  // back_up and compares the restored installation's certificates with those printed earlier.
  purge_the_cohort_and_restore_the_backup(GetParam());
  for (const Message& message : clerk.messages) EXPECT_NE(message.icon, Icon::stop) << message.text;
}

// Both engines are listed even where no server runs; the Postgres case is then reported as
// skipped.
INSTANTIATE_TEST_SUITE_P(, JourneyTest, ::testing::Values(Engine::sqlite, Engine::postgres),
                         [](const auto& test) {
                           return test.param == Engine::sqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace
}  // namespace ostrel::app
