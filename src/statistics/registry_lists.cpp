#include "statistics/registry_lists.h"

#include "framework/utility/documents.h"
#include "framework/utility/wording.h"
#include "school/queries.h"

namespace ostrel::statistics {
namespace {

constexpr int first_row = 3, last_column = 21;

template <class Row>
std::map<Text, Row> first_of_each(std::vector<Row> rows, Text Row::*number) {
  std::map<Text, Row> first;
  for (Row& row : rows) first.try_emplace(row.*number, std::move(row));
  return first;
}

template <class Row>
const Row* find(const std::map<Text, Row>& rows, const Text& student) {
  const auto found = rows.find(student);
  return found == rows.end() ? nullptr : &found->second;
}

std::string sex_word(int sex) {
  return sex == sex_code::male ? "男" : sex == sex_code::female ? "女" : "?\?";
}

void write_member(Sheet& sheet, int row, const Scou& member, const Perdata* person, const Studata* registry) {
  if (registry) {
    sheet.set_row(row, 1, {registry->st_year, registry->st_dept, registry->st_grade, registry->st_class});
    sheet.set_row(row, 17, {registry->st_kbsch, registry->st_code, registry->st_entno1, registry->st_kbyear});
  }
  sheet.set(row, 6, member.sc_clno);
  sheet.set(row, 7, person ? person->p_name : Text("?\?--?\?"));
  if (person) {
    sheet.set(row, 5, member.sc_stno);
    sheet.set_row(row, 8, {person->p_id, Text(sex_word(person->p_sex))});
    sheet.set_row(row, 11,
                  {Text(person->p_birth.text()), person->p_pname, person->p_rela, person->p_task,
                   person->p_add, person->p_tel});
  }
  if (member.has_left()) sheet.set(row, 21, "退學");
}

}  // namespace

TermMembers::TermMembers(Store& store, Term term, const std::vector<Class>& classes)
    : members_(memberships(store, term.semester)
                   .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                   .order_by(Scou::by_seat())
                   .all()) {
  for (auto start = members_.begin(); start != members_.end();) {
    const auto end =
        std::find_if(start, members_.end(), [&](const Scou& each) { return each.sc_no != start->sc_no; });
    by_class_.emplace(start->sc_no, std::span<const Scou>(start, end));
    start = end;
  }
  const Match students = one_of(members_, &Scou::sc_stno);
  people_ = first_of_each(store.where(&Perdata::p_no, students).order_by(Perdata::by_number()).all(),
                          &Perdata::p_no);
  registry_ = first_of_each(store.where(&Studata::st_no, students).order_by(Studata::by_number()).all(),
                            &Studata::st_no);
}

std::span<const Scou> TermMembers::of(const ClassCode& code) const {
  const auto found = by_class_.find(code);
  return found == by_class_.end() ? std::span<const Scou>() : found->second;
}

const Perdata* TermMembers::person(const Text& student) const {
  return find(people_, student);
}

const Studata* TermMembers::registry(const Text& student) const {
  return find(registry_, student);
}

Workbook registry_list_sheets(Office& office, const std::vector<Class>& classes) {
  const TermMembers members(office.store, office.term, classes);
  Workbook book = from_template(office, "studata");
  for (const Class& each : classes) {
    Sheet& sheet = book.next_sheet(each.cl_name);
    sheet.set(1, 1,
              fmt::format("{}    班級：<{}>  - 導師：{}  師", yrul_title(office.term, "學生基本資料一覽表"),
                          each.cl_name, each.cl_sir.trimmed()));
    int row = first_row, boys = 0, girls = 0;
    for (const Scou& member : members.of(each.cl_no)) {
      const Perdata* person = members.person(member.sc_stno);
      write_member(sheet, row++, member, person, members.registry(member.sc_stno));
      if (!person || member.has_left()) continue;
      boys += person->p_sex == sex_code::male;
      girls += person->p_sex == sex_code::female;
    }
    sheet.set(row, 1,
              fmt::format("合計人數：{:>2} 男：{:>2} 女：{:>2}    "
                          "以上學籍資料需呈報教育部，請同學們仔細校對後在備註欄簽名確認無誤。",
                          boys + girls, boys, girls));
    sheet.merge({row, 1, row, last_column});
    sheet.restyle({row, 1, row, last_column}, [](CellStyle& style) {
      style.across = CellStyle::Across::left;
      style.shrinks = false;
    });
  }
  return book;
}

}  // namespace ostrel::statistics
