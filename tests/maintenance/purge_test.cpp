/*
 * Plans and runs purges of old cohorts against a small school, and checks what goes, what stays
 * and what is refused. plan_purge() reads the choice of years and student numbers and decides
 * which numbers are still needed; purge() then deletes what the plan lists and returns one message
 * per table. A test adds rows, plans, purges where it wants to, and looks at the tables
 * afterwards. The year in school comes from the office's date and its settings together, so
 * several tests change those before they plan.
 */
#include "maintenance/purge.h"

#include "platform/files/paths.h"
#include "school/password.h"
#include "school/queries.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class PurgeTest : public testing::OfficeTest {
 protected:
  // The database is in memory unless a derived fixture gives another location.
  explicit PurgeTest(const std::string& location = ":memory:") : OfficeTest(testing::Data::empty, location) {}

  /// A student of the cohort with a row in every table that the purge reads by number.
  void enrol(const char* number, const char* entry_year, const char* home_class) {
    add(Studata{.st_no = number, .st_year = entry_year});
    add(Perdata{.p_no = number});
    add(Scou{.sc_no = home_class, .sc_stno = number});
    add(Dscou{.ds_no = home_class, .ds_stno = number});
    add(Awrec{.a_stno = number});
    add(Sltcor{.cl_no = home_class, .sc_stno = number});
    add(Stusco{.d_no = number, .d_clano = "10101"});
    add(Award{.aw_stno = number});
    add(Stue{.c_no = number, .c_non = number});
  }

  std::vector<std::string> numbers_on_file() {
    std::vector<std::string> numbers;
    // The entry year goes with the number because one number can belong to two students, as 510001
    // does in the first test.
    for (const Studata& student : store.from<Studata>().all())
      numbers.push_back(student.st_no.str() + "/" + student.st_year.str());
    return numbers;
  }

  std::vector<std::string> class_codes() {
    std::vector<std::string> codes;
    for (const Class& row : store.from<Class>().all()) codes.push_back(row.cl_no.str());
    return codes;
  }
};

TEST_F(PurgeTest, TheOldCohortGoesAndEveryNumberOfAStudentInSchoolStays) {
  for (const char* code : {"05301111", "05301311", "15301111"}) add(Class{.cl_no = code});
  add(Timetable{.ta_no = "05301111"});
  add(Scotab{.ta_no = "05301311"});
  add(Scotab{.ta_no = "15301111"});
  enrol("510001", "05", "05301111");  // its number is used again by a student of 115
  enrol("510002", "05", "05301111");
  enrol("510003", "05", "05301311");
  enrol("510001", "15", "15301111");
  enrol("510004", "13", "13301311");  // on the registry of a year in school, without a class this year
  enrol("5100050", "05", "05301111");
  enrol("610006", "05", "05301111");
  add(Stue{.c_no = "510003", .c_non = "410003"});       // under another number now
  add(Scou{.sc_no = "15301111", .sc_stno = "510007"});  // a member of this year, not on the registry

  // 05 stands for the year 105. Of the numbers that start with 5 and have six characters, three
  // are kept: 510001 is in use again, 510004 entered in 113, and 510007 is a member of a class of
  // this year. 5100050 is too long and 610006 starts with 6, so neither counts as kept.
  const PurgePlan plan = plan_purge(office, {.first_characters = "5", .years = "05", .length = 6});
  EXPECT_THAT(plan.students, ElementsAre("510002", "510003"));
  EXPECT_EQ(plan.kept, 3);
  EXPECT_EQ(purge_question(plan),
            "將永久刪除：\n105 學年度的班級 2 班、課表 1 筆、開課 1 筆\n學生 2 人(入學年度 105)的所有資料\n"
            "在校學生所用的學號 3 個保留不刪\n確定要刪除嗎?");
  const std::vector<std::string> said = purge(office, plan);

  EXPECT_THAT(class_codes(), ElementsAre("15301111"));
  EXPECT_FALSE(store.from<Timetable>().exists());
  EXPECT_EQ(store.from<Scotab>().count(), 1);
  EXPECT_THAT(numbers_on_file(),
              UnorderedElementsAre("510001/05", "510001/15", "510004/13", "5100050/05", "610006/05"));
  for (const char* gone : {"510002", "510003"}) {
    EXPECT_FALSE(store.where(&Perdata::p_no, gone).exists());
    EXPECT_FALSE(store.where(&Stusco::d_no, gone).exists());
    EXPECT_FALSE(store.where(&Sltcor::sc_stno, gone).exists());
    EXPECT_FALSE(store.where(&Award::aw_stno, gone).exists());
    EXPECT_FALSE(store.where(&Awrec::a_stno, gone).exists());
    EXPECT_FALSE(store.where(&Dscou::ds_stno, gone).exists());
    EXPECT_FALSE(memberships(store, Semester::first).where(&Scou::sc_stno, gone).exists());
  }
  // Change records go by the number that they were applied to.
  EXPECT_EQ(store.where(&Stue::c_no, "510003").count(), 1);
  // A kept student's rows stay, also in a class of the deleted year.
  EXPECT_EQ(memberships(store, Semester::first).where(&Scou::sc_stno, "510001").count(), 2);
  // The messages count rows and not students. stue loses two rows by c_non, and the one with c_non
  // 410003 stays.
  EXPECT_THAT(said, ElementsAre("class 刪除 2 筆", "table 刪除 1 筆", "scotab 刪除 1 筆", "perdata 刪除 2 筆",
                                "studata 刪除 2 筆", "scou 刪除 2 筆", "dscou 刪除 2 筆", "awrec 刪除 2 筆",
                                "sltcor 刪除 2 筆", "stusco 刪除 2 筆", "award 刪除 2 筆", "stue 刪除 2 筆"));
}

TEST_F(PurgeTest, EachFirstCharacterAndEveryYearPieceCounts) {
  for (const char* code : {"89301111", "90301112", "91301211", "92301111"}) add(Class{.cl_no = code});
  for (const char* number : {"712345", "812345", "8123456", "912345", "612345"})
    add(Studata{.st_no = number, .st_year = "99"});
  add(Scou{.sc_no = "99301112", .sc_stno = "912345"});
  add(Dscou{.ds_no = "99301112", .ds_stno = "912345"});

  // Each character of 789 is a first character of its own, and 899091 is read in pairs as 89, 90
  // and 91. The class of 92 stays, and so do 8123456 for its length and 612345 for its first
  // character.
  purge(office, plan_purge(office, {.first_characters = "789", .years = "899091", .length = 6}));

  EXPECT_THAT(class_codes(), ElementsAre("92301111"));
  EXPECT_THAT(numbers_on_file(), UnorderedElementsAre("8123456/99", "612345/99"));
  EXPECT_FALSE(memberships(store, Semester::second).exists());
  EXPECT_FALSE(conduct_rows(store, Semester::second).exists());
}

TEST_F(PurgeTest, AYearsTextThatIsNoTwoDigitYearsOrAYearStillInSchoolIsRefusedBeforeAnything) {
  add(Class{.cl_no = "89301111"});
  add(Class{.cl_no = "15301111"});
  add(Studata{.st_no = "510001", .st_year = "05"});
  // A text has to split into pairs of digits, so a space, an odd length or a letter refuses it.
  // 8915 shows that one year in school refuses the whole text, with 89 in it too. 13 to 15 are the
  // cohorts in school in 115, and 20 is a year yet to come.
  for (const auto& [years, said] : std::vector<std::pair<const char*, const char*>>{{"89 9091", "89 9091"},
                                                                                    {"899", "899"},
                                                                                    {"8a", "8a"},
                                                                                    {"8915", "115 學年度"},
                                                                                    {"14", "114 學年度"},
                                                                                    {"13", "113 學年度"},
                                                                                    {"20", "120 學年度"}}) {
    EXPECT_THAT([&] { plan_purge(office, {.first_characters = "5", .years = years}); },
                testing::FailsSaying(said))
        << years;
  }
  EXPECT_EQ(store.from<Class>().count(), 2);
  EXPECT_EQ(store.from<Studata>().count(), 1);
  // 112 is the newest cohort that may go: its third year was 114.
  EXPECT_NO_THROW(plan_purge(office, {.years = "12"}));
}

TEST_F(PurgeTest, ASettingsYearThatIsWrongLeavesTheCohortsInSchoolAsTheCalendarHasThem) {
  // The calendar's 115: the cohort of 113 is in its third year.
  add(Class{.cl_no = "13301111"});
  add(Class{.cl_no = "15301311"});
  enrol("310001", "13", "15301311");
  for (const int wrong : {125, 189}) {
    // By this setting the cohort of 113 would have left long ago; the calendar's 115 has to hold
    // it back.
    office.settings.set(setting::s_year, wrong);
    office.follow_settings();
    EXPECT_THAT(
        [&] { plan_purge(office, {.years = "13"}); },
        testing::FailsSaying(fmt::format("113 學年度可能還有在校學生，不能刪除：依電腦的日期，現在是 115 "
                                         "學年度（公用變數設定的學年度是 {}），只能刪除 112 學年度以前的資料",
                                         wrong)));
  }
  // 110 is behind the calendar, and the student of 113 is kept under it as well. No years are
  // given, so this tries the choice by number alone.
  for (const int wrong : {125, 189, 110}) {
    office.settings.set(setting::s_year, wrong);
    office.follow_settings();
    const PurgePlan plan = plan_purge(office, {.first_characters = "3", .length = 6});
    EXPECT_TRUE(plan.students.empty()) << wrong;
    EXPECT_EQ(plan.kept, 1) << wrong;
  }
  EXPECT_EQ(store.from<Class>().count(), 2);
  EXPECT_EQ(store.from<Studata>().count(), 1);
}

TEST_F(PurgeTest, ByTheCalendarACohortMayGoOnceJunesGraduationsArePast) {
  add(Class{.cl_no = "15301311"});
  enrol("310001", "13", "15301311");
  // The settings are far ahead and would let the cohort go, so what holds it back here is the
  // date.
  office.settings.set(setting::s_year, 125);
  office.follow_settings();
  office.today = [] { return Date::roc(116, 5, 31); };
  EXPECT_THAT([&] { plan_purge(office, {.years = "13"}); },
              testing::FailsSaying("113 學年度可能還有在校學生"));
  EXPECT_EQ(plan_purge(office, {.first_characters = "3", .length = 6}).kept, 1);
  // One day later the same cohort may go, although its class of 115 is still on file. The
  // student's number moves from kept to students with it.
  office.today = [] { return Date::roc(116, 6, 1); };
  EXPECT_THAT(plan_purge(office, {.years = "13"}).years, ElementsAre(113));
  EXPECT_THAT(plan_purge(office, {.first_characters = "3", .length = 6}).students, ElementsAre("310001"));
}

TEST_F(PurgeTest, ASchoolAheadOfTheCalendarGoesByItsSettings) {
  // Classes up to 117 on a PC whose clock says 115: the year after the cohort's last is the settings' 118.
  for (const char* code : {"15301111", "16301211", "17301311"}) add(Class{.cl_no = code});
  enrol("510001", "15", "17301311");
  office.settings.set(setting::s_year, 118);
  office.follow_settings();
  // The cohort of 115 is in its third year in 117, so under 118 it may go, class 17301311
  // included. In the tests above, settings of 125 did not prevail over the calendar, but there the
  // newest class was of 115.
  const PurgePlan plan = plan_purge(office, {.first_characters = "5", .years = "15", .length = 6});
  EXPECT_THAT(plan.years, ElementsAre(115));
  EXPECT_THAT(plan.students, ElementsAre("510001"));
}

TEST_F(PurgeTest, APassPhraseIsTakenOnlyAgainstTheKeptHash) {
  // Has to come before hash_password(), so that the hash made below is a cheap one and the test
  // stays quick.
  use_cheapest_password_hashes();
  // With no phrase set, an empty entry must not pass as equal to the empty setting.
  for (const char* typed : {"", "seven"})
    EXPECT_THAT([&] { check_pass_phrase(office.settings, typed); },
                testing::FailsSaying("尚未設定通關密語：請管理者先以 ostrel admin pass-phrase 設定"));
  office.settings.set(s_rmpwd, Text(hash_password("seven")));
  // Blanks around the typed phrase are dropped, but upper and lower case differ.
  EXPECT_NO_THROW(check_pass_phrase(office.settings, " seven "));
  EXPECT_THAT([&] { check_pass_phrase(office.settings, "Seven"); }, testing::FailsSaying("通關密語錯誤!"));
  // A setting that holds the phrase itself and no hash is refused, even for the same text.
  office.settings.set(s_rmpwd, Text("seven"));
  EXPECT_THAT([&] { check_pass_phrase(office.settings, "seven"); }, testing::FailsSaying("通關密語錯誤!"));
}

TEST_F(PurgeTest, AFailingDeleteLeavesEveryTableAsItWas) {
  add(Class{.cl_no = "05301111"});
  enrol("510002", "05", "05301111");
  const PurgePlan plan = plan_purge(office, {.first_characters = "5", .years = "05"});
  // The plan is made first, so the failure comes in the middle of the deletes. In the messages of
  // the first test class, studata and sltcor stand before stusco, so the rows counted below show
  // that earlier deletes are taken back.
  break_writes_to("stusco");
  EXPECT_THROW(purge(office, plan), Failure);
  EXPECT_EQ(store.from<Class>().count(), 1);
  EXPECT_EQ(store.from<Studata>().count(), 1);
  EXPECT_EQ(store.from<Sltcor>().count(), 1);
}

class PurgeOnFileTest : public PurgeTest {
 protected:
  // The empty location puts the database into a file under the office's folder. A second Store can
  // open that file, which it could not do with a database in memory.
  PurgeOnFileTest() : PurgeTest("") {}
};

TEST_F(PurgeOnFileTest, ATableThatAnotherPcHoldsStopsThePurgeBeforeAnything) {
  add(Class{.cl_no = "05301111"});
  enrol("510002", "05", "05301111");
  Store other_pc(path_text(office.app_root / "data" / "ostrel.db"), catalog());
  // The hold lasts to the end of the test. A shared one is enough to stop the plan, before purge()
  // is called, and the message names the table in use.
  const Hold in_use = other_pc.hold("stue", Access::shared);

  EXPECT_THAT([&] { plan_purge(office, {.first_characters = "5", .years = "05"}); },
              testing::FailsSaying("stue"));
  EXPECT_EQ(store.from<Class>().count(), 1);
  EXPECT_EQ(store.from<Perdata>().count(), 1);
}

}  // namespace
}  // namespace ostrel::maintenance
