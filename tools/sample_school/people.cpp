/*
 * Invents people from small tables of syllables, streets and occupations, with all chance taken
 * from the caller's dice. Each throw moves the dice on, so adding, dropping or reordering one
 * changes everything invented after it from the same dice. The syllable tables also supply the
 * character readings, which keeps the readings in step with the names.
 */
#include "sample_school/people.h"

#include "sample_school/code_tables.h"

namespace ostrel::sample {
namespace {

struct Syllable {
  const char* character;
  const char* phonetic;
  const char* roman;
};

// clang-format off
// 許, 功 and 蓋 end in a backslash in Big5, which is worth having in every file made from the sample.
constexpr Syllable surnames[] = {
    {"陳", "ㄔㄣˊ", "CHEN"}, {"林", "ㄌㄧㄣˊ", "LIN"}, {"黃", "ㄏㄨㄤˊ", "HUANG"}, {"張", "ㄓㄤ", "CHANG"},
    {"李", "ㄌㄧˇ", "LI"}, {"王", "ㄨㄤˊ", "WANG"}, {"吳", "ㄨˊ", "WU"}, {"劉", "ㄌㄧㄡˊ", "LIU"},
    {"蔡", "ㄘㄞˋ", "TSAI"}, {"楊", "ㄧㄤˊ", "YANG"}, {"許", "ㄒㄩˇ", "HSU"}, {"鄭", "ㄓㄥˋ", "CHENG"},
    {"謝", "ㄒㄧㄝˋ", "HSIEH"}, {"洪", "ㄏㄨㄥˊ", "HUNG"}, {"郭", "ㄍㄨㄛ", "KUO"}, {"邱", "ㄑㄧㄡ", "CHIU"},
    {"廖", "ㄌㄧㄠˋ", "LIAO"}, {"賴", "ㄌㄞˋ", "LAI"}, {"周", "ㄓㄡ", "CHOU"}, {"蓋", "ㄍㄜˇ", "KO"}};
constexpr Syllable for_boys[] = {
    {"志", "ㄓˋ", "CHIH"}, {"偉", "ㄨㄟˇ", "WEI"}, {"俊", "ㄐㄩㄣˋ", "CHUN"}, {"宏", "ㄏㄨㄥˊ", "HUNG"},
    {"冠", "ㄍㄨㄢˋ", "KUAN"}, {"宇", "ㄩˇ", "YU"}, {"承", "ㄔㄥˊ", "CHENG"}, {"翰", "ㄏㄢˋ", "HAN"},
    {"柏", "ㄅㄛˊ", "PO"}, {"彥", "ㄧㄢˋ", "YEN"}, {"廷", "ㄊㄧㄥˊ", "TING"}, {"家", "ㄐㄧㄚ", "CHIA"},
    {"豪", "ㄏㄠˊ", "HAO"}, {"哲", "ㄓㄜˊ", "CHE"}, {"睿", "ㄖㄨㄟˋ", "JUI"}, {"功", "ㄍㄨㄥ", "KUNG"}};
constexpr Syllable for_girls[] = {
    {"雅", "ㄧㄚˇ", "YA"}, {"婷", "ㄊㄧㄥˊ", "TING"}, {"怡", "ㄧˊ", "YI"}, {"君", "ㄐㄩㄣ", "CHUN"},
    {"欣", "ㄒㄧㄣ", "HSIN"}, {"佳", "ㄐㄧㄚ", "CHIA"}, {"詩", "ㄕ", "SHIH"}, {"涵", "ㄏㄢˊ", "HAN"},
    {"思", "ㄙ", "SSU"}, {"妤", "ㄩˊ", "YU"}, {"品", "ㄆㄧㄣˇ", "PIN"}, {"萱", "ㄒㄩㄢ", "HSUAN"},
    {"慧", "ㄏㄨㄟˋ", "HUI"}, {"芸", "ㄩㄣˊ", "YUN"}, {"晴", "ㄑㄧㄥˊ", "CHING"}, {"玲", "ㄌㄧㄥˊ", "LING"}};
// clang-format on

constexpr const char* streets[] = {"青禾路", "稻香街", "白鷺路二段", "書院街", "望山路一段", "清溪北路"};
constexpr const char* occupations[] = {"農", "工", "工", "商", "商", "公", "教", "自由"};
// Repeated entries are weights: O comes up twice in five throws, AB once.
constexpr const char* blood_types[] = {"O", "O", "A", "B", "AB"};

struct Name {
  Text chinese;
  Text roman;
};

// The dice return references into the table, so equal addresses mean that the same syllable was
// thrown twice. The given name then keeps a single character instead of doubling it. Otherwise the
// roman syllables are joined by a hyphen, as in "KO,CHIH-YU".
Name invent_name(Dice& dice, const Syllable& surname, bool girl) {
  const auto& choices = girl ? for_girls : for_boys;
  const Syllable& first = dice.pick(choices);
  const Syllable& second = dice.pick(choices);
  Name name{Text(surname.character) + first.character, fmt::format("{},{}", surname.roman, first.roman)};
  if (&first == &second) return name;
  return {name.chinese + second.character, name.roman + "-" + second.roman};
}

// The eight digits weigh 8 down to 1, and the check digit brings the sum to a multiple of 10. Sex
// 1 with seven zeros gives 10 + 8 = 18, so the check digit is 2: B100000002. The outer remainder
// turns a 10 into 0 when the sum already ends in 0.
Text invent_id_number(Dice& dice, int sex) {
  const std::string digits = fmt::format("{}{:07}", sex, dice.between(0, 9'999'999));
  int sum = 10;  // what the letter B counts
  for (int place = 0; place < 8; ++place) sum += (8 - place) * (digits[place] - '0');
  return fmt::format("B{}{}", digits, (10 - sum % 10) % 10);
}

// Year 99 gives September 99 to August 100. Days stop at 28 so that the date exists in every
// month.
Date invent_birthday(Dice& dice, int year) {
  const int month = dice.between(1, 12);
  return Date::roc(month >= 9 ? year : year + 1, month, dice.between(1, 28));
}

void give_home(Dice& dice, Perdata& person) {
  const Zip& area = dice.pick(postal_areas());
  const char* street = dice.pick(streets);
  person.p_add = person.p_padd = fmt::format("{}{}{}號", area.zip_name, street, dice.between(1, 320));
  person.zip1 = person.zip2 = area.zip_no;
  person.p_bplace = area.zip_name.left(6);
  person.p_tel = person.p_ptel = fmt::format("04-00{:06}", dice.between(0, 999'999));
}

}  // namespace

Perdata invent_person(Dice& dice, int birth_year) {
  Perdata person{.p_sex = dice.between(sex_code::male, sex_code::female)};
  const Syllable& surname = dice.pick(surnames);
  // Needs the sex set above, which decides the syllable table.
  const Name name = invent_name(dice, surname, person.is_girl());
  person.p_name = name.chinese;
  person.p_ename = name.roman;
  person.p_id = invent_id_number(dice, person.p_sex);
  person.p_birth = invent_birthday(dice, birth_year);
  person.p_blood = dice.pick(blood_types);
  give_home(dice, person);

  const bool mother = dice.one_in(4);
  // A father shares the child's surname; a mother gets one thrown for her, which may happen to be
  // the same.
  const Syllable& parent_surname = mother ? dice.pick(surnames) : surname;
  person.p_pname = invent_name(dice, parent_surname, mother).chinese;
  person.p_rela = Text(mother ? "母" : "父") + (person.is_girl() ? "女" : "子");
  person.p_task = dice.pick(occupations);
  return person;
}

std::vector<Cncvt> name_readings() {
  std::vector<Cncvt> readings;
  for (const auto list : std::initializer_list<std::span<const Syllable>>{surnames, for_boys, for_girls}) {
    for (const auto& [character, phonetic, roman] : list) {
      std::string small = roman;
      // Right only for the letters A to Z, which is all that the roman spellings in the tables
      // contain; a hyphen or a space would be turned into another character.
      for (char& letter : small) letter += 'a' - 'A';
      readings.push_back({.phon = phonetic, .cword = character, .eword = small, .eword1 = roman});
    }
  }
  return readings;
}

}  // namespace ostrel::sample
