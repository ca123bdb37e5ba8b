/*
 * Fills class lists and an entry-year list by joining term memberships, personal data and registry
 * records on the student number. `TermMembers` reads the memberships first, then the other two for
 * just those students, and answers lookups from memory while a sheet is written. Both class lists
 * run through `class_sheets`, where a flag switches to the junior high form. `entry_year_list`
 * starts from the registry instead and builds its own maps, but shares the row writers, so both
 * templates depend on the same column layout.
 */
#include "statistics/registry_lists.h"

#include "framework/utility/documents.h"
#include "framework/utility/list_sheet.h"
#include "framework/utility/wording.h"
#include "school/queries.h"

namespace ostrel::statistics {
namespace {

// Students start at row 3, below the title set in row 1; column 21 takes the note on those who
// have left and ends the merged total line.
constexpr int first_row = 3, last_column = 21;

/// In the order of their numbers, as the store gives them; the first of a number is the one that counts.
template <class Row>
std::vector<Row> by_number(std::vector<Row> rows, Text Row::*number) {
  // `find` does a binary search with the comparison of `Text`, which the store's ordering need not
  // match, so the order is checked here. A stable sort keeps rows of one number in the sequence
  // they came in, so the first stays first.
  if (!std::ranges::is_sorted(rows, {}, number)) std::ranges::stable_sort(rows, {}, number);
  return rows;
}

template <class Row>
const Row* find(const std::vector<Row>& rows, Text Row::*number, const Text& student) {
  // With numbers 101 and 103, a search for 102 stops at 103, so the number found must still be
  // compared. The pointer goes into `rows` and is null for no match.
  const auto found = std::ranges::lower_bound(rows, student, {}, number);
  return found != rows.end() && (*found).*number == student ? &*found : nullptr;
}

std::string sex_word(int sex) {
  return sex == sex_code::male ? "男" : sex == sex_code::female ? "女" : "?\?";
}

/// The junior high as stored, and with the class there when the list is of junior highs.
Text junior_high(const Studata& registry, bool with_class) {
  return with_class ? Text(padded(registry, &Studata::st_kbsch) + registry.st_kclass.trimmed().str())
                    : registry.st_kbsch;
}

/// Columns 5 and 7 to 16: what the personal data say of the student.
void write_person(Sheet& sheet, int row, const Text& number, const Perdata* person) {
  sheet.set(row, 7, person ? person->p_name : Text("?\?--?\?"));
  if (!person) return;
  sheet.set(row, 5, number);
  sheet.set_row(row, 8, {person->p_id, Text(sex_word(person->p_sex))});
  sheet.set_row(row, 11,
                {Text(person->p_birth.text()), person->p_pname, person->p_rela, person->p_task, person->p_add,
                 person->p_tel});
}

void write_registry_tail(Sheet& sheet, int row, const Studata& registry, bool junior_highs) {
  sheet.set_row(
      row, 17,
      {junior_high(registry, junior_highs), registry.st_code, registry.st_entno1, registry.st_kbyear});
}

void write_member(Sheet& sheet, int row, const Scou& member, const Perdata* person, const Studata* registry,
                  bool junior_highs) {
  // Without a registry record columns 1 to 4 and 17 to 20 stay unwritten, but the seat and the
  // personal data are still entered.
  if (registry) {
    sheet.set_row(row, 1, {registry->st_year, registry->st_dept, registry->st_grade, registry->st_class});
    write_registry_tail(sheet, row, *registry, junior_highs);
  }
  sheet.set(row, 6, member.sc_clno);
  write_person(sheet, row, member.sc_stno, person);
  if (member.has_left()) sheet.set(row, 21, "退學");
}

void join_total_line(Sheet& sheet, int row) {
  sheet.merge({row, 1, row, last_column});
  sheet.restyle({row, 1, row, last_column}, [](CellStyle& style) {
    style.across = CellStyle::Across::left;
    style.shrinks = false;
  });
}

Workbook class_sheets(Office& office, const std::vector<Class>& classes, bool junior_highs) {
  const TermMembers members(
      office.store, office.term, classes,
      {.person = {&Perdata::p_name, &Perdata::p_id, &Perdata::p_sex, &Perdata::p_birth, &Perdata::p_pname,
                  &Perdata::p_rela, &Perdata::p_task, &Perdata::p_add, &Perdata::p_tel},
       .registry = {&Studata::st_year, &Studata::st_dept, &Studata::st_grade, &Studata::st_class,
                    &Studata::st_kbsch, &Studata::st_kclass, &Studata::st_code, &Studata::st_entno1,
                    &Studata::st_kbyear}});
  Workbook book = from_template(office, "studata");
  for (const Class& each : classes) {
    Sheet& sheet = book.next_sheet(each.cl_name);
    sheet.set(1, 1,
              junior_highs ? yrul_title(office.term, "學生基本資料(國中)一覽表")
                           : fmt::format("{}    班級：<{}>  - 導師：{}  師",
                                         yrul_title(office.term, "學生基本資料一覽表"),
                                         padded(each, &Class::cl_name), each.cl_sir.trimmed()));
    int row = first_row, boys = 0, girls = 0;
    for (const Scou& member : members.of(each.cl_no)) {
      const Perdata* person = members.person(member.sc_stno);
      write_member(sheet, row++, member, person, members.registry(member.sc_stno), junior_highs);
      // Those who left or have no personal data keep their row but are not counted. The total is
      // boys plus girls, so a sex of neither code is missing from it too: of 30 rows with 2
      // withdrawn and 1 other without personal data, at most 27 are counted.
      if (!person || member.has_left()) continue;
      boys += person->p_sex == sex_code::male;
      girls += person->p_sex == sex_code::female;
    }
    sheet.set(row, 1,
              fmt::format("合計人數：{:>2} 男：{:>2} 女：{:>2}    "
                          "以上學籍資料需呈報教育部，請同學們仔細校對後在備註欄簽名確認無誤。",
                          boys + girls, boys, girls));
    join_total_line(sheet, row);
    // `row` now stands on the total line: 40 members fill rows 3 to 42, the total is in 43, and 43
    // - 3 passes 40.
    fit_class_to_page(sheet, row - first_row);
  }
  return book;
}

}  // namespace

// The memberships are read in the initialiser because the rest depends on them. `members_` must
// not change afterwards, since the spans in `by_class_` point into it.
TermMembers::TermMembers(Store& store, Term term, const std::vector<Class>& classes, const Fields& fields)
    : members_(memberships(store, term.semester)
                   .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                   .order_by(Scou::by_seat())
                   .only({&Scou::sc_no, &Scou::sc_stno, &Scou::sc_clno, &Scou::sc_quit})
                   .all()) {
  // Cuts the rows into one span per class. The rows of a class must lie together, which is left to
  // the seat order: `emplace` would ignore a second run of the same class.
  for (auto start = members_.begin(); start != members_.end();) {
    const auto end =
        std::find_if(start, members_.end(), [&](const Scou& each) { return each.sc_no != start->sc_no; });
    by_class_.emplace(start->sc_no, std::span<const Scou>(start, end));
    start = end;
  }
  const Match students = one_of(members_, &Scou::sc_stno);
  Query<Perdata> people = store.where(&Perdata::p_no, students).order_by(Perdata::by_number());
  Query<Studata> registry = store.where(&Studata::st_no, students).order_by(Studata::by_number());
  // An empty field list means the whole row, so a query is narrowed only when fields were named.
  if (!fields.person.empty()) people = people.only(fields.person);
  if (!fields.registry.empty()) registry = registry.only(fields.registry);
  people_ = by_number(people.all(), &Perdata::p_no);
  registry_ = by_number(registry.all(), &Studata::st_no);
}

std::span<const Scou> TermMembers::of(const ClassCode& code) const {
  const auto found = by_class_.find(code);
  return found == by_class_.end() ? std::span<const Scou>() : found->second;
}

const Perdata* TermMembers::person(const Text& student) const {
  return find(people_, &Perdata::p_no, student);
}

const Studata* TermMembers::registry(const Text& student) const {
  return find(registry_, &Studata::st_no, student);
}

Workbook registry_list_sheets(Office& office, const std::vector<Class>& classes) {
  return class_sheets(office, classes, false);
}

Workbook junior_high_class_sheets(Office& office, const std::vector<Class>& classes) {
  return class_sheets(office, classes, true);
}

Workbook entry_year_list(Office& office, int year, const std::vector<Class>& listed) {
  const std::vector<Studata> students =
      office.store.where(&Studata::st_year, Text(year_digits(year))).order_by(Studata::by_number()).all();
  std::map<Text, Text> class_names;
  for (const Class& each : listed) class_names.emplace(each.cl_no, each.cl_name);
  // Keyed by class and student together, since a student may have memberships in more than one
  // class and only the one in the registry's class for the term is wanted.
  std::map<std::pair<Text, Text>, Scou> roster;
  for (Scou& member : memberships(office.store, office.term)
                          .where(&Scou::sc_stno, one_of(students, &Studata::st_no))
                          .order_by(Scou::by_number())
                          .all())
    roster.try_emplace({member.sc_no, member.sc_stno}, std::move(member));
  std::map<Text, Perdata> people;
  for (Perdata& person : office.store.where(&Perdata::p_no, one_of(students, &Studata::st_no))
                             .order_by(Perdata::by_number())
                             .all())
    people.try_emplace(person.p_no, std::move(person));

  Workbook book = from_template(office, "kbschlst");
  Sheet& sheet = book.next_sheet("入學前國中資料");
  sheet.set(1, 1, fmt::format("{}學年度入學學生基本資料(國中)一覽表", year));
  int row = first_row, boys = 0, girls = 0;
  for (const Studata& student : students) {
    // The class comes from the registry, not from the membership. `listed` supplies names only, so
    // students of other classes still get a row.
    const Text code = student.class_in(office.term);
    const auto name = class_names.find(code);
    const auto member = roster.find({code, student.st_no});
    const auto person = people.find(student.st_no);
    const Perdata* found = person == people.end() ? nullptr : &person->second;
    sheet.set_row(row, 1, {student.st_year, name == class_names.end() ? Text("?\?") : name->second});
    write_person(sheet, row, student.st_no, found);
    write_registry_tail(sheet, row, student, true);
    // No membership in that class puts the mark in column 21 and leaves the student out of the
    // totals. A member who has left keeps the seat number but is not counted either.
    if (member == roster.end()) {
      sheet.set(row, 21, "已退學");
    } else {
      sheet.set(row, 6, member->second.sc_clno);
      if (found && !member->second.has_left()) {
        boys += found->p_sex == sex_code::male;
        girls += found->p_sex == sex_code::female;
      }
    }
    ++row;
  }
  sheet.set(row, 1, fmt::format("合計人數：{:>4} 男：{:>4} 女：{:>4}", boys + girls, boys, girls));
  join_total_line(sheet, row);
  return book;
}

}  // namespace ostrel::statistics
