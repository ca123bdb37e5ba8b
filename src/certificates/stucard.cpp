/*
 * Turns a choice of students into rows for cards and labels and prints them through a layout.
 * registry_choice reads the student records, and card_rows makes them into cards, either one a
 * record or, through cards_by_class, one a class member. It then looks up personal data and
 * department names in one query each and writes the rows. The cards point into the vector of
 * chosen records, so that vector must stay alive and unchanged until the rows are written.
 */
#include "certificates/stucard.h"

#include "certificates/cohort.h"
#include "certificates/printing.h"
#include "framework/utility/numerals.h"
#include "framework/utility/runs.h"
#include "school/queries.h"

namespace ostrel::certificates {
namespace {

WorkFields make_fields() {
  WorkFields fields;
  fields.text("dp_name", 12).text("st_no", 8).text("p_name", 10).text("p_sex", 2);
  // The whole year of a birth from 100 on.
  fields.text("t_yy", 3).text("t_mm", 2).text("t_dd", 2).text("p_pname", 10);
  // write_years builds these names from a running number, so it must stay within the three slots
  // declared here.
  for (const std::string& name : numbered("st_yr", 1, 3)) fields.text(name, 10);
  for (const std::string& name : numbered("t_grade", 1, 3)) fields.text(name, 2);
  return fields.text("p_id", 10).text("cl_exp", 10);
}

struct Card {
  const Studata* registry;
  Text department;
  Text class_type;
};

/// The registry records that the boxes choose, by number.
std::vector<Studata> registry_choice(Store& store, const CardChoice& choice) {
  // The tests run from narrow to wide: a first number alone picks that number, both numbers pick a
  // range, and the mark counts when no first number is given. With none of them the whole registry
  // comes back, which cards_by_class uses by passing an empty choice.
  Query<Studata> records = store.from<Studata>();
  if (!choice.first_number.blank() && choice.last_number.blank()) {
    records = records.where(&Studata::st_no, choice.first_number);
  } else if (!choice.first_number.blank()) {
    records = records.where(&Studata::st_no, at_least(choice.first_number))
                  .where(&Studata::st_no, at_most(choice.last_number));
  } else if (!choice.mark.blank()) {
    records = records.where(&Studata::st_mark, choice.mark);
  }
  // record_of searches by halves, so it depends on this order.
  return records.order_by(Studata::by_number()).all();
}

// The pointer leads into records and is valid as long as that vector is; null means the number is
// not there.
const Studata* record_of(const std::vector<Studata>& records, const Text& number) {
  const auto found = std::ranges::lower_bound(records, number, {}, &Studata::st_no);
  return found != records.end() && found->st_no == number ? &*found : nullptr;
}

// Walks the marked classes by class code and pairs their members with the chosen records. Nothing
// drops duplicates: a student who is a member of two marked classes gets two cards.
std::vector<Card> cards_by_class(Office& office, const CardChoice& choice,
                                 const std::vector<Studata>& chosen) {
  // Whether a number is missing from the registry or only from the boxes' choice.
  const std::vector<Studata> everyone = choice.first_number.blank() && choice.mark.blank()
                                            ? std::vector<Studata>{}
                                            : registry_choice(office.store, {});
  std::vector<Class> classes = marked_classes(office.store, office.term).all();
  std::ranges::stable_sort(classes, {}, &Class::cl_no);
  std::vector<Card> cards;
  Warnings missing;
  for (const Class& home : found(classes, "本學期有班級記號的班級")) {
    for (const Scou& member : members_of(office.store, home.cl_no).all()) {
      if (const Studata* registry = record_of(chosen, member.sc_stno)) {
        // The department comes from bytes 3 to 5 of the class code here, while card_rows takes it
        // from the student's own record when it goes by number.
        cards.push_back({registry, home.cl_no.mid(3, 3), home.cl_exp});
      } else if (everyone.empty() || !record_of(everyone, member.sc_stno)) {
        // With empty boxes chosen is already the whole registry and everyone stays empty, so a
        // member not found there is missing. With a choice made, a member found in everyone was
        // merely not chosen and passes without a word.
        missing.add(
            fmt::format("學籍資料檔中查無學號({})，此筆紀錄暫不列印", padded(member, &Scou::sc_stno)));
      }
    }
  }
  missing.tell(office.clerk, "", Icon::stop);
  return cards;
}

// Fills the slots from the first one on. With an entry year of 95 and grade 2, the loop writes 96
// with grade 2 in slot 1 and 97 with grade 3 in slot 2; slot 3 is not set. Grade 4 writes no slot
// unless all grades are asked for, which starts the loop at 1 and gives 95, 96 and 97.
void write_years(WorkRow& row, const Studata& student, const CardChoice& choice, int current_year) {
  const int entry = year_from_digits(student.st_year.view(), current_year).value_or(0);
  // A blank grade counts as the first, so that three slots hold every year.
  const int grade = std::clamp(student.st_grade.number().to_int(), 1, 4);
  // This choice touches the years alone; the grades are put through NTCONVERT1 in every format.
  const bool numerals = choice.format == CardFormat::standard || choice.format == CardFormat::other;
  int slot = 0;
  for (int each = choice.all_grades ? 1 : grade; each <= 3; ++each) {
    const int year = entry + each - 1;
    row.set(fmt::format("st_yr{}", ++slot), Text(numerals ? NTCONVERT1(year) : std::to_string(year)));
    row.set(fmt::format("t_grade{}", slot), Text(NTCONVERT1(each)));
  }
}

}  // namespace

std::string card_layout(CardFormat format) {
  // The names stand in the order of CardFormat, which counts from 1: laser is 4 and takes index 3,
  // stucard4. A new format needs its name at the matching place and a larger array.
  static const std::array<const char*, 6> names{"stucard1", "stucard2",        "stucard5",
                                                "stucard4", "stucard_bcode60", "stucard_bcode95"};
  return names[static_cast<int>(format) - 1];
}

std::pair<Text, Text> title_lines(const Settings& settings) {
  if (settings.has(s_ttlp1)) return {settings.get(s_ttlp1), settings.get(s_ttlp2)};
  const Text name = settings.get(setting::s_ttl).trimmed();
  // Widths count bytes, two to a Chinese character, so 32 is 16 characters. A name of 17 is 34
  // wide: left(17) falls inside the ninth character and gives 16, so left(18) is taken, and the
  // second line starts at byte 19 with the other eight.
  const int width = name.width();
  if (width <= 32) return {name, Text()};
  Text first = name.left((width + 1) / 2);
  // A cut inside a character leaves it out of the first half; the first takes it whole.
  if (first.width() < (width + 1) / 2) first = name.left((width + 1) / 2 + 1);
  return {first, name.mid(first.width() + 1, width)};
}

const WorkFields& card_fields() {
  static const WorkFields fields = make_fields();
  return fields;
}

std::vector<WorkRow> card_rows(Office& office, const CardChoice& choice) {
  const std::vector<Studata> chosen = registry_choice(office.store, choice);
  std::vector<Card> cards;
  if (choice.marked_classes) {
    cards = cards_by_class(office, choice, chosen);
  } else {
    std::vector<ClassCode> codes;
    for (const Studata& student : chosen) codes.push_back(student.class_in(office.term));
    // Class types are fetched for the students' classes of this term in one query. A student whose
    // class is not found still gets a card, with a blank type.
    std::map<ClassCode, Text> types;
    for (const Class& home : office.store.from<Class>().where(&Class::cl_no, one_of(codes)).all())
      types.emplace(home.cl_no, home.cl_exp);
    for (const Studata& student : chosen) {
      const auto type = types.find(student.class_in(office.term));
      cards.push_back({&student, student.st_dept, type == types.end() ? Text() : type->second});
    }
  }
  std::map<Text, Perdata> people;
  for (Perdata& person :
       office.store.from<Perdata>()
           .where(&Perdata::p_no, one_of(cards, [](const Card& card) { return card.registry->st_no; }))
           .all())
    people.emplace(person.p_no, std::move(person));
  std::map<Text, Text> departments;
  for (const Deptno& department : office.store.from<Deptno>().all())
    departments.emplace(department.dp_no, department.dp_name);
  std::vector<WorkRow> rows;
  for (const Card& card : cards) {
    const Studata& student = *card.registry;
    const auto found = people.find(student.st_no);
    // Skipped without a warning. The row is added after this test, so no empty card is left
    // behind.
    if (found == people.end()) continue;
    const Perdata* personal = &found->second;
    WorkRow& row = rows.emplace_back(card_fields());
    const auto department = departments.find(card.department);
    row.set("dp_name", department == departments.end() ? Text("??????") : department->second);
    row.set("st_no", student.st_no);
    row.set("p_name", personal->p_name);
    row.set("p_sex", sex_word(personal->p_sex));
    // Without a birth date the three fields stay unset. Otherwise the year goes in as it is and
    // month and day get two digits: 5 March 2006 gives 95, 03 and 05.
    if (!personal->p_birth.blank()) {
      row.set("t_yy", Text(std::to_string(personal->p_birth.roc_year())));
      row.set("t_mm", Text(fmt::format("{:02}", personal->p_birth.month())));
      row.set("t_dd", Text(fmt::format("{:02}", personal->p_birth.day())));
    }
    row.set("p_pname", personal->p_pname);
    write_years(row, student, choice, office.term.year);
    row.set("p_id", personal->p_id);
    row.set("cl_exp", card.class_type);
  }
  return rows;
}

Printout card_printout(Office& office, const CardChoice& choice,
                       const std::optional<std::pair<Text, Text>>& titles) {
  Layout layout = find_layout(office.app_root, card_layout(choice.format));
  Printout printout = printout_of(std::move(layout), card_rows(office, choice), print_row);
  // Both titles are set even when none are given, so the layout finds blank text in their place.
  // The caller gets the lines from title_lines if it wants them.
  printout.set("t_ttl", titles ? titles->first : Text()).set("t_ttlL", titles ? titles->second : Text());
  return printout;
}

void print_cards(Office& office, const CardChoice& choice,
                 const std::optional<std::pair<Text, Text>>& titles) {
  office.settings.reload();
  office.clerk.print(card_printout(office, choice, titles), PrintTo::preview);
}

}  // namespace ostrel::certificates
