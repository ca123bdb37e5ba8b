/*
 * Follows teachers' scorebooks from the store to Excel files and back. The fixture sets up a class
 * of four and an elective group; offer() opens a course, take() enrols students, and
 * write_scorebooks() makes one workbook for a course. Helpers then change the files as a teacher
 * or a spreadsheet program would, and the import has to bring the scores to the right students.
 * Further tests cover the file names, the headings of five kinds of sheet, and the question asked
 * before a workbook is replaced.
 */
#include "rosters/scorebooks.h"

#include "platform/files/paths.h"
#include "scores/scorebook_import.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

class ScorebooksTest : public RostersTest {
 protected:
  ScorebooksTest() {
    // The blanks around the school's name are deliberate: the headings are expected to begin with
    // 市立高工 and no blank.
    office.settings.set(setting::s_ttl, " 市立高工 ");
    for (const auto& [number, name] :
         {std::pair{"510001", "王一"}, {"510002", "李二"}, {"510003", "張三"}, {"510004", "趙四"}})
      student(mech, number, name);
  }

  // Fills in only what the caller left blank. The default teacher is set only if number and name
  // are both blank, so a row with one of them keeps it as given.
  Scotab offer(const Class& opening, const Text& course, Scotab row = {}) {
    row.ta_no = opening.cl_no;
    row.ta_clno = course;
    if (row.ta_clna.blank()) row.ta_clna = "國文";
    if (row.ta_sr_no.blank() && row.ta_sr_na.blank()) {
      row.ta_sr_no = "T0001";
      row.ta_sr_na = "王老師";
    }
    if (row.ta_mark.blank()) row.ta_mark = "A";
    return add(row);
  }

  /// The class's members, or those named, take the course in their roster seats.
  void take(const Class& opening, const Text& course, const std::vector<std::pair<Text, Text>>& seats = {}) {
    // Without a list the seats are copied from the class roster as it is now. Later changes to a
    // seat in the course do not touch the roster, nor the other way round.
    if (seats.empty()) {
      for (const Scou& member : members_of(store, opening.cl_no).all())
        add(Sltcor{.cl_no = opening.cl_no,
                   .cr_no = course,
                   .sc_stno = member.sc_stno,
                   .sc_clno = member.sc_clno,
                   .sco5 = no_score});
    }
    for (const auto& [number, seat] : seats)
      add(Sltcor{
          .cl_no = opening.cl_no, .cr_no = course, .sc_stno = number, .sc_clno = seat, .sco5 = no_score});
  }

  // The path is worked out from the same course and class data as the file's name, so it holds
  // only while codes and names stay as they were when the workbook was written.
  fs::path book(const Scotab& course, const Class& opening, std::string_view folder = "score1") const {
    return office.path(folder) / text_path(scorebook_name(course, opening));
  }

  /// The rows of the named students, in the workbook as it is.
  std::vector<std::pair<int, int>> rows_of(const fs::path& file, const std::map<std::string, int>& scores,
                                           int name_column = 3) const {
    // Rows are found by name because their place depends on the kind of sheet and on the seats.
    const Workbook read = read_workbook(file);
    std::vector<std::pair<int, int>> rows;
    for (int row = 1; row <= read.sheet().last_row(); ++row)
      if (const auto found = scores.find(read.sheet().text(row, name_column).str()); found != scores.end())
        rows.emplace_back(row, found->second);
    // Fails if a name is missing from the sheet, and also if one stands on two rows.
    EXPECT_EQ(rows.size(), scores.size()) << path_text(file);
    return rows;
  }

  /// As a teacher types them into a program that keeps only the values.
  void fill(const fs::path& file, int column, const std::map<std::string, int>& scores) const {
    // Reading and writing the whole workbook turns formulas into plain values, which is the point
    // here; type() is for the cases that need the formulas.
    Workbook read = read_workbook(file);
    for (const auto& [row, score] : rows_of(file, scores)) read.sheet().set(row, column, score);
    write_xlsx(read, file);
  }

  /// Into the cells of the file itself, so that its formulas stay for a spreadsheet program to work out.
  void type(const fs::path& file, const std::map<std::string, int>& cells) const {
    std::string script =
        "import re, shutil, sys, zipfile\nsource = zipfile.ZipFile(sys.argv[1])\n"
        "sheet = source.read('xl/worksheets/sheet1.xml').decode()\n";
    // The pattern matches an empty cell and keeps its style: with V7 and 60, the bare element for
    // V7 gets a value element holding 60. The assert stops the script if the cell is absent from
    // the sheet or already filled.
    for (const auto& [cell, value] : cells)
      script += fmt::format(
          "sheet, n = re.subn(r'<c r=\"{0}\"( s=\"\\d+\")?/>', r'<c r=\"{0}\"\\1><v>{1}</v></c>', sheet)\n"
          "assert n == 1, '{0}'\n",
          cell, value);
    // A member of a zip archive cannot be replaced in place, so a new archive is written with the
    // changed sheet and the other members copied, and then moved over the old one.
    script +=
        "target = zipfile.ZipFile(sys.argv[1] + '.new', 'w', zipfile.ZIP_DEFLATED)\n"
        "for item in source.infolist():\n"
        "    target.writestr(item, sheet if item.filename == 'xl/worksheets/sheet1.xml' "
        "else source.read(item.filename))\n"
        "target.close()\nshutil.move(sys.argv[1] + '.new', sys.argv[1])\n";
    run_python(script, file);
  }

  // The parentheses make the redirection cover the whole command, so its error messages are in the
  // returned text too.
  std::string output_of(const std::string& command) const {
    const fs::path output = folder.path() / "output";
    EXPECT_EQ(std::system(fmt::format("({}) >'{}' 2>&1", command, output.string()).c_str()), 0);
    return read_file(output);
  }

  // The script finds the path of the workbook in sys.argv[1].
  void run_python(const std::string& script, const fs::path& file) const {
    const fs::path program = folder.path() / "type.py";
    replace_file(program, script);
    EXPECT_EQ(std::system(fmt::format("/usr/bin/python3 '{}' '{}'", program.string(), file.string()).c_str()),
              0);
  }

  /// Saved again by LibreOffice, as .xls or .xlsx, in place of the file.
  static void resave(const fs::path& file, std::string_view extension) {
    // The result goes to a folder of its own first, because an .xlsx saved as .xlsx would have the
    // same name as its source.
    const fs::path out = file.parent_path() / "out";
    const std::string filter = extension == "xls" ? "xls:MS Excel 97" : "xlsx:Calc MS Excel 2007 XML";
    ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", file.parent_path().string(),
                                      office_command(
                                          "$PWD/../profile",
                                          fmt::format("--convert-to '{}' --outdir out '{}' >/dev/null 2>&1",
                                                      filter, file.filename().string())))
                              .c_str()),
              0);
    // The original goes before the new file takes its place. After a change to .xls the folder
    // would otherwise hold two workbooks for one course.
    fs::remove(file);
    fs::path saved = out / file.filename();
    saved.replace_extension(extension);
    fs::path target = file;
    fs::rename(saved, target.replace_extension(extension));
    fs::remove_all(out);
  }

  /// Each student's semester total in the class course, in number order.
  std::string totals(const Class& opening, const Text& course) {
    // A student without a score appears as -1, so a total that was not imported can be told from a
    // zero.
    std::string text;
    for (const Sltcor& row : store.where(&Sltcor::cl_no, opening.cl_no)
                                 .where(&Sltcor::cr_no, course)
                                 .order_by(Sltcor::by_number())
                                 .all())
      text += fmt::format("{}={} ", row.sc_stno, row.sco5.text());
    return text;
  }

  // Members are initialised before the constructor's body runs, which is why the body can already
  // put students into this class.
  const Class mech = add(Class{.cl_no = "15301111", .cl_name = "機械一甲"});
  const Class group = add(Class{.cl_no = "153011A1", .cl_name = "機械選A"});
};

TEST_F(ScorebooksTest, EachScoreReachesTheStudentNamedOnItsRowWhateverTheSeatsHaveBecome) {
  const Scotab typed = offer(mech, "30101"), old_format = offer(mech, "30102"),
               adjusted = offer(mech, "30103"), sorted = offer(mech, "30104"),
               unnumbered = offer(mech, "30105"), elective = offer(group, "30110", {.ta_clna = "專題"});
  for (const char* course : {"30101", "30102", "30103", "30105"}) take(mech, course);
  // 趙四 is left out of this course on purpose: the workbook still lists him as a member of the
  // class, and the import must refuse his row.
  take(mech, "30104", {{"510001", "01"}, {"510002", "02"}, {"510003", "03"}});
  // 陳五 belongs to neither class roster and is known to the group only through the course she
  // takes.
  add(Perdata{.p_no = "520001", .p_name = "陳五", .p_sex = sex_code::female});
  take(group, "30110", {{"520001", "01"}, {"510002", "02"}});
  const Class both[] = {mech, group};
  // Five courses of the class and one of the group give six workbooks. They are written before the
  // seats change, so they show the old seats.
  EXPECT_EQ(write_scorebooks(office, both, SheetKind::academic, "A"), 6);

  // The seats are renumbered after the workbooks went out: 王一 and 李二 change places in every course.
  for (auto [number, seat] : {std::pair{"510001", "02"}, {"510002", "01"}})
    store.where(&Sltcor::cl_no, mech.cl_no).where(&Sltcor::sc_stno, number).set(&Sltcor::sc_clno, seat);
  // In the group too, the two students change places, so an import by seat would give each the
  // other's score.
  store.where(&Sltcor::cl_no, group.cl_no).where(&Sltcor::sc_stno, "520001").set(&Sltcor::sc_clno, "02");
  store.where(&Sltcor::cl_no, group.cl_no).where(&Sltcor::sc_stno, "510002").set(&Sltcor::sc_clno, "01");

  fill(book(typed, mech), 22, {{"王一", 81}, {"李二", 72}});
  fill(book(old_format, mech), 22, {{"王一", 55}, {"李二", 65}});
  resave(book(old_format, mech), "xls");
  // Targets of 90 and 10: z = ±1.2247 for 60 and 80 about their mean of 70, so 77.75 and 102.25 become 78
  // and 100; 趙四 has no score, and the formulas give him none.
  std::map<std::string, int> cells{{"P3", 90}, {"T3", 10}};
  for (const auto& [row, score] : rows_of(book(adjusted, mech), {{"王一", 60}, {"李二", 70}, {"張三", 80}}))
    cells[fmt::format("V{}", row)] = score;
  // The order matters: the raw scores are typed into the file with its formulas intact, then
  // LibreOffice works them out and stores the results, which the import reads.
  type(book(adjusted, mech), cells);
  resave(book(adjusted, mech), "xlsx");
  if (const auto picture = picture_path("scorec-adjusted", ".xlsx"))
    fs::copy_file(book(adjusted, mech), *picture);
  // The teacher sorted the visible cells of 王一 and 李二 without the hidden numbers.
  {
    Workbook read = read_workbook(book(sorted, mech));
    Sheet& sheet = read.sheet();
    // Only seat and name, columns 2 and 3, are exchanged. Row 7 now shows 李二 beside the hidden
    // number 510001, and row 8 shows 王一 beside 510002.
    sheet.set_row(7, 2, {"02", "李二"});
    sheet.set_row(8, 2, {"01", "王一"});
    // The scores are 97 to 100. Rows 7 and 8 are refused since name and number disagree, row 10
    // since 510004 does not take the course, and only the 99 of row 9 arrives.
    for (int row = 7; row <= 10; ++row) sheet.set(row, 22, 90 + row);
    write_xlsx(read, book(sorted, mech));
  }
  {
    Workbook read = read_workbook(book(unnumbered, mech));
    for (int row = 7; row <= 10; ++row) read.sheet().set(row, scores::scorebook_number_column, "");
    // Row 9 is that of 張三, and the 93 is expected to reach 510003 although the number column has
    // been overwritten.
    read.sheet().set(9, 22, 93);
    write_xlsx(read, book(unnumbered, mech));
  }
  fill(book(elective, group), 22, {{"陳五", 77}, {"李二", 88}});

  // One import takes in the workbooks of both classes, in .xls as well as .xlsx, and writes the
  // semester totals that are compared below.
  scores::import_scorebooks(office, {.exam = 5});
  EXPECT_EQ(totals(mech, "30101"), "510001=81 510002=72 510003=-1 510004=-1 ");
  EXPECT_EQ(totals(mech, "30102"), "510001=55 510002=65 510003=-1 510004=-1 ");
  EXPECT_EQ(totals(mech, "30103"), "510001=78 510002=90 510003=100 510004=-1 ");
  EXPECT_EQ(totals(mech, "30104"), "510001=-1 510002=-1 510003=99 ");
  EXPECT_EQ(totals(mech, "30105"), "510001=-1 510002=-1 510003=93 510004=-1 ");
  EXPECT_EQ(totals(group, "30110"), "510002=88 520001=77 ");
  // A single message, about the re-sorted workbook alone. Rows without a score in the other
  // workbooks are not reported.
  EXPECT_THAT(clerk.heard(), ElementsAre(path_text(book(sorted, mech).filename()) +
                                         "\n下列各列的學號不在本課程，或姓名與學號不符，沒有轉入：\n"
                                         "第7列 學號<510001> 姓名<李二>\n第8列 學號<510002> 姓名<王一>\n"
                                         "第10列 學號<510004> 姓名<趙四>"));
}

// Five characters for the teacher, eight for the class and five for the course make 18: T0001,
// 15301111 and 30101. The names after them are for people to read.
TEST_F(ScorebooksTest, TheNameKeepsTheThreeCodesInItsFirst18Characters) {
  struct Case {
    Scotab course;
    Text class_name;
    std::string name;
  };
  // A missing teacher number becomes five underscores. Characters that file names may not hold
  // turn into an underscore in a code, which keeps its length, and into their full-width forms in
  // a name. The teacher's name is filled to ten columns and the class name to eight. In the last
  // case 301 gets two underscores, so that the 18 places are complete with no name behind them.
  const Case cases[] = {
      {{.ta_clno = "30101", .ta_clna = "國文", .ta_sr_no = "T0001", .ta_sr_na = "王老師"},
       "機械一甲",
       "T00011530111130101王老師    機械一甲國文.xlsx"},
      {{.ta_clno = "30101", .ta_clna = "國文"}, "機械一甲", "_____1530111130101          機械一甲國文.xlsx"},
      {{.ta_clno = "30:1*", .ta_clna = "A:B/C", .ta_sr_no = "T1", .ta_sr_na = "王*"},
       "機\\電?",
       "T1   1530111130_1_王＊       機＼電？  A：B／C.xlsx"},
      {{.ta_clno = "301"}, "", "_____15301111301__.xlsx"},
  };
  for (const auto& [course, class_name, name] : cases) {
    const Class opening{.cl_no = mech.cl_no, .cl_name = class_name};
    EXPECT_EQ(scorebook_name(course, opening), name);
  }
}

TEST_F(ScorebooksTest, EachKindHasItsHeadingsAndListsTheClassInSeatOrderWithTheHiddenNumbers) {
  const Scotab course =
      offer(mech, "30101",
            {.ta_sr_no = "T0001", .ta_sr_na = "王老師", .ta_sr_no1 = "T0002", .ta_sr_na1 = "李老師"});
  // A member who has quit and has no personal data keeps a row: the seat and number are there and
  // the name is blank.
  add(Scou{.sc_no = mech.cl_no, .sc_stno = "510005", .sc_clno = "05", .sc_quit = "Y"});
  struct Case {
    SheetKind kind;
    const char* folder;
    std::vector<std::pair<const char*, std::string>> cells;
    int first_row, seat_column;
  };
  // Academic and practice sheets have the seat in column 2, the other three in column 1, and the
  // first student stands on row 6, 7 or 8 according to the kind. Where a heading runs on after the
  // teachers, both names are filled to ten columns, so 李老師 is followed by four blanks.
  const Case cases[] = {
      {SheetKind::academic,
       "score1",
       {{"B1", "市立高工任課教師學期<學科>成績表"},
        {"C2", "115"},
        {"G2", "1"},
        {"U2", "機械一甲"},
        {"O2", "國文"},
        {"F3", "王老師    李老師"}},
       7,
       2},
      {SheetKind::practice,
       "score2",
       {{"B1", "市立高工任課教師學期<實習>成績表"},
        {"AC2", "機械一甲"},
        {"S2", "國文"},
        {"F3", "王老師    李老師"}},
       8,
       2},
      {SheetKind::nursing,
       "scorem1",
       {{"A1", "市立高工任課教師學期< 軍護 >成績表"},
        {"B2", "115學年度第1學期"},
        {"J2", "班級：機械一甲"},
        {"T2", "任課教官：王老師    李老師    師"}},
       7,
       1},
      {SheetKind::military,
       "scorem2",
       {{"A1", "市立高工任課教師學期< 軍訓 >成績表"},
        {"B2", "115學年度第1學期     班級：機械一甲         任課教官：王老師    李老師    師"}},
       7,
       1},
      {SheetKind::physical,
       "scoreg1",
       {{"A1", "市立高工任課教師學期< 體育 >成績表"},
        {"B2", "115學年度第1學期     班級：機械一甲         任課教師：王老師    李老師    師"}},
       6,
       1},
  };
  for (const auto& [kind, folder_name, cells, first_row, seat_column] : cases) {
    // No one has been enrolled in the course here, so the five rows below come from the class
    // roster. The kinds go to separate folders and do not replace one another.
    EXPECT_EQ(write_scorebooks(office, {&mech, 1}, kind, "A"), 1);
    const fs::path file = book(course, mech, folder_name);
    if (const auto picture = picture_path(folder_name, ".xlsx")) fs::copy_file(file, *picture);
    const Workbook read = read_workbook(file);
    const Sheet& sheet = read.sheet();
    for (const auto& [cell, text] : cells) EXPECT_EQ(sheet.text(cell), text) << folder_name << " " << cell;
    EXPECT_EQ(sheet.text(first_row - 1, scores::scorebook_number_column), "學號") << folder_name;
    Texts rows;
    // One row beyond the five members is read as well, to show that the list ends there.
    for (int row = first_row; row <= first_row + 5; ++row)
      rows.push_back(fmt::format("{}|{}|{}", sheet.text(row, seat_column), sheet.text(row, seat_column + 1),
                                 sheet.text(row, scores::scorebook_number_column)));
    EXPECT_THAT(rows, ElementsAre("01|王一|510001", "02|李二|510002", "03|張三|510003", "04|趙四|510004",
                                  "05||510005", "||"))
        << folder_name;
    // The column of numbers is hidden, and no cell is protected.
    const std::string sheet_xml =
        output_of(fmt::format("unzip -p '{}' xl/worksheets/sheet1.xml", file.string()));
    // Column 38 is AL. It needs a col element of its own, as one that spanned its neighbours would
    // hide them with it.
    EXPECT_THAT(sheet_xml, HasSubstr(R"(<col min="38" max="38")")) << folder_name;
    // The pattern cannot run past the closing bracket, so the hidden attribute must belong to this
    // very column.
    EXPECT_THAT(sheet_xml, ::testing::ContainsRegex(R"(<col min="38" max="38"[^>]*hidden="1")"))
        << folder_name;
    EXPECT_THAT(sheet_xml, ::testing::Not(HasSubstr("sheetProtection"))) << folder_name;
  }
}

TEST_F(ScorebooksTest, AWorkbookThatIsThereIsReplacedOnlyWhenTheOperatorSaysSo) {
  const Scotab kept = offer(mech, "30101"), added = offer(mech, "30102");
  // Its mark is B, so the runs for mark A pass it by and write two workbooks, not three.
  offer(mech, "30103", {.ta_mark = "B"});
  // The first run has to create the folder itself.
  fs::remove_all(office.path("score1"));
  EXPECT_EQ(write_scorebooks(office, {&mech, 1}, SheetKind::academic, "A"), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(office.path("score1")), {}), 2);
  // The 81 stands for a teacher's work and shows later whether the file was replaced.
  fill(book(kept, mech), 22, {{"王一", 81}});
  // Now one of the two workbooks is there and the other is missing, so a single run meets both
  // situations.
  fs::remove(book(added, mech));

  clerk.will_say_no();
  // After a no the missing workbook is still written and counted. The question names the one that
  // exists, and the score in it survives.
  EXPECT_EQ(write_scorebooks(office, {&mech, 1}, SheetKind::academic, "A"), 1);
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr(scorebook_name(kept, mech))));
  EXPECT_EQ(read_workbook(book(kept, mech)).sheet().text(7, 22), "81");
  EXPECT_TRUE(fs::exists(book(added, mech)));

  clerk.will_say_yes();
  // Both files exist by now; the operator is asked once for the two, and after the yes both are
  // written and counted.
  EXPECT_EQ(write_scorebooks(office, {&mech, 1}, SheetKind::academic, "A"), 2);
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr(scorebook_name(added, mech))));
  EXPECT_EQ(read_workbook(book(kept, mech)).sheet().text(7, 22), "");

  EXPECT_THAT(
      [&] {
        // This kind is turned down with a Failure that names the subject.
        write_scorebooks(office, {&mech, 1}, SheetKind::defence, "A");
      },
      ::testing::ThrowsMessage<Failure>(HasSubstr("國防通識")));
  EXPECT_THAT(
      [&] {
        // No course of the class has mark C, which is reported as an exception and not as a count
        // of zero.
        write_scorebooks(office, {&mech, 1}, SheetKind::academic, "C");
      },
      ::testing::Throws<NothingFound>());
  // Neither of the refused runs has added or removed a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(office.path("score1")), {}), 2);
  // heard() hands over the messages and forgets them, so an empty list means that no question was
  // asked since the yes above.
  EXPECT_THAT(clerk.heard(), ElementsAre());
}

}  // namespace
}  // namespace ostrel::testing
