/*
 * Checks the printed rosters in two ways. The smaller tests put students into the store, make the
 * list of rows, pass it to the function that lays out the sheet and compare single cells. The long
 * test writes fifteen kinds of printout to .xlsx files, turns them into PDF with LibreOffice and
 * reads the page numbers from the text of the printed pages. It therefore needs LibreOffice,
 * pdfinfo and pdftotext on the machine, and the row counts in its data are chosen to spill over a
 * page.
 */
#include "credits/retake_rosters.h"
#include "reports/score_overview.h"
#include "rosters/course_strips.h"
#include "rosters/graduates.h"
#include "rosters/name_strips.h"
#include "rosters/new_students.h"
#include "rosters/receipt_roster.h"
#include "rosters/status_changes.h"
#include "rosters/transfers_in.h"
#include "tests/rosters/rosters_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace rosters;
using ::testing::ElementsAre;

class RosterSheetsTest : public RostersTest {
 protected:
  // The run is taken by value and its term overwritten, so a caller names only the options that
  // differ from the defaults.
  std::vector<NewStudent> listed(NewStudentOutput output, NewStudentRun run = {}) {
    run.term = office.term;
    return new_students(office, run, output);
  }

  static Texts numbers(const std::vector<NewStudent>& rows) {
    Texts numbers;
    for (const NewStudent& row : rows) numbers.push_back(row.st_no.str());
    return numbers;
  }

  // Both classes have mark B, so a selection by that mark takes students from the two of them.
  Class first = add(Class{.cl_no = "15301111", .cl_mark1 = "B"});
  Class upper = add(Class{.cl_no = "15301211", .cl_mark1 = "B"});
};

TEST_F(RosterSheetsTest, EachOutputTakesItsNewStudents) {
  student(first, "510001", "甲", {.st_kbsch = "臺北市立中正國中"});
  student(first, "510002", "乙", {.st_neano = "101"});
  student(first, "510003", "丙", {.st_kbsch = "外星市立國中", .st_neano = "201"});
  student(upper, "410001", "丁");
  // A roster entry alone, with neither personal data nor a registry record, which gives the third
  // line of the clerk's message.
  add(Scou{.sc_no = first.cl_no, .sc_stno = "510009", .sc_clno = "09", .sc_quit = "Y"});
  // The day output refuses 510002 and 510003, which have st_neano set, and names them to the
  // clerk. 410001 of the other class is left out without a word.
  EXPECT_THAT(numbers(listed(NewStudentOutput::day)), ElementsAre("510001"));
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有列入：\n"
                                         "找不到學號510002  的學籍資料，或者不是新生\n"
                                         "找不到學號510003  的學籍資料，或者不是新生\n"
                                         "找不到學號510009  的個人基本資料"));
  // The county comes from the name of the school: 臺北市立中正國中 begins with 臺北市, which the base fixture
  // stores as county 63.
  EXPECT_EQ(listed(NewStudentOutput::day).front().ct_no, "63");
  // Here st_neano 201 is accepted and 101 still is not, so 510003 joins the list. Its school
  // begins with 外星市, which is no stored county, and that only adds a message.
  EXPECT_THAT(numbers(listed(NewStudentOutput::continuing, {.with_withdrawn = false})),
              ElementsAre("510001", "510003"));
  EXPECT_THAT(clerk.heard().back(), ::testing::EndsWith("學號<510003  >找不到外星市縣市代碼"));
  // Chosen by class mark, the upload also takes 410001 from the upper class, and the rows come in
  // order of student number.
  EXPECT_THAT(numbers(listed(NewStudentOutput::upload, {.class_mark = "B"})),
              ElementsAre("410001", "510001"));
  // With this setting at 2 and no class mark, the upload lists the same two students as the
  // continuing output above.
  office.settings.set(setting::s_e_out, Text("2"));
  EXPECT_THAT(numbers(listed(NewStudentOutput::upload)), ElementsAre("510001", "510003"));
}

TEST_F(RosterSheetsTest, TheDayFormatPagesEveryDepartment) {
  // One student more than the 17 that a page of the day format holds, so the department needs a
  // second page.
  for (int seat = 1; seat <= 18; ++seat)
    student(first, fmt::format("5100{:02}", seat), "學生", {.st_entno1 = "派"});
  const Class other = add(Class{.cl_no = "15399111"});
  student(other, "599001", "某");
  const NewStudentRun run{.term = office.term};
  Workbook book = new_student_day_sheet(office, run, listed(NewStudentOutput::day));
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械科", "__399科"));
  keep(book, "newstu");
  const Sheet& sheet = book.sheet(1);
  // The identity number is built by student() as A1, the student number and 00, hence A151000100.
  EXPECT_EQ(row_text(sheet, 4), "510001|學生|A151000100|1|男|99/12/31|||6派外人");
  EXPECT_EQ(sheet.text(1, 7) + sheet.text(1, 9) + sheet.text(2, 4) + sheet.text(2, 8),
            "代碼：000000-301115學年度第1學期機械科");
  // Page two starts at row 40, so the heading cells of rows 1 and 2 are repeated in rows 40 and
  // 41.
  EXPECT_EQ(sheet.text(40, 9) + sheet.text(41, 8), "301機械科");
  // Row 43 is to page two what row 4 is to page one: the place of the first student, here the
  // 18th.
  EXPECT_EQ(sheet.text(43, 1), "510018");
  EXPECT_EQ(sheet.text(45, 1) + sheet.text(45, 2), "合計 18名");
  EXPECT_EQ(book.sheet(2).text(2, 8), "??399科");
  // The first sheet breaks before row 40; the second holds one student and has no break.
  EXPECT_THAT(pages_as_written(book), ElementsAre("&C&9第 &P 頁，共 &N 頁|40", "&C&9第 &P 頁，共 &N 頁|"));

  Workbook continuing = new_student_continuing_sheet(office, run, listed(NewStudentOutput::continuing));
  keep(continuing, "newstu_b");
  // This format is shorter: its second page begins by row 18. The seven students 510012 to 510018
  // take rows 22 to 28, and the total follows on row 29.
  EXPECT_EQ(continuing.sheet(1).text(22, 1), "510012");
  EXPECT_EQ(continuing.sheet(1).text(18, 8), "第2頁");
  EXPECT_EQ(continuing.sheet(1).text(29, 1) + continuing.sheet(1).text(29, 2),
            "13010000"
            "0018名");
}

/// A roster or list that prints past its first page, and what each printed page shows.
struct LongPrint {
  // Also the base name of the .xlsx file, of the PDF made from it and of the picture that is kept.
  std::string name;
  std::function<void(const std::filesystem::path&)> write;  ///< the .xlsx file
  std::string first;  ///< the pattern of a text that each page shows before its mark; empty: the mark alone
  std::string pages;  ///< of each page: the first text that matches, and its mark without blanks
};

TEST_F(RosterSheetsTest, EveryPrintedPageOfALongRosterOrListHasItsNumber) {
  // At 17 students a page these 35 need three pages. The one student of department 302 has a sheet
  // of her own, and the numbering runs on to it as page 4 of 4.
  for (int seat = 1; seat <= 35; ++seat) student(first, fmt::format("5100{:02}", seat), "學生");
  student(add(Class{.cl_no = "15302111"}), "520001", "某");
  // A change term with a page and one more of removals, and as many who came in.
  for (int each = 1; each <= 18; ++each) {
    for (const auto& [number, code] :
         {std::pair{fmt::format("4100{:02}", each), "211"}, {fmt::format("4200{:02}", each), "131"}})
      add(Stue{.c_no = Text(number),
               .c_non = Text(number),
               .c_name = "學生",
               .c_namen = "學生",
               .c_dept = "301",
               .c_deptn = "301",
               .c_grade = "1",
               .c_graden = "1",
               .c_eno = code,
               .c_eyear = "141"});
  }
  const Class senior = add(Class{.cl_no = "15301312"});
  // The completers' sheet holds 16 students a page, so the 17th, 310017, opens page two.
  for (int seat = 1; seat <= 17; ++seat) student(senior, fmt::format("3100{:02}", seat), "學生");
  // A class of 99, more than a page of any of its lists holds, who all take one course and one retake class.
  const Class long_class = add(Class{.cl_no = "15301311", .cl_name = "機械三甲"});
  add(Scotab{.ta_no = long_class.cl_no, .ta_clno = "C0001", .ta_clna = "國文"});
  const Recrtab retaken = add(Recrtab{.r_no = "15001", .cr_name = "國文"});
  // A student is entered in the class, in the course and in the retake class under the same seat,
  // so that the strips of all three kinds run to 99 lines.
  for (int seat = 1; seat <= 99; ++seat) {
    const Text number = fmt::format("3300{:02}", seat), seat_text = fmt::format("{:02}", seat);
    add(Scou{.sc_no = long_class.cl_no, .sc_stno = number, .sc_clno = seat_text});
    add(Perdata{.p_no = number, .p_name = "學生", .p_sex = sex_code::male});
    add(Sltcor{.cl_no = long_class.cl_no,
               .cr_no = "C0001",
               .sc_stno = number,
               .ocl_no = long_class.cl_no,
               .sc_clno = seat_text});
    add(Recrslt{.r_no = retaken.r_no, .sc_stno = number, .sc_clno = seat_text});
  }

  const ChangeRun changes{.year = 114, .semester = Semester::first, .batch = "1"};
  const GraduateRun completers{.term = {115, Semester::second}};
  // The callable is captured by value because the function returned here runs later, in the loop
  // over the prints, when the argument itself is gone.
  const auto written = [](std::function<Workbook()> make) {
    return [make](const std::filesystem::path& file) { write_xlsx(make(), file); };
  };
  const auto strips = [&](StripFormat format) {
    // The format is copied since it is a parameter that ends with this call; the locals taken by
    // reference live until the end of the test.
    return written([&, format] { return class_name_strips(office, {&long_class, 1}, format, "*"); });
  };
  const auto course_strips = [&](CoursePrintout printout) {
    return written([&, printout] { return course_name_strips(office, {&long_class, 1}, {}, printout, "*"); });
  };
  // For functions that return no workbook but hand a finished document to the clerk. The copy is
  // made straight after printing, while that document is still the last one.
  const auto handed_over = [&](std::function<void()> print) {
    return [&, print](const std::filesystem::path& file) {
      print();
      std::filesystem::copy_file(clerk.documents.back(), file);
    };
  };
  const std::string two_pages = "第1頁，共2頁\n第2頁，共2頁\n";
  // Nothing is written while this list is built; the functions in it run one by one in the loop
  // below.
  const std::vector<LongPrint> prints{
      {"newstu", written([&] {
         return new_student_day_sheet(office, {.term = office.term}, listed(NewStudentOutput::day));
       }),
       "^5[0-9]{5}$", "510001 第1頁，共4頁\n510018 第2頁，共4頁\n510035 第3頁，共4頁\n520001 第4頁，共4頁\n"},
      {"stueprn", written([&] {
         return change_day_sheet(office, changes, change_lines(office, changes, ChangeOutput::day));
       }),
       "^41[0-9]{4}$", "410001 第1頁，共2頁\n410018 第2頁，共2頁\n"},
      {"tranin", written([&] {
         const TransferInRun in{.year = 114, .batch = "1"};
         return transfer_in_sheet(office, in, transfers_in(office, in));
       }),
       "^42[0-9]{4}$", "420001 第1頁，共2頁\n420018 第2頁，共2頁\n"},
      {"grastu_1", written([&] {
         return completer_sheet(office, completers,
                                graduates(office, completers, {senior}, GraduateOutput::completers));
       }),
       "^31[0-9]{4}$", "310001 第1頁，共2頁\n310017 第2頁，共2頁\n"},
      {"scoxlst", strips(StripFormat::simple), "", two_pages},
      {"scoxlst1", strips(StripFormat::full), "", two_pages},
      {"scoxlst_n", strips(StripFormat::new_student_receipt), "", two_pages},
      {"scoxlst_g", strips(StripFormat::graduate_receipt), "", two_pages},
      {"scoxlst_e", strips(StripFormat::english_names), "", two_pages},
      {"scoxlst_s", course_strips(CoursePrintout::simple_strips), "", two_pages},
      {"scoxlst1_s", course_strips(CoursePrintout::full_strips), "", two_pages},
      {"empabs8_s", course_strips(CoursePrintout::attendance), "", two_pages},
      {"empsco_as", course_strips(CoursePrintout::score_sheet), "", two_pages},
      // The retake strips are handed over as they stand, with their headings on every page.
      {"empabs8", handed_over([&] {
         credits::print_name_strips(office, {&retaken, 1}, "*");
       }),
       "^座號$", "座號 第1頁，共2頁\n座號 第2頁，共2頁\n"},
      {"stuscolst", handed_over([&] { reports::print_score_overview(office, {long_class}, "*"); }), "",
       two_pages},
  };
  std::string files;
  for (const LongPrint& print : prints) {
    // All the files have to be there before the conversion, which takes them in a single command.
    // The names are relative because that command first changes to the folder.
    print.write(folder / (print.name + ".xlsx"));
    files += " " + print.name + ".xlsx";
  }
  // One start of LibreOffice for all, then of each page its first student and its number, without blanks.
  ASSERT_EQ(std::system(fmt::format("cd '{}' && {} >/dev/null 2>&1", folder.path().string(),
                                    office_command("$PWD/profile", "--convert-to pdf" + files))
                            .c_str()),
            0);
  for (const LongPrint& print : prints) {
    SCOPED_TRACE(print.name);
    // The first match and the blank that replaces its newline come before the page mark, which
    // gives lines such as 510018 第2頁，共4頁.
    const std::string first = print.first.empty()
                                  ? std::string()
                                  : fmt::format("grep -E -m1 '{}' page | tr '\\n' ' ';", print.first);
    // Doubled braces reach the shell as single ones. Blanks and form feeds are deleted from a
    // page's text, because the footer is written with blanks around its numbers and the last grep
    // expects the mark alone on its line.
    const std::string pages = fmt::format(
        R"(cd '{0}' && for page in $(seq $(pdfinfo {1}.pdf | awk '/^Pages/ {{print $2}}'));
           do pdftotext -f $page -l $page {1}.pdf - | tr -d ' \f' >page;
              {2} grep -E '^第[0-9]+頁，共[0-9]+頁$' page;
           done >pages)",
        folder.path().string(), print.name, first);
    // The status is that of the last grep, so a last page without a mark stops the test here; a
    // gap on an earlier page shows in the comparison that follows.
    ASSERT_EQ(std::system(pages.c_str()), 0);
    EXPECT_EQ(bytes_of(folder / "pages"), print.pages);
    // A failed EXPECT does not end the test, so the PDF is kept for a look even when its page
    // numbers are wrong.
    if (const auto file = picture_path(print.name, ".pdf"))
      std::filesystem::copy_file(folder / (print.name + ".pdf"), *file);
  }
}

TEST_F(RosterSheetsTest, TheReceiptRosterPrintsTheStudentsDocumentAndCertificate) {
  const Class senior = add(Class{.cl_no = "15301312"});
  for (int seat = 1; seat <= 45; ++seat) {
    const Text number = fmt::format("3100{:02}", seat);
    // The seat is the last two digits: mid(5, 2) of 310045 is 45.
    add(Scou{.sc_no = senior.cl_no, .sc_stno = number, .sc_clno = number.mid(5, 2)});
    add(Perdata{.p_no = number, .p_name = "學生", .p_id = "A1", .p_birth = Date::roc(97, 1, 2)});
    // The first student has a filled-in st_neadoc and a certificate. The others have only the
    // empty form of a document number there, which must not be taken for a document.
    add(Studata{.st_no = number,
                .st_dept = "301",
                .st_indoc = "112/08/01教中字第1120001號",
                .st_neadoc = seat == 1 ? "115/02/01教中字第1150002號" : "  /  /  教中  字第            號",
                .st_gpap2 = seat == 1 ? "115/06/10本資證字第000001號" : ""});
  }
  // This student has st_neano 301 and must stay off the sheet: the last row is 310045 and the
  // count is 45.
  add(Scou{.sc_no = senior.cl_no, .sc_stno = "310099", .sc_clno = "99"});
  add(Perdata{.p_no = "310099"});
  add(Studata{.st_no = "310099", .st_dept = "301", .st_neano = "301"});
  Workbook book = certificate_receipt_sheet(office, certificate_receipts(office, {senior}));
  keep(book, "gradoc2");
  const Sheet& sheet = book.sheet(1);
  // The filled st_neadoc wins over st_indoc and is split into its year, 115, and its number. For
  // 310002 the form is empty, so st_indoc gives 112 and 1120001. Of the certificate only the
  // number is shown, without its date.
  EXPECT_EQ(row_text(sheet, 6), "310001|學生|97/01/02|A1|115|教中字第1150002號|本資證字第000001號");
  EXPECT_EQ(row_text(sheet, 7), "310002|學生|97/01/02|A1|112|教中字第1120001號");
  EXPECT_EQ(sheet.text(2, 1) + "|" + sheet.text(2, 5) + "|" + sheet.text(3, 8),
            "000000 本校|115學年度     301機械科|第 1頁");
  // Students start on row 6, so 45 of them end on row 50 and the total takes row 51.
  EXPECT_EQ(sheet.text(50, 1), "310045");
  EXPECT_EQ(sheet.text(51, 1) + sheet.text(51, 2), "合計 45名");
  // A merged range shows only its top left cell, so one that reached from 合計 over column 2 would
  // hide the count.
  EXPECT_TRUE(std::ranges::none_of(sheet.merges(), [](const CellRange& merged) {
    return merged.overlaps({51, 2, 51, 2});
  })) << "the count shows beside 合計";
}

}  // namespace
}  // namespace ostrel::testing
