/*
 * Gathers the marked classes of a school year by department, and loads their members with the
 * records that statistics need. `marked_departments` gives the departments from which a
 * `YearRoster` is built; the roster then answers questions on a student from its maps, without
 * further queries. `person_of` and `has_sex` test a member and note in the warnings whoever cannot
 * be counted.
 */
#include "statistics/class_walk.h"

namespace ostrel::statistics {
namespace {

template <class Row>
std::map<Text, Row> first_of_each(std::vector<Row> rows, Text Row::*number) {
  std::map<Text, Row> first;
  // The first row of a number stays, so the order of the query settles duplicates.
  for (Row& row : rows) first.try_emplace(row.*number, std::move(row));
  return first;
}

}  // namespace

std::vector<MarkedDepartment> marked_departments(Store& store, int year, const Text& mark) {
  std::vector<MarkedDepartment> departments;
  std::string last_class;
  for (const Class& row : store.where(&Class::cl_no, starts_with(year_digits(year)))
                              .where(&Class::cl_mark1, mark.trimmed())
                              .order_by(Class::by_code())
                              .all()) {
    // Seven characters leave out the semester: "99303121" and "99303122" both give "9930312", and
    // the first is kept. Comparing with the last code alone is enough because the rows come in
    // code order.
    const std::string code = row.cl_no.left(7).str();
    if (code == last_class) continue;
    last_class = code;
    if (departments.empty() || departments.back().department != row.cl_no.department())
      departments.push_back({row.cl_no.department(), {}});
    departments.back().classes.push_back(row);
  }
  return departments;
}

YearRoster::YearRoster(Store& store, int year, Semester semester,
                       const std::vector<MarkedDepartment>& departments)
    : year_(year) {
  std::set<Text> wanted;
  for (const MarkedDepartment& each : departments) wanted.insert(each.department);
  for (Scou& member : memberships(store, semester)
                          .where(&Scou::sc_no, starts_with(year_digits(year)))
                          .order_by(Scou::by_seat())
                          .all())
    if (wanted.contains(member.sc_no.department())) members_.push_back(std::move(member));
  // The spans point into `members_`, so they are made only after its last `push_back`, which could
  // move the rows. Each run needs the members of a department to stand together.
  for (auto start = members_.begin(); start != members_.end();) {
    const Text department = start->sc_no.department();
    const auto end = std::find_if(
        start, members_.end(), [&](const Scou& member) { return member.sc_no.department() != department; });
    by_department_.emplace(department, std::span<const Scou>(start, end));
    start = end;
  }

  const Match students = one_of(members_, &Scou::sc_stno);
  people_ = first_of_each(store.where(&Perdata::p_no, students).order_by(Perdata::by_number()).all(),
                          &Perdata::p_no);
  registry_ = first_of_each(store.where(&Studata::st_no, students).order_by(Studata::by_number()).all(),
                            &Studata::st_no);
  // Appending keeps the order of the query within each student, on which `first_change` relies.
  for (Stue& change : store.where(&Stue::c_non, students).order_by(Stue::by_number()).all())
    changes_[change.c_non].push_back(std::move(change));
}

std::span<const Scou> YearRoster::of(const Text& department) const {
  const auto found = by_department_.find(department);
  return found == by_department_.end() ? std::span<const Scou>() : found->second;
}

const Stue* YearRoster::first_change(const Text& student) const {
  const std::span<const Stue> all = changes(student);
  return all.empty() ? nullptr : &all.front();
}

std::span<const Stue> YearRoster::changes(const Text& student) const {
  const auto found = changes_.find(student);
  return found == changes_.end() ? std::span<const Stue>() : found->second;
}

// For year 99, a withdrawn member whose first change is dated 30 September 99 is out, and one of 1
// October still counts. So does a withdrawn member without a change record.
bool YearRoster::enrolled(const Scou& member) const {
  if (!member.has_left()) return true;
  const Stue* first = first_change(member.sc_stno);
  return !first || first->c_edate > Date::roc(year_, 9, 30);
}

std::optional<Counted> person_of(const YearRoster& roster, const Scou& member, Warnings& missing) {
  const Perdata* person = roster.person(member.sc_stno);
  const Studata* registry = roster.registry(member.sc_stno);
  // Both records are needed. When both are absent, only the personal data is named in the warning.
  if (person && registry) return Counted{person, registry};
  missing.add(fmt::format("{} {} {}", padded(member, &Scou::sc_no), padded(member, &Scou::sc_stno),
                          person ? "沒有學籍資料" : "沒有基本資料"));
  return std::nullopt;
}

bool has_sex(const Scou& member, const Perdata& person, Warnings& missing) {
  if (person.p_sex == sex_code::male || person.p_sex == sex_code::female) return true;
  missing.add(fmt::format("{} {}無性別!", padded(member, &Scou::sc_stno), padded(person, &Perdata::p_name)));
  return false;
}

}  // namespace ostrel::statistics
