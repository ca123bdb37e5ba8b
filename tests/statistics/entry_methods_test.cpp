/*
 * Checks the statistics of how new students entered, in four sheet formats drawn from the same
 * small school. The formats differ in whom they count, so the fixture holds one student for each
 * reason to be counted or left out. A student's entry method and identity group pick the row, or
 * on the continuing sheet the column; home county, sex and year of graduation pick the cells
 * within it. Some formats ask the clerk about missing records, so answers are set first. One test
 * goes as far as printing to PDF.
 */
#include "statistics/entry_methods.h"

#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace statistics;
using ::testing::ElementsAre;

// The defaults describe the plainest case: a local boy, entry method 1, ordinary identity,
// graduated in the year of entry. Values are given by position, so the order of the fields matters
// to each call of `member`.
struct Student {
  const char* number;
  int sex = 1;
  const char* address = "臺中市北區";
  int method = 1;
  const char* identity = "一般生";
  const char* graduated = "15";
  const char* latest = "";
  const char* admission = "";
};

/// Two selected classes of 301, one of 303; 301 also has an unmarked grade-1 class and a marked grade-2 one.
class EntryMethodsTest : public OfficeTest {
 protected:
  EntryMethodsTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    // 15301112 is the second-semester twin of 15301111 and must not be counted as another class.
    for (const char* code : {"15301111", "15301112", "15301121", "15303111", "15301211"})
      add(Class{.cl_no = code, .cl_mark1 = "A"});
    add(Class{.cl_no = "15301131"});
    add(Class{.cl_no = "15302111"});

    member("15301111", "01", {"510001"});
    // The quit mark does not remove her: she is the one counted in row 19 of the vocational sheet.
    member("15301111", "02", {"510002", 2, "彰化縣員林市", 2, "原住民(障)", "14"}, "Y");
    // Her latest change, 121, keeps her off the vocational and continuing sheets but not off the
    // comprehensive one.
    member("15301111", "03", {"510005", 2, "臺中市西區", 2, "山地原住民", "14", "121"});
    // The admission document matters only to the comprehensive sheet, which leaves him out.
    member("15301111", "04", {"510006", 1, "南投縣", 5, "", "15", "", "115/08/01教中字第1150001號"});
    member("15301121", "01", {"510003", 1, "臺中市西區", 0, "身障其他", "14"});
    member("15301121", "02", {"510007", 2, "臺中市", 1, ""});
    // 111 is itself an entry, so the general sheet still counts her while the vocational one does
    // not.
    add(Stue{.c_non = "510007", .c_eno = "111"});
    // A membership without a registry entry leads to the question whether to delete it.
    add(Scou{.sc_no = "15301121", .sc_stno = "510008", .sc_clno = "03"});
    // With a registry entry but no personal record, 510009 is counted as female and non-local.
    add(Scou{.sc_no = "15301121", .sc_stno = "510009", .sc_clno = "04"});
    add(Studata{.st_no = "510009", .st_kbyear = "15", .st_kcode = 4});
    member("15301131", "01", {"510004", 1, "臺中市", 3, ""});
    member("15301211", "01", {"410010"});
    member("15303111", "01", {"530001", 2, "臺中市南區", 7, "其他"});
    member("15302111", "01", {"520001"});
  }

  // Stores the three records that make up a complete student. Incomplete ones are added by hand in
  // the constructor.
  void member(const char* code, const char* seat, const Student& student, const char* quit = "") {
    add(Scou{.sc_no = code, .sc_stno = student.number, .sc_clno = seat, .sc_quit = quit});
    add(Perdata{.p_no = student.number, .p_sex = student.sex, .p_add = student.address});
    add(Studata{.st_no = student.number,
                .st_entno1 = student.identity,
                .st_indoc = student.admission,
                .st_kbyear = student.graduated,
                .st_kcode = student.method,
                .st_neano = student.latest});
  }

  // Each cell is followed by a bar, so an empty cell still shows and a shift by one column can't
  // pass unnoticed.
  static std::string cells(const Sheet& sheet, int row, int first, int last, int step = 1) {
    std::string texts;
    for (int column = first; column <= last; column += step) texts += sheet.text(row, column).str() + "|";
    return texts;
  }

  /// Local, non-local, fresh male, fresh female, not fresh male and not fresh female from `column` on.
  static std::string six(const Sheet& sheet, int row, int column) {
    return cells(sheet, row, column, column + 5);
  }

  /// The male and female totals of each entry method on 進校格式.
  static std::string by_sex(const Sheet& sheet, int row) { return cells(sheet, row, 12, 34, 2); }

  EntryOptions options{.frame = {.year = 115, .report_date = "116/3/10", .school_code = "999401"},
                       .county = "臺中市",
                       .school_name = " 測試高工 "};
};

TEST(EntryRulesTest, IdentityGroupsAndEntryMethodsFollowTheFirstRuleThatApplies) {
  // Order decides where two words occur: 原住民身障 is group 2 before 身障 is considered, and 身障其他 is
  // group 3 before 其他.
  for (const auto& [identity, group] : std::vector<std::pair<const char*, int>>{
           {"一般生", 1}, {"", 1}, {"山地原住民", 2}, {"原住民身障", 2}, {"身障其他", 3}, {"其他", 4}})
    EXPECT_EQ(identity_group(Text(identity)), group) << identity;
  // 1 to 5 would stand for themselves; anything outside that range falls into 6.
  for (const auto& [stored, method] :
       std::vector<std::pair<int, int>>{{0, 6}, {1, 1}, {6, 6}, {7, 6}, {-1, 6}})
    EXPECT_EQ(entry_method(stored), method) << stored;
}

TEST_F(EntryMethodsTest, TheVocationalSheetCountsTheSelectedClassesOnlyAndAsksAboutAMissingRecord) {
  clerk.will_say_yes();
  const Workbook book = entry_method_sheet(office, EntryFormat::vocational, options);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.text(6, 10), "(機械科)");
  // Classes 1 and 2 of grade 1. The unmarked class 3, the grade 2 class and the second-semester
  // twin are not counted.
  EXPECT_EQ(sheet.text(12, 10), "2");
  // The row is 14 + 4 * (method - 1) + (group - 1). Method 2 with group 2 gives 19, and method 6
  // with group 3 gives 36.
  EXPECT_EQ(six(sheet, 14, 11), "1|0|1|0|0|0|");
  EXPECT_EQ(six(sheet, 19, 11), "0|1|0|0|0|1|");
  EXPECT_EQ(six(sheet, 26, 11), "0|1|0|1|0|0|");
  EXPECT_EQ(six(sheet, 30, 11), "0|1|1|0|0|0|");
  EXPECT_EQ(six(sheet, 36, 11), "1|0|0|0|1|0|");
  EXPECT_EQ(six(sheet, 15, 11), "0|0|0|0|0|0|");
  // A department block is seven columns wide, so the second starts at 17. Department 303 has no
  // stored name, and its number is shown with question marks.
  EXPECT_EQ(sheet.text(6, 17), "(??303科)");
  EXPECT_EQ(sheet.text(12, 17), "1");
  // The stored method 7 counts as 6, and with group 4 this gives row 37.
  EXPECT_EQ(six(sheet, 37, 18), "1|0|0|1|0|0|");
  // Headings repeat across the sheet, and only those with a department under them are filled: the
  // third, at column 54, stays empty.
  for (const auto& [school, code, year, date] : {std::tuple(12, 1, 5, 16), std::tuple(33, 17, 23, 37)}) {
    EXPECT_EQ(sheet.text(1, school), "測試高工(教務處)");
    EXPECT_EQ(sheet.text(5, code), "999401");
    EXPECT_EQ(sheet.text(4, year), "中華民國 115 學年");
    EXPECT_EQ(sheet.text(43, date), "中華民國116年03月10日編製");
  }
  EXPECT_EQ(sheet.text(1, 54), "");
  EXPECT_THAT(clerk.heard(),
              ElementsAre("學號：510003  的入學方式空白，請補正後重新統計!【目前先設定為其他】",
                          "在學籍檔中找不到學號510008  ，要不要刪除該名學生的編班"));
  // The yes above really deletes the membership from the store.
  EXPECT_FALSE(memberships(store, Semester::first).where(&Scou::sc_stno, "510008").exists());
}

TEST_F(EntryMethodsTest, TheVocationalSheetPrintsEachHeadingThatHeadsADepartmentOnAPageOfItsOwn) {
  clerk.will_say_no();
  const Workbook book = entry_method_sheet(office, EntryFormat::vocational, options);
  const Sheet& sheet = book.sheet();
  // The first heading covers one department and each later one three, so pages start after 16, 37
  // and 58 columns.
  EXPECT_THAT(sheet.column_breaks(), ElementsAre(17, 38, 59));
  EXPECT_EQ(sheet.print_area, (CellRange{6, 1, 43, 37}));
  EXPECT_FALSE(sheet.page.fit) << "a sheet fitted to its paper ignores its page breaks";
  // Page scaling shrinks the type, so the size is checked as printed: at least 8 after scaling.
  EXPECT_GE(sheet.style(16, 18).size * sheet.page.scale / 100, 8);
  // The second heading has one department; the two blocks beside it print nothing, not even a rule.
  EXPECT_EQ(sheet.style(16, 23).left.line, CellStyle::Line::thin);
  // First and last columns of the two unused blocks, 24 to 30 and 31 to 37.
  for (const int column : {24, 30, 31, 37}) {
    EXPECT_EQ(sheet.text(14, column), "") << column;
    EXPECT_EQ(sheet.formula(14, column), "") << column;
    EXPECT_EQ(sheet.text(7, column), "") << column;
    EXPECT_EQ(sheet.style(14, column).left.line, CellStyle::Line::none) << column;
    EXPECT_FALSE(sheet.style(7, column).fill) << column;
  }
  // The heading reaches over the unused blocks, so clearing them must leave its texts in place.
  EXPECT_EQ(sheet.text(1, 33), "測試高工(教務處)");
  EXPECT_EQ(sheet.text(43, 37), "中華民國116年03月10日編製");
}

TEST_F(EntryMethodsTest, EveryPrintedPageOfTheDepartmentsCarriesItsHeadingAndTheRowLabels) {
  // Together with 301 and 303 this makes eight departments, enough for four pages: one, three,
  // three and one.
  for (int department = 304; department <= 309; ++department) {
    const std::string code = fmt::format("15{}111", department);
    add(Class{.cl_no = code, .cl_mark1 = "A"});
    // Student keeps only the pointer, so the formatted number must live until the call returns. It
    // does as part of the same expression; a Student kept in a variable would outlive it.
    member(code.c_str(), "01", {fmt::format("5{}", department * 10).c_str()});
  }
  clerk.will_say_no();
  write_xlsx(entry_method_sheet(office, EntryFormat::vocational, options), folder / "entry.xlsx");
  // Each page's text, without blanks: which of the heading and the labels it shows, then its departments.
  const std::string pages = fmt::format(
      "cd '{}' && {} >/dev/null 2>&1 && for page in $(seq $(pdfinfo entry.pdf | awk '/^Pages/ {{print "
      "$2}}')); "
      "do pdftotext -f $page -l $page entry.pdf - | tr -d ' \\n\\f　' >page; "
      "for word in 學校代碼：999401 新生入學方式統計表 測試高工 中華民國115學年 班級數 甄選入學 其他 "
      "身心障礙生 合計 "
      "編製; do grep -q $word page && printf '%s ' $word; done; grep -o '([^)]*科)' page | sort | tr -d "
      "'\\n'; echo; "
      "done >pages",
      folder.path().string(), office_command("$PWD/profile", "--convert-to pdf entry.xlsx"));
  ASSERT_EQ(std::system(pages.c_str()), 0);
  const std::string labels =
      "學校代碼：999401 新生入學方式統計表 測試高工 中華民國115學年 班級數 甄選入學 其他 身心障礙生 合計 "
      "編製 ";
  // The whole output is compared, so an extra page fails the test as well.
  EXPECT_EQ(bytes_of(folder / "pages"), labels + "(機械科)\n" + labels + "(??303科)(??304科)(??305科)\n" +
                                            labels + "(??306科)(??307科)(??308科)\n" + labels +
                                            "(??309科)\n");
}

TEST_F(EntryMethodsTest,
       TheGeneralSheetKeepsAStudentWhoseEarlierChangeWasAnEntryAndSaysNothingOfAnEmptyMethod) {
  clerk.will_say_no();
  const Workbook book = entry_method_sheet(office, EntryFormat::general, options);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.text(6, 10), "(機械科班)");
  // 510001 and 510007; the vocational sheet has only the first of them here.
  EXPECT_EQ(six(sheet, 14, 11), "2|0|1|1|0|0|");
  EXPECT_EQ(six(sheet, 36, 11), "1|0|0|0|1|0|");
  EXPECT_THAT(clerk.heard(), ElementsAre("在學籍檔中找不到學號510008  ，要不要刪除該名學生的編班"));
  // After a no the membership must still be there.
  EXPECT_TRUE(memberships(store, Semester::first).where(&Scou::sc_stno, "510008").exists());
}

TEST_F(EntryMethodsTest,
       TheComprehensiveSheetCountsEveryGradeOneMemberOfTheDepartmentsWithoutAnAdmissionDocument) {
  const Workbook book = entry_method_sheet(office, EntryFormat::comprehensive, options);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.text(5, 1), "999401");
  EXPECT_EQ(sheet.text(4, 3), "中華民國 115 學年");
  // Two marked classes of 301 and one of 303.
  EXPECT_EQ(sheet.text(11, 3), "3");
  // This sheet starts one row higher, at 13 + 4 * (method - 1) + (group - 1).
  EXPECT_EQ(six(sheet, 13, 4), "2|0|1|1|0|0|");
  // 510002 from another county and 510005 from this one, both girls who graduated a year earlier.
  EXPECT_EQ(six(sheet, 18, 4), "1|1|0|0|0|2|");
  // 510004 sits in an unmarked class but counts, because his department has a marked one. The
  // student of 302, which has none, is missing from row 13.
  EXPECT_EQ(six(sheet, 21, 4), "1|0|1|0|0|0|");
  EXPECT_EQ(six(sheet, 25, 4), "0|1|0|1|0|0|");
  // The only student with method 5 has an admission document.
  EXPECT_EQ(six(sheet, 29, 4), "0|0|0|0|0|0|");
  EXPECT_EQ(six(sheet, 35, 4), "1|0|0|0|1|0|");
  EXPECT_EQ(six(sheet, 36, 4), "1|0|0|1|0|0|");
  EXPECT_EQ(sheet.text(42, 9), "中華民國116年03月10日編製");
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(EntryMethodsTest, TheContinuingSheetHasARowForEachDepartmentAndAddsItsTotalsBeneath) {
  clerk.will_say_no();
  const Workbook book = entry_method_sheet(office, EntryFormat::continuing, options);
  const Sheet& sheet = book.sheet();
  EXPECT_EQ(sheet.text(1, 31), "測試高工(教務處)");
  EXPECT_EQ(sheet.text(5, 18), "中華民國 115 學年");
  EXPECT_EQ(sheet.text(6, 1), "999401");
  EXPECT_EQ(cells(sheet, 11, 1, 11), "301||機械科||核定|2||2||3|3|");
  // The column is 12 + 4 * (method - 1) + (group - 1): 510002, with method 2 and group 2, stands
  // in 17.
  EXPECT_EQ(cells(sheet, 11, 12, 35), "2|0|0|0|0|1|0|0|0|0|0|0|1|0|0|0|1|0|0|0|0|0|1|0|");
  EXPECT_EQ(cells(sheet, 12, 1, 11), "303||??303科||核定|1||1||0|1|");
  EXPECT_EQ(cells(sheet, 12, 12, 35), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|");
  // Rows 13 to 20 split the same students of both departments: local and non-local, fresh and not
  // fresh, then the four identity groups. Each method has a male and a female figure.
  EXPECT_EQ(by_sex(sheet, 13), "1|1|0|0|0|0|0|0|0|0|1|1|");
  EXPECT_EQ(by_sex(sheet, 14), "0|0|0|1|0|0|0|1|1|0|0|0|");
  EXPECT_EQ(by_sex(sheet, 15), "1|1|0|0|0|0|0|1|1|0|0|1|");
  EXPECT_EQ(by_sex(sheet, 16), "0|0|0|1|0|0|0|0|0|0|1|0|");
  EXPECT_EQ(by_sex(sheet, 17), "1|1|0|0|0|0|0|1|1|0|0|0|");
  EXPECT_EQ(by_sex(sheet, 18), "0|0|0|1|0|0|0|0|0|0|0|0|");
  EXPECT_EQ(by_sex(sheet, 19), "0|0|0|0|0|0|0|0|0|0|1|0|");
  EXPECT_EQ(by_sex(sheet, 20), "0|0|0|0|0|0|0|0|0|0|0|1|");
  // The totals follow the last department, so they and the date move with the number of
  // departments.
  EXPECT_EQ(sheet.text(22, 35), "中華民國116年03月10日編製");
}

TEST_F(EntryMethodsTest, WithoutSelectedClassesOnlyTheSchoolBlockAndTheContinuingHeadingsAreWritten) {
  // No class carries B, so no department is selected.
  options.frame.class_mark = "B";
  const Workbook vocational = entry_method_sheet(office, EntryFormat::vocational, options);
  EXPECT_EQ(vocational.sheet().text(1, 12), "");
  EXPECT_EQ(vocational.sheet().text(6, 10), "");
  EXPECT_EQ(vocational.sheet().text(14, 24), "") << "the template's sums are left to the spreadsheet";
  // The template's formulas survive where no block is cleared, unlike on a sheet that has
  // departments.
  EXPECT_NE(vocational.sheet().formula(14, 24), "");
  const Workbook school = entry_method_sheet(office, EntryFormat::comprehensive, options);
  EXPECT_EQ(school.sheet().text(11, 3), "0");
  EXPECT_EQ(six(school.sheet(), 13, 4), "0|0|0|0|0|0|");
  const Workbook continuing = entry_method_sheet(office, EntryFormat::continuing, options);
  EXPECT_EQ(continuing.sheet().text(6, 1), "999401");
  EXPECT_EQ(continuing.sheet().text(11, 1), "");
  EXPECT_EQ(continuing.sheet().text(12, 12), "");
  EXPECT_EQ(continuing.sheet().text(21, 35), "中華民國116年03月10日編製");
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(EntryMethodsTest, AFreshGraduateIsOfTheSameYearHoweverItsTwoDigitsAreWritten) {
  // Year 105 is written 05 in class codes. A graduation year of 5 must equal it, while 04 is a
  // year earlier.
  add(Class{.cl_no = "05301111", .cl_mark1 = "A"});
  member("05301111", "01", {"500001", 1, "臺中市", 1, "", "5"});
  member("05301111", "02", {"500002", 1, "臺中市", 1, "", "04"});
  options.frame.year = 105;
  const Workbook book = entry_method_sheet(office, EntryFormat::comprehensive, options);
  EXPECT_EQ(six(book.sheet(), 13, 4), "2|0|1|0|1|0|");
}

TEST_F(EntryMethodsTest, ABlankCountyIsRefusedBeforeAnythingIsCountedOrAsked) {
  options.county = "  ";
  EXPECT_THAT([&] { entry_method_sheet(office, EntryFormat::vocational, options); }, FailsSaying("本縣市"));
  // The store holds students who would cause a warning and a question, so silence shows that
  // counting never began.
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(EntryMethodsTest, TheCountyComesFromTheSettingOrElseFromTheSchoolsAddress) {
  // With only the address set, the county is cut from its beginning; the setting takes over once
  // it has a value.
  office.settings.set(setting::s_addc, Text("南投縣埔里鎮中山路1號"));
  EXPECT_EQ(school_county(office.settings), "南投縣");
  office.settings.set(S_NCOUNTY, Text("臺中市"));
  EXPECT_EQ(school_county(office.settings), "臺中市");
}

}  // namespace
}  // namespace ostrel::testing
