/*
 * Follows the prvtmp work table from the student's records to the printed certificate.
 * build_prvtmp turns each chosen student into one wide row of course texts, earned credits,
 * aggregates and spelled dates; print_prove stores the rows as a DBF file when recount is set, and
 * prints from that file. Printing without recount therefore depends on a file that an earlier run
 * has left in the data folder. The first tests compare rows with results worked out by hand, and
 * the later ones cover selection, the file itself, and the order and titles of the print.
 */
#include "certificates/prove.h"

#include "platform/files/dbf.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace certificates;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ProveTest : public OfficeTest {
 protected:
  ProveTest() {
    office.settings.set_all({setting::s_ttle3c.as(Text("澄清")),
                             setting::s_ttl.as(Text("私立澄清高級工商職業學校")),
                             setting::s_ttlno.as(Text("123456")), setting::s_dir.as(3)});
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    // st_entno3 below names this record, and its et_sco2 gives the second grade a pass mark of 50.
    add(Ent2{.et_num = "B", .et_sco2 = 50});
    add(Class{.cl_no = "15301311", .cl_name = "機械三1", .cl_exp = "普通班"});
    add(Corse{.cr_no = "30101", .cr_name = "機械製造", .cr_kind = 2});
    add(Studata{.st_no = student,
                .st_year = "13",
                .st_dept = "301",
                .st_grade = "3",
                .st_class = "1",
                .st_clno = "07",
                .st_entno3 = "B",
                .st_yr1 = "13",
                .st_yr2 = "14",
                .st_yr3 = "15"});
    // The 36 leading blanks push the end of the address far to the right, so a field too narrow
    // would cut off 之一.
    add(Perdata{.p_no = student,
                .p_name = "王小明",
                .p_sex = 1,
                .p_add = Text(std::string(36, ' ') + "台中市北區三民路三段一二九號之一")});
  }

  void course(const char* code, const char* type, int grade, const char* credits, const char* first,
              const char* first_make_up, const char* second) {
    Stusco row{.d_no = student, .d_clano = code, .d_mslt = type};
    row.credit_text(grade) = credits;
    row.score(grade, Semester::first) = first;
    row.retake_score(grade, Semester::first) = first_make_up;
    row.score(grade, Semester::second) = second;
    add(row);
  }

  void aggregate(const char* code, std::array<const char*, 6> scores) {
    Stusco row{.d_no = student, .d_clano = code};
    for (int grade = 1; grade <= 3; ++grade) {
      row.score(grade, Semester::first) = scores[2 * grade - 2];
      row.score(grade, Semester::second) = scores[2 * grade - 1];
    }
    add(row);
  }

  /// The hand-made record: a make-up pass, a certified course, grade 2 under the mark 50, and a course
  /// of the second semester only.
  void hand_made_record() {
    course("30101", "1", 1, "03/03", " 55", " 62", " 70");
    // Type 4 is the certified course, which earns 2 and 2 without a score.
    course("30102", "4", 1, "02/02", "", "", "");
    // 52 earns its 4 credits under the mark 50 and 45 does not, so one course shows both outcomes.
    course("30103", "1", 2, "04/04", " 52", "", " 45");
    course("30104", "2", 3, "  /08", "", "", " 80");
    aggregate("A1", {" 70", " 71", " 72", " 73", " 74", " 75"});
    aggregate("A2", {" 80", " 82", " 84", " 86", " 88", " 90"});
  }

  WorkRow built() { return build_prvtmp(office, {.number = student}).at(0); }

  const Text student = "13001";
};

TEST_F(ProveTest, CourseTextsAndEarnedCreditsAreWorkedOutByHand) {
  hand_made_record();
  const WorkRow row = built();
  // In the field's name 01 is the course's place within the grade and the last digit is the grade.
  // The text is code, type, then credits, score and make-up for either semester, then the kind:
  // 30101, 1, 03, 55, 62, 03, 70, blank, 2. The kind is 0 for the courses that have no Corse
  // record.
  EXPECT_EQ(row.padded("cr_data011"), "30101103 55 6203 70   2 ");
  EXPECT_EQ(row.padded("cr_data021"), "30102402      02      0 ");
  EXPECT_EQ(row.padded("cr_data012"), "30103104 52   04 45   0 ");
  EXPECT_EQ(row.padded("cr_data013"), "301042        08 80   0 ");
  EXPECT_TRUE(row.text("cr_data022").blank());
  // Grade 1: 3 + 2 in each semester, 3 of them required; grade 2: 4 in the first under the mark 50;
  // grade 3: 8 in the second only.
  EXPECT_EQ(row.padded("gwt1"), " 5 5");
  // awt runs on over the semesters: 5, 10, 14 and 22, with a blank where a semester earns nothing.
  // awtb does the same for required courses and ends at 3 + 3 + 4 = 10.
  EXPECT_EQ(row.padded("awt1"), "  5 10");
  EXPECT_EQ(row.padded("gwtb1"), " 3 3");
  EXPECT_EQ(row.padded("awtb1"), "  3  6");
  EXPECT_EQ(row.padded("gwt2"), " 4  ");
  EXPECT_EQ(row.padded("awt2"), " 14   ");
  EXPECT_EQ(row.padded("gwt3"), "   8");
  EXPECT_EQ(row.padded("gwtb3"), "    ");
  EXPECT_EQ(row.padded("awt3"), "    22");
  EXPECT_EQ(row.padded("awtb3"), "    10");
  EXPECT_EQ(row.padded("gra_twt"), " 22");
  EXPECT_EQ(row.padded("gra_bwt"), " 10");
  // The rest after the required credits, 22 - 10 = 12; the certified course is part of it, 2 + 2 +
  // 8.
  EXPECT_EQ(row.padded("gra_swt"), " 12");
}

TEST_F(ProveTest, AggregatesTakeTheHigherMakeUpAndGiveTheConductMean) {
  hand_made_record();
  add(Stusco{.d_no = student,
             .d_clano = "A3",
             .d_scou1 = " 58",
             .d_scol1 = " 70",
             .d_scoub1 = " 61",
             .d_scolb1 = " 70"});
  const WorkRow row = built();
  EXPECT_EQ(row.padded("a21"), " 80 82");
  EXPECT_EQ(row.padded("a31"), " 61 70");
  // These count the semesters that have a score, six for A2 and two for A3.
  EXPECT_EQ(std::get<Number>(row.get("a2_s")), 6);
  EXPECT_EQ(std::get<Number>(row.get("a3_s")), 2);
  // (80 + 82 + 84 + 86 + 88 + 90) / 6 = 85.
  EXPECT_EQ(cvt_a2(row, false), " 85");
  EXPECT_EQ(cvt_a2(row, true), "甲");
}

// The conduct scores are complete here, so the dash comes from the one missing A1 score, that of
// the third grade's second semester.
TEST_F(ProveTest, ConductMeanNeedsTheLastAcademicScore) {
  aggregate("A1", {" 70", " 71", " 72", " 73", " 74", ""});
  aggregate("A2", {" 80", " 82", " 84", " 86", " 88", " 90"});
  EXPECT_EQ(cvt_a2(built(), false), "-");
  EXPECT_EQ(cvt_grade(""), "");
  EXPECT_EQ(cvt_grade(" 59"), "丁");
  EXPECT_EQ(cvt_grade(" 90"), "優");
}

TEST_F(ProveTest, StudentFieldsKeepTheirStoredWidthsAndWholeYears) {
  hand_made_record();
  // Added latest first, so ecode1 shows that the changes are put in order of date and not of
  // entry.
  add(Stue{.c_non = student, .c_eno = "311", .c_edate = Date::roc(114, 9, 1)});
  add(Stue{.c_non = student, .c_eno = "211", .c_edate = Date::roc(114, 2, 1)});
  const WorkRow row = built();
  EXPECT_EQ(row.text("year"), "一佰十五");
  EXPECT_EQ(row.text("month"), "十");
  EXPECT_EQ(row.text("day"), "十五");
  EXPECT_EQ(row.text("st_yr1"), "113");
  EXPECT_EQ(row.text("st_yr3"), "115");
  EXPECT_EQ(row.text("cor"), "職校<日間部>");
  EXPECT_EQ(row.text("ttls"), "澄清");
  EXPECT_EQ(row.text("p_sex"), "男");
  EXPECT_THAT(row.text("p_add").str(), HasSubstr("之一"));
  EXPECT_EQ(row.text("dp_name"), "301機械科");
  EXPECT_EQ(row.text("cl_name"), "機械三1");
  EXPECT_EQ(row.text("cl_exp"), "普通班");
  EXPECT_EQ(row.text("ecode1"), "211");
  EXPECT_EQ(std::get<Date>(row.get("edate1")), Date::roc(114, 2, 1));
  EXPECT_EQ(row.text("ecode2"), "311");
}

TEST_F(ProveTest, InTheYear95TheNumeralsAreTwoDigits) {
  office.term = {95, Semester::first};
  office.today = [] { return Date::roc(95, 10, 15); };
  store.from<Studata>().set(&Studata::st_year, Text("93"));
  store.from<Studata>().set(&Studata::st_yr1, Text("93"));
  const WorkRow row = built();
  // No 一佰 is spelled below 100, and a stored 93 stays 93 where 13 would become 113.
  EXPECT_EQ(row.text("year"), "九十五");
  EXPECT_EQ(row.text("st_yr1"), "93");
}

TEST_F(ProveTest, ASecondSemesterClassServesWithoutItsType) {
  // The only class now has the second semester's code; its name is still found, while cl_exp stays
  // blank.
  store.from<Class>().set(&Class::cl_no, ClassCode("15301312"));
  const WorkRow row = built();
  EXPECT_EQ(row.text("cl_name"), "機械三1");
  EXPECT_EQ(row.text("sc_clno"), "07");
  EXPECT_TRUE(row.text("cl_exp").blank());
}

TEST_F(ProveTest, AThirtyFirstCourseCountsItsCreditsAndIsNamed) {
  // A grade has 30 places. The last course finds none, yet its credit is counted, so gwt1 is 31
  // and the clerk hears which student is affected.
  for (int number = 1; number <= 31; ++number)
    course(fmt::format("{:05}", number).c_str(), "2", 1, "01/", " 60", "", "");
  const WorkRow row = built();
  EXPECT_EQ(row.text("cr_data301").left(5), "00030");
  EXPECT_EQ(row.padded("gwt1"), "31  ");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("13001    王小明")));
}

TEST_F(ProveTest, WithoutPersonalDataTheRowKeepsItsHeading) {
  add(Studata{.st_no = "13002", .st_year = "13"});
  const std::vector<WorkRow> rows = build_prvtmp(office, {.entry_year = "13"});
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1].text("year"), "一佰十五");
  EXPECT_TRUE(rows[1].text("st_no").blank());
  EXPECT_EQ(clerk.messages.at(0).icon, Icon::stop);
  EXPECT_THAT(clerk.messages.at(0).text, HasSubstr("個人資料檔中找不到學號：\n13002"));
}

TEST_F(ProveTest, SelectionBoxesAndEmptyRuns) {
  add(Studata{.st_no = "13002", .st_year = "13", .st_neano = "311"});
  add(Studata{.st_no = "14001", .st_year = "14"});
  const auto numbers = [&](const RegistryChoice& choice) {
    Texts found;
    for (const WorkRow& row : build_prvtmp(office, choice)) found.push_back(row.text("st_no").str());
    // Takes away the warnings about missing personal data, so they do not pile up from build to
    // build.
    clerk.heard();
    return found;
  };
  EXPECT_THAT(numbers({.entry_year = "13", .without_leavers = true}), ElementsAre("13001"));
  // One row and not none: 13002 is chosen, but without personal data its st_no is blank.
  EXPECT_THAT(numbers({.entry_year = "13", .leavers_only = true}), ElementsAre(""));
  EXPECT_THAT(numbers({.entry_year = "113", .without_leavers = true}), ElementsAre("13001"))
      << "the whole year as well as its stored digits";
  EXPECT_THAT([&] { build_prvtmp(office, {.entry_year = "12"}); }, ::testing::Throws<NothingFound>());
  // An empty choice means the whole registry, so the clerk is asked first; a no cancels the build.
  clerk.will_say_no();
  EXPECT_THROW(build_prvtmp(office, {}), Cancelled);
  clerk.will_say_yes();
  EXPECT_EQ(build_prvtmp(office, {}).size(), 3U);
}

TEST_F(ProveTest, TheWorkTableIsADbfThatAnotherOfficePrints) {
  hand_made_record();
  ProveOptions options{
      .choice = {.number = student}, .recount = true, .kind = Kind::transfer, .kind1 = Kind::transfer};
  print_prove(office, options);
  ASSERT_EQ(clerk.printouts.size(), 1U);

  // dbfread drops trailing blanks, so cr_data011 is compared here without the one that its padded
  // text ends in.
  write_bytes(office.app_root / "check.py", R"(
import dbfread
table = dbfread.DBF('data/prvtmp.dbf', encoding='cp950', char_decode_errors='strict', lowernames=True)
assert len(table.field_names) == 174, len(table.field_names)
row = list(table)[0]
assert row['p_name'] == '王小明' and row['dp_name'] == '301機械科' and row['year'] == '一佰十五', row
assert row['cr_data011'] == '30101103 55 6203 70   2', row['cr_data011']
assert row['a2_s'] == 6 and row['p_add'].endswith('之一')
)");
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);

  ScriptedClerk other_clerk;
  // The second office shares the folder but has an empty store of its own, so the student can only
  // come from the DBF file.
  Office other(office.app_root, other_clerk, ":memory:");
  print_prove(other, {});
  ASSERT_EQ(other_clerk.printouts.size(), 1U);
  const Printout& printout = other_clerk.printouts[0].first;
  EXPECT_EQ(printout.row_count(), 1);
  EXPECT_THAT(printout.texts(1), ::testing::Contains("王小明"));
  EXPECT_TRUE(printout.page(1).unknown_names.empty())
      << fmt::format("{}", fmt::join(printout.page(1).unknown_names, " "));
}

TEST_F(ProveTest, ADamagedFileIsToldAndRebuilt) {
  hand_made_record();
  write_bytes(office.app_root / "data" / "prvtmp.dbf", "not a table");
  // Without recount the damaged file is read and refused; with it the file is replaced. The one
  // printout counted at the end shows that the refused run printed nothing.
  EXPECT_THAT([&] { print_prove(office, {}); }, FailsSaying("重計"));
  print_prove(office, {.choice = {.number = student}, .recount = true});
  EXPECT_EQ(clerk.printouts.size(), 1U);
}

TEST_F(ProveTest, TheLastBuildsRowsAreCountedAsTheyAreRead) {
  const WorkTable table = prvtmp(office);
  EXPECT_EQ(table.size(), 0);
  table.write(std::vector<WorkRow>(3, WorkRow(prvtmp_fields())), office);
  // The record is removed through a separate handle, so size has to consult the file and not
  // remember the 3 rows written.
  DbfTable file(table.file());
  file.apply(std::array{DbfTable::Change{.id = 2, .remove = true}});
  EXPECT_EQ(table.size(), 2);
  EXPECT_EQ(table.read().size(), 2U);
  // An older layout is a readable DBF file that lacks fields, and it gets a message of its own,
  // apart from the one for an unreadable file.
  MemoryTable older("prvtmp", {Field{.name = "p_name", .width = 10}});
  older.append();
  std::ignore = write_dbf(older, table.file());
  EXPECT_THAT([&] { std::ignore = table.size(); }, FailsSaying("缺少欄位"));
  write_bytes(table.file(), "not a table");
  EXPECT_THAT([&] { std::ignore = table.size(); }, FailsSaying("重計"));
}

TEST_F(ProveTest, RangeAndClassOrder) {
  std::vector<WorkRow> rows;
  for (const auto& [name, seat] :
       {std::pair("機械一2", "01"), {"機械一1", "09"}, {"機械一1", "03"}, {"機械一0", "01"}}) {
    WorkRow& row = rows.emplace_back(prvtmp_fields());
    row.set("cl_name", Text(name));
    row.set("sc_clno", Text(seat));
  }
  const auto order = [&](const PrintRange& range) {
    Texts seen;
    for (const WorkRow& row : in_print_order(rows, range))
      seen.push_back(row.text("cl_name") + row.text("sc_clno"));
    return seen;
  };
  // first and last count from 1, both included, after the sorting: of 一0/01, 一1/03, 一1/09 and
  // 一2/01 the middle two remain.
  EXPECT_THAT(order({.all = false, .first = 2, .last = 3}), ElementsAre("機械一103", "機械一109"));
  EXPECT_THAT(order({.class_order = false}), ElementsAre("機械一201", "機械一109", "機械一103", "機械一001"));
}

TEST_F(ProveTest, TitleTextsAndTheWordBox) {
  EXPECT_EQ(title_text(Kind::transfer).padded(6), "轉　學");
  EXPECT_EQ(title_text(Kind::blank).padded(6), "　    ");
  // The word is the first character of the short name after its leading blank, followed by 修 for
  // study and by nothing for the blank kind.
  EXPECT_EQ(certificate_word(" 澄清", Kind::study), "澄修");
  EXPECT_EQ(certificate_word(" 澄清", Kind::blank), "澄");
}

}  // namespace
}  // namespace ostrel::testing
