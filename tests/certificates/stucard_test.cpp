/*
 * Builds the rows of the student card from the registry and checks which students, years and texts
 * they hold. card_rows picks records by the boxes or through the marked classes, joins personal
 * data and the class type, and lays out the years of the grades. The fixture's students differ in
 * grade, birth date and personal data, so one set serves the tests. The last test splits the
 * school's name into title lines.
 */
#include "certificates/stucard.h"

#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace certificates;
using ::testing::ElementsAre;

class StucardTest : public OfficeTest {
 protected:
  StucardTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械科"});
    add(Class{.cl_no = "15301311", .cl_name = "機械三1", .cl_exp = "建教班"});
    student("13001", "3", "1", Date::roc(97, 3, 5));
    student("14002", "2", "1", Date());
    student("14003", "", "1", Date::roc(100, 1, 2));
    add(Studata{.st_no = "14004", .st_year = "14", .st_dept = "301", .st_grade = "2", .st_mark = "A"});
  }

  void student(const char* number, const char* grade, const char* home, Date birth) {
    // The first two characters of the number are the entry year, 13 from 13001, so a number needs
    // at least two.
    add(Studata{.st_no = number,
                .st_year = Text(std::string(number, 2)),
                .st_dept = "301",
                .st_grade = grade,
                .st_class = home,
                .st_mark = "A"});
    add(Perdata{.p_no = number, .p_name = "王小明", .p_sex = 1, .p_birth = birth, .p_pname = "王大明"});
  }

  Texts numbers(const CardChoice& choice) {
    Texts found;
    for (const WorkRow& row : card_rows(office, choice)) found.push_back(row.text("st_no").str());
    return found;
  }
};

TEST_F(StucardTest, TheBoxesChooseTheRegistryRecords) {
  EXPECT_THAT(numbers({}), ElementsAre("13001", "14002", "14003"));  // 14004 has no personal data
  // first_number alone means one student; it needs last_number to open a range, and last_number
  // alone is ignored.
  EXPECT_THAT(numbers({.first_number = "14002"}), ElementsAre("14002"));
  EXPECT_THAT(numbers({.first_number = "13001", .last_number = "14002"}), ElementsAre("13001", "14002"));
  EXPECT_THAT(numbers({.last_number = "13001"}), ElementsAre("13001", "14002", "14003"));
  // A number overrides the mark: 14002 carries A and is still found.
  EXPECT_THAT(numbers({.first_number = "14002", .mark = "B"}), ElementsAre("14002"));
  EXPECT_THAT(numbers({.mark = "B"}), ::testing::IsEmpty());
}

TEST_F(StucardTest, TheYearsOfTheGradesStillToCome) {
  const auto years = [&](const CardChoice& choice, std::size_t row) {
    const WorkRow card = card_rows(office, choice).at(row);
    return std::array{card.text("st_yr1").str(),   card.text("t_grade1").str(), card.text("st_yr2").str(),
                      card.text("t_grade2").str(), card.text("st_yr3").str(),   card.text("t_grade3").str()};
  };
  // The present grade falls in the present year, 115, and later grades follow it; a third-grader
  // has none left.
  EXPECT_THAT(years({}, 0), ElementsAre("115", "三", "", "", "", ""));
  EXPECT_THAT(years({}, 1), ElementsAre("115", "二", "116", "三", "", ""));
  // all_grades counts back as well: second grade in 115 puts the first in 114.
  EXPECT_THAT(years({.all_grades = true}, 1), ElementsAre("114", "一", "115", "二", "116", "三"));
  EXPECT_THAT(years({.format = CardFormat::standard}, 1),
              ElementsAre("一佰十五", "二", "一佰十六", "三", "", ""));
  // A blank grade is taken as the first.
  EXPECT_THAT(years({}, 2), ElementsAre("114", "一", "115", "二", "116", "三"));
  // Grade 4 lies past the last grade, so no year is filled.
  store.from<Studata>().where(&Studata::st_no, Text("13001")).set(&Studata::st_grade, Text("4"));
  EXPECT_THAT(years({}, 0), ElementsAre("", "", "", "", "", ""));
}

TEST_F(StucardTest, PersonalFieldsTheClassTypeAndTheBirthDate) {
  const std::vector<WorkRow> rows = card_rows(office, {});
  EXPECT_EQ(rows[0].text("dp_name"), "機械科");
  EXPECT_EQ(rows[0].text("cl_exp"), "建教班");
  EXPECT_EQ(rows[0].text("p_sex"), "男");
  EXPECT_EQ(rows[0].text("p_pname"), "王大明");
  EXPECT_THAT((std::array{rows[0].text("t_yy"), rows[0].text("t_mm"), rows[0].text("t_dd")}),
              ElementsAre("97", "03", "05"));
  EXPECT_TRUE(rows[1].text("t_yy").blank());
  // 14002 is in the second grade, for which the fixture adds no class.
  EXPECT_TRUE(rows[1].text("cl_exp").blank());
  EXPECT_EQ(rows[2].text("t_yy"), "100");
  store.from<Studata>().set(&Studata::st_dept, Text("999"));
  EXPECT_EQ(card_rows(office, {}).at(0).text("dp_name"), "??????");
}

TEST_F(StucardTest, MarkedClassesGiveTheirMembersInSeatOrder) {
  // This update reaches each class already stored, so the unmarked one has to be added after it.
  store.from<Class>().set(&Class::cl_mark1, Text("V"));
  add(Class{.cl_no = "15301211", .cl_name = "機械二1"});  // unmarked
  // 14002 is added before 13001, and 14003's own grade is blank, so seat and membership both come
  // from Scou.
  for (const auto& [number, seat] :
       {std::pair("14002", "02"), {"13001", "01"}, {"14009", "03"}, {"14003", "04"}})
    add(Scou{.sc_no = "15301311", .sc_stno = number, .sc_clno = seat});
  EXPECT_THAT(numbers({.marked_classes = true}), ElementsAre("13001", "14002", "14003"));
  EXPECT_THAT(clerk.heard(), ElementsAre("學籍資料檔中查無學號(14009   )，此筆紀錄暫不列印"));
  // Members outside the boxes' choice are passed over without a word.
  EXPECT_THAT(numbers({.first_number = "14002", .marked_classes = true}), ElementsAre("14002"));
  // 13001 and 14003 are left out silently; 14009 is reported again because it is missing from the
  // registry itself.
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::HasSubstr("(14009   )")));
}

TEST_F(StucardTest, TitleLinesSplitTheSchoolsNameBetweenCharacters) {
  using Lines = std::pair<std::string, std::string>;
  const auto lines = [&](const char* name) {
    office.settings.set(setting::s_ttl, Text(name));
    const auto [first, second] = title_lines(office.settings);
    return Lines(first.str(), second.str());
  };
  // Twelve characters stay on one line. Eighteen are halved into 9 and 9, and seventeen become 9
  // and 8.
  EXPECT_EQ(lines("私立澄清高級工商職業學校"), Lines("私立澄清高級工商職業學校", ""));
  // Seventeen characters: the first line takes the middle one.
  EXPECT_EQ(lines("財團法人私立澄清高級工商職業學校附設"), Lines("財團法人私立澄清高", "級工商職業學校附設"));
  EXPECT_EQ(lines("財團法人私立澄清高級工商職業學校附"), Lines("財團法人私立澄清高", "級工商職業學校附"));
  office.settings.set(s_ttlp1, Text("第一行"));
  // A filled s_ttlp1 takes the place of the school's name.
  EXPECT_EQ(lines("不用"), Lines("第一行", ""));
}

}  // namespace
}  // namespace ostrel::testing
