/*
 * Follows students with a fee-aid identity from the store to paper and files. aid_applicants
 * selects and numbers the rows, and the tests hand these on to the printed roster, to a dBASE file
 * for a mail merge and to a workbook. The second fixture covers a sheet that picks its students by
 * a mark in the registry record instead. Both ways fill in scores of the semester before. Some
 * tests run LibreOffice, pdftotext or Python with dbfread, so that the result is read by something
 * other than the code that wrote it.
 */
#include "fees/aid_rosters.h"
#include "fees/previous_scores.h"
#include "fees/school_fund_sheet.h"
#include "platform/files/dbf.h"
#include "tests/fees/fees_test.h"
#include "tests/support/word_documents.h"
#include "tests/support/workbooks.h"

namespace ostrel::fees {
namespace {

using ::testing::HasSubstr;
using testing::row_text;

TEST(PreviousSemester, IsTheOneBeforeInTheScoreRecord) {
  using enum Semester;
  // Each case is a grade, the current semester and the cell expected. Going back from a first
  // semester also lowers the grade, so grade 2, first gives grade 1, second, while grade 1 has
  // nothing before its first. Grade 0 gives nothing even in the second semester, where only the
  // semester would change.
  const std::vector<std::tuple<int, Semester, std::optional<ScoreCell>>> cases{
      {1, first, std::nullopt},         {2, first, ScoreCell{1, second}}, {3, first, ScoreCell{2, second}},
      {1, second, ScoreCell{1, first}}, {3, second, ScoreCell{3, first}}, {0, second, std::nullopt}};
  for (const auto& [grade, now, cell] : cases) {
    const std::optional<ScoreCell> found = previous_semester(grade, now);
    ASSERT_EQ(found.has_value(), cell.has_value()) << grade;
    if (cell) {
      EXPECT_EQ(std::pair(found->grade, found->semester), std::pair(cell->grade, cell->semester));
    }
  }
}

class AidTest : public FeesTest {
 protected:
  // Counts matches that do not overlap, going on behind each one. The part must not be empty, as
  // the search would then stay at the same place.
  static int count_of(std::string_view text, std::string_view part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
      ++found;
    return found;
  }

  void score(const Text& student, const char* course, Score second_grade1, Score first_grade3 = {}) {
    add(Stusco{.d_no = student, .d_clano = course, .d_scou3 = first_grade3, .d_scol1 = second_grade1});
  }

  /// Student n of the class, with the identity for fee aid.
  Text applicant(const ClassCode& code, int n, const Text& identity) {
    const Text number = add_member(code, n, seat_number(n));
    store.where(&Studata::st_no, number).set(&Studata::st_entno2, identity);
    return number;
  }

  std::vector<Applicant> applicants(Aid aid, const Text& code, int page_size = 10) {
    return aid_applicants(store, aid, {.term = office.term, .code = code, .page_size = page_size});
  }
};

TEST_F(AidTest, NumbersAndPagesRunOnOverTheClasses) {
  const Class second = add(Class{.cl_no = "15301321", .cl_name = "機械三2"});
  for (int n = 1; n <= 12; ++n) applicant(home.cl_no, n, "A");
  for (int n = 13; n <= 23; ++n) applicant(second.cl_no, n, "A");
  const std::vector<Applicant> rows = applicants(Aid::aboriginal, "A");
  ASSERT_EQ(rows.size(), 23u);
  const auto pages = [&](const std::vector<Applicant>& of) {
    std::vector<int> each;
    for (const Applicant& row : of) each.push_back(row.pg);
    return each;
  };
  EXPECT_EQ(pages(rows),
            (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3}));
  // Number and page follow from the position in the whole list and do not start again with a
  // class: the first student of the second class is number 13, on page 2.
  EXPECT_EQ(rows[12].no, 13);
  EXPECT_EQ(rows[12].cl_name, "機械三2");
  // A page size of 0 means no breaks, so all 23 rows stay on page 1.
  EXPECT_EQ(pages(applicants(Aid::aboriginal, "A", 0)), std::vector<int>(23, 1));
}

TEST_F(AidTest, EverySheetOfARosterHasItsHeadingsAndItsOwnPageMark) {
  const std::vector<std::pair<Aid, const char*>> rosters{
      {Aid::aboriginal, "A"}, {Aid::low_income, "B"}, {Aid::disabled_parent, "C"}};
  for (int n = 0; const auto& [aid, identity] : rosters)
    for (int each = 0; each < 23; ++each) {
      const Text number = applicant(home.cl_no, ++n, identity);
      // As long as a name and a document can be, to fill the rows as much as they can be filled.
      store.where(&Perdata::p_no, number).set(&Perdata::p_name, Text("歐陽長長名"));
      store.where(&Studata::st_no, number)
          .set(&Studata::st_neadoc, ApprovalDocument("115/08/01教育部中字第1150012345號"));
    }
  // 每頁人數 and the sheets it prints: 0 breaks no page by count, and a sheet holds ten rows at most.
  const std::vector<std::pair<int, std::vector<int>>> sizes{
      {0, {10, 10, 3}}, {1, std::vector<int>(23, 1)}, {10, {10, 10, 3}}};
  for (const auto& [aid, identity] : rosters)
    for (const auto& [size, sheets] : sizes) {
      clerk.documents.clear();
      hand_over_aid_roster(
          office, aid, office.term,
          aid_applicants(store, aid, {.term = office.term, .code = aid_roster(aid).code, .page_size = size}));
      // A line of == opens another page, so the list starts with one and a document without breaks
      // counts as one sheet.
      std::vector<std::string> pages{""};
      std::istringstream text(testing::document_text(clerk.documents.at(0)));
      for (std::string line; std::getline(text, line);)
        line == "==" ? pages.emplace_back() : pages.back() += line + "\n";
      ASSERT_EQ(pages.size(), sheets.size()) << identity << size;
      for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string& shown = pages[page];
        EXPECT_THAT(shown, HasSubstr(office.settings.get(setting::s_ttl).trimmed().str()));
        EXPECT_THAT(shown, HasSubstr("\n編號|科別|班級|學號|姓名|"));
        EXPECT_THAT(shown, HasSubstr(fmt::format("第 {} 頁／共 {} 頁", page + 1, sheets.size())));
        EXPECT_EQ(count_of(shown, "頁／共"), 1);
        // A student's row holds the department cell once, so this counts rows: 23 students in tens
        // must give 10, 10 and 3.
        EXPECT_EQ(count_of(shown, "|機械科|"), sheets[page]) << identity << size << " page " << page + 1;
      }
    }
}

/// Of each page that LibreOffice prints of the document, a line: how many of its lines hold one of each set
/// of values whole, the spaces between runs of glyphs left out.
std::string lines_holding(const std::filesystem::path& document,
                          const std::vector<std::vector<std::string>>& values) {
  const testing::TempFolder folder;
  std::filesystem::copy_file(document, folder / "roster.docx");
  // The steps are joined by &&, so a failed conversion also shows here as a status other than 0.
  // Then pdftotext writes roster.txt beside the PDF, with a form feed after each page.
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && {} >/dev/null 2>&1 && pdftotext roster.pdf", folder.path().string(),
                              testing::office_command("$PWD/profile", "--convert-to pdf roster.docx"))
                      .c_str()),
      0);
  std::string counts;
  std::istringstream pages(testing::bytes_of(folder / "roster.txt"));
  for (std::string page; std::getline(pages, page, '\f');) {
    std::vector<int> found(values.size());
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
      std::erase(line, ' ');
      // A line adds at most one to a set, however many of its values it holds. A value wrapped
      // onto a second line is found on neither and lowers the count.
      for (std::size_t each = 0; each < values.size(); ++each)
        found[each] += std::ranges::any_of(
            values[each], [&](const std::string& value) { return line.find(value) != std::string::npos; });
    }
    counts += fmt::format("{}\n", fmt::join(found, " "));
  }
  return counts;
}

TEST_F(AidTest, TheLongestValuesPrintOnALineOfTheirOwnTenStudentsToASheet) {
  // The roster's name field holds the first five of the ten characters.
  const Text name = "歐陽諸葛司馬上官長名";
  // The cut counts a Chinese character as two: 9 for the date and 14 for the seven characters
  // after it leave room for 7 of the ten digits within 30. The assertion below makes sure that the
  // value searched for on paper is this one.
  const ApprovalDocument document(Text("115/09/20臺教國署學字第1150092012號").left(30));
  ASSERT_EQ(document, "115/09/20臺教國署學字第1150092");
  const Text department = "室內空間暨景觀設計科";
  store.where(&Deptno::dp_no, "301").set(&Deptno::dp_name, department);
  const Ent2 level = add(Ent2{.et_num = "C", .et_name = "身心障礙人士子女", .et_rat1 = "7/10"});
  // Lines holding the name, the document, the number, the department and the level, page by page.
  const std::vector<std::tuple<Aid, const char*, const char*>> rosters{
      {Aid::aboriginal, "A", "10 10 10 10 0\n2 2 2 2 0\n"},
      {Aid::low_income, "B", "10 10 10 10 0\n2 2 2 2 0\n"},
      {Aid::disabled_parent, "C", "10 10 10 10 10\n2 2 2 2 2\n"}};
  for (int n = 0; const auto& [aid, identity, lines] : rosters) {
    SCOPED_TRACE(identity);
    std::vector<std::string> numbers;
    for (int each = 0; each < 12; ++each) {
      // Eight characters, the widest of them a letter.
      const Text number = numbers.emplace_back(fmt::format("31B{:05}", ++n));
      add(Scou{.sc_no = home.cl_no, .sc_stno = number, .sc_clno = seat_number(n)});
      add(Perdata{.p_no = number, .p_name = name});
      add(Studata{.st_no = number, .st_entno2 = identity, .st_neadoc = document});
    }
    clerk.documents.clear();
    hand_over_aid_roster(office, aid, office.term, applicants(aid, identity));
    EXPECT_EQ(
        lines_holding(clerk.documents.at(0),
                      {{"歐陽諸葛司"}, {document.str()}, numbers, {department.str()}, {level.et_name.str()}}),
        lines);
  }
}

TEST_F(AidTest, TheCodeTakesThoseInClassWithARegistryRecord) {
  add(Ent2{.et_num = "D", .et_name = "重度", .et_rat1 = "7/10"});
  applicant(home.cl_no, 1, "C");
  applicant(home.cl_no, 2, "D");
  applicant(home.cl_no, 3, "Z");
  applicant(home.cl_no, 4, "B");
  // Student 5 has quit and student 6 loses the registry record, so neither appears below although
  // code D fits.
  store.where(&Scou::sc_stno, applicant(home.cl_no, 5, "D")).set(&Scou::sc_quit, "Y");
  store.where(&Studata::st_no, applicant(home.cl_no, 6, "D")).remove();
  const auto numbers = [](const std::vector<Applicant>& rows) {
    std::vector<std::string> each;
    for (const Applicant& row : rows) each.push_back(row.p_no.str());
    return each;
  };
  // The slash gives a span: C/Z takes D as well and leaves out B. With a blank second half, D
  // takes only itself. The first half must not be blank, even when the second is filled.
  EXPECT_THAT(numbers(applicants(Aid::disabled_parent, "C/Z")), ElementsAre("310001", "310002", "310003"));
  EXPECT_THAT(numbers(applicants(Aid::disabled_parent, "D/ ")), ElementsAre("310002"));
  EXPECT_THAT(numbers(applicants(Aid::low_income, "B")), ElementsAre("310004"));
  EXPECT_THAT([&] { applicants(Aid::disabled_parent, " /Z"); }, FailsSaying("特殊身份代碼不可以空白"));
  EXPECT_THAT([&] { applicants(Aid::aboriginal, ""); }, FailsSaying("特殊身份代碼不可以空白"));

  const Applicant parent = applicants(Aid::disabled_parent, "D")[0];
  EXPECT_EQ(parent.kind, "殘障學生人士子女");
  // The 7/10 comes from the identity record of D. This test adds none for C, so the ratio there is
  // the bare word, while the low-income roster shows the full exemption without such a record.
  EXPECT_EQ(parent.ratio, "補助7/10");
  EXPECT_EQ(parent.level, "重度");
  EXPECT_EQ(parent.dp_name, "機械科");
  EXPECT_EQ(applicants(Aid::disabled_parent, "C")[0].ratio, "補助");
  EXPECT_EQ(applicants(Aid::low_income, "B")[0].ratio, "學雜費全免");
}

TEST_F(AidTest, TheDocumentIsTheLatestFilledOne) {
  const Text changed = applicant(home.cl_no, 1, "A");
  const Text unfilled = applicant(home.cl_no, 2, "A");
  store.where(&Studata::st_no, changed).set(&Studata::st_neadoc, ApprovalDocument("115/09/01教中字第2號"));
  // The older document is written second, so the row must not simply show the one set last. Where
  // both fields hold the preset, it shows 申辦中.
  store.where(&Studata::st_no, changed).set(&Studata::st_indoc, ApprovalDocument("115/08/01教中字第1號"));
  store.where(&Studata::st_no, unfilled).set(&Studata::st_neadoc, ApprovalDocument(ApprovalDocument::preset));
  store.where(&Studata::st_no, unfilled).set(&Studata::st_indoc, ApprovalDocument(ApprovalDocument::preset));
  const std::vector<Applicant> rows = applicants(Aid::aboriginal, "A");
  EXPECT_EQ(rows[0].st_doc, "115/09/01教中字第2號");
  EXPECT_EQ(rows[1].st_doc, "申辦中");
}

TEST_F(AidTest, TheBoxesChooseTheTermAndItsPreviousScores) {
  const Class grade1 = add(Class{.cl_no = "15301111", .cl_name = "機械一1"});
  // The number ends in 2, which puts this class in the second semester, so it appears only in the
  // later list.
  const Class second = add(Class{.cl_no = "15301312", .cl_name = "下機三1"});
  const Text first_year = applicant(grade1.cl_no, 1, "B");
  const Text third_year = applicant(home.cl_no, 2, "B");
  add(Scou{.sc_no = second.cl_no, .sc_stno = third_year, .sc_clno = "02"});
  add(Stusco{.d_no = first_year, .d_clano = "A1", .d_scol1 = " 70"});
  // In the first semester of grade 3 the scores before are those of grade 2's second, d_scol2 with
  // 81. One semester on they are in d_scou3, which gives 90 from A1 and, with the letter dropped
  // from B77, 77 from A2.
  add(Stusco{.d_no = third_year, .d_clano = "A1", .d_scou3 = " 90", .d_scol2 = " 81"});
  add(Stusco{.d_no = third_year, .d_clano = "A2", .d_scou3 = "B77"});

  const std::vector<Applicant> now = applicants(Aid::low_income, "B");
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(std::pair(now[0].a1, now[0].a2),
            std::pair(Number(0), Number(0)));  // a first-year's first semester
  EXPECT_EQ(std::pair(now[1].a1, now[1].a2), std::pair(Number(81), Number(0)));

  const std::vector<Applicant> later =
      aid_applicants(store, Aid::low_income, {.term = {115, Semester::second}, .code = "B", .page_size = 8});
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].cl_name, "下機三1");
  EXPECT_EQ(std::pair(later[0].a1, later[0].a2), std::pair(Number(90), Number(77)));
}

TEST_F(AidTest, TheMergeSourceReadsBackUnderItsFields) {
  add(Ent2{.et_num = "E", .et_name = "身心障礙人士子女", .et_rat1 = "7/10"});
  applicant(home.cl_no, 1, "E");
  const Text second = applicant(home.cl_no, 2, "E");
  // Without personal data the student keeps the row and the number 2, with an empty name.
  store.where(&Perdata::p_no, second).remove();
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  const std::filesystem::path file =
      write_merge_source(office, Aid::disabled_parent, applicants(Aid::disabled_parent, "C/Z", 1), changed);
  EXPECT_EQ(file, office.app_root / "data" / "victim_dbf.dbf");
  // A failed assertion makes Python end with a status other than 0, which is what the test sees.
  // Strict decoding also fails on half a Chinese character; the eight characters of the level fill
  // their 16 bytes exactly.
  testing::write_bytes(office.app_root / "check.py", R"(
import dbfread
rows = list(dbfread.DBF('data/victim_dbf.dbf', encoding='cp950', char_decode_errors='strict'))
assert [f.name for f in dbfread.DBF('data/victim_dbf.dbf').fields] == \
    ['P_NO', 'P_NAME', 'DP_NAME', 'CL_NAME', 'ST_DOC', 'LEVEL', 'RATIO', 'NO', 'PG', 'KIND'], 'fields'
assert [f.length for f in dbfread.DBF('data/victim_dbf.dbf').fields] == [8, 10, 12, 8, 30, 16, 16, 3, 2, 16]
assert rows[0]['P_NAME'] == '王小明' and rows[0]['DP_NAME'] == '機械科' and rows[0]['CL_NAME'] == '機械三1'
assert rows[0]['LEVEL'] == '身心障礙人士子女' and rows[0]['RATIO'] == '補助7/10' and rows[0]['ST_DOC'] == '申辦中'
assert rows[0]['NO'] == '  1' and rows[0]['PG'] == ' 1' and rows[0]['KIND'] == '殘障學生人士子女', rows[0]
assert rows[1]['P_NO'] == '310002' and rows[1]['P_NAME'] == '' and rows[1]['NO'] == '  2' and rows[1]['PG'] == ' 2'
)");
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);
}

TEST_F(AidTest, TheFundWorkbookHasARowForEachApplicant) {
  const Text student = applicant(home.cl_no, 1, "B");
  const Query<Perdata> person = store.where(&Perdata::p_no, student);
  person.set(&Perdata::p_id, "A123456789");
  person.set(&Perdata::p_pname, "王大明");
  person.set(&Perdata::p_tel, "07-1234567 ");
  add(Stusco{.d_no = student, .d_clano = "A1", .d_scol2 = " 82"});
  add(Stusco{.d_no = student, .d_clano = "A2", .d_scol2 = " 85"});
  applicant(home.cl_no, 2, "B");
  // The term given here goes into the heading, while the scores are already in the rows, found for
  // office.term. For a third-year in the first semester they are those of grade 2's second, 82 and
  // 85. A student without score records gets 0 here, not a blank.
  const Workbook book = fund_workbook(office, {115, Semester::second}, applicants(Aid::low_income, "B"));
  EXPECT_THAT(book.sheet().page.header, HasSubstr("115學年度第2學期清寒學生獎助學金申請名冊"));
  EXPECT_EQ(row_text(book.sheet(), 2),
            "|1|王小明|A123456789|高中職|3|機械科|3|王大明|07-1234567||82|85|中山路1號|5000");
  EXPECT_EQ(row_text(book.sheet(), 3), "|2|王小明||高中職|3|機械科|3||||0|0|中山路1號|5000");
}

class FundSheetTest : public AidTest {
 protected:
  // The fund sheet takes the grade from the registry record, not from the class: home is a
  // third-year class, yet the rows show the grade 1 or 2 set here.
  Text marked(int n, const Text& grade) {
    const Text number = add_member(home.cl_no, n, seat_number(n));
    const Query<Studata> record = store.where(&Studata::st_no, number);
    record.set(&Studata::st_mark, "A");
    record.set(&Studata::st_grade, grade);
    record.set(&Studata::st_dept, "301");
    return number;
  }
};

TEST_F(FundSheetTest, EachMarkedStudentTakesARowWithHisPreviousSemester) {
  office.settings.set(setting::s_ttlno, "123456");
  const Text first_year = marked(1, "1");
  const Text unknown = marked(2, "2");
  const Text second_year = marked(3, "2");
  // Without personal data the row stays blank but keeps its place, so the next student stands in
  // row 4 with number 3.
  store.where(&Perdata::p_no, unknown).remove();
  store.where(&Perdata::p_no, second_year).set(&Perdata::zip1, "807 ");
  store.where(&Perdata::p_no, second_year).set(&Perdata::p_add, " 高雄市三民區");
  add(Stusco{.d_no = first_year, .d_clano = "A1", .d_scol1 = ""});
  // For grade 2 in the first semester the scores come from d_scol1, 75 and 88. The 60 in d_scou2
  // belongs to the current semester and must not show.
  add(Stusco{.d_no = second_year, .d_clano = "A1", .d_scou2 = " 60", .d_scol1 = " 75"});
  add(Stusco{.d_no = second_year, .d_clano = "A2", .d_scol1 = " 88"});
  add(Studata{.st_no = "399999", .st_grade = "3"});  // without the mark

  const SchoolFundSheet sheet = school_fund_sheet(office, "A");
  EXPECT_EQ(sheet.fault, "");
  EXPECT_EQ(row_text(sheet.book.sheet(), 2), "123456|1|王小明||高中職|3|機械科|1||||||  中山路1號");
  EXPECT_EQ(row_text(sheet.book.sheet(), 3), "");
  EXPECT_EQ(row_text(sheet.book.sheet(), 4),
            "123456|3|王小明||高中職|3|機械科|2|||| 75| 88|807  高雄市三民區");
  EXPECT_EQ(sheet.book.sheet().last_row(), 4);
  // An empty mark does not select the students without one; it finds nobody, like a mark that no
  // student has.
  EXPECT_THROW(school_fund_sheet(office, ""), NothingFound);
  EXPECT_THROW(school_fund_sheet(office, "Q"), NothingFound);
}

TEST_F(FundSheetTest, AGradeOfNoneStopsTheRowsThere) {
  marked(1, "2");
  const Text wrong = marked(2, "0");
  marked(3, "2");
  add(Stusco{.d_no = wrong, .d_clano = "A2"});
  const SchoolFundSheet sheet = school_fund_sheet(office, "A");
  // The fault comes back with the sheet instead of being thrown, so the first student's row is
  // kept. The third student is not reached.
  EXPECT_EQ(sheet.fault, "學號：310002  的年級資料有誤，請至編班作業按【送回】右鍵，重新確正確的年級");
  EXPECT_EQ(sheet.book.sheet().last_row(), 2);
}

}  // namespace
}  // namespace ostrel::fees
