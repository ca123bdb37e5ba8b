/*
 * Counts the grade-1 students of a school year by entry method, identity, residence, previous
 * school year and sex. `count_entry_methods` picks the marked classes, loads a roster of their
 * departments and passes each grade-1 member to a `Counter`, which applies the checks of the
 * chosen format and adds to the department's group. Members that need the operator's attention
 * become notices in the tally, and nothing is changed in the store here.
 */
#include "statistics/entry_methods.h"

namespace ostrel::statistics {
namespace {

/// Which members a format takes.
struct EntryChecks {
  bool selected_class_only, latest_change, any_change, asks_for_registry, no_admission_document,
      tells_empty_method;
};

EntryChecks checks_of(EntryFormat format) {
  // The values follow the order of the fields in `EntryChecks`, so a new check belongs at the end
  // or in every line.
  switch (format) {
    case EntryFormat::vocational: return {true, true, true, true, false, true};
    case EntryFormat::general: return {true, true, false, true, false, false};
    case EntryFormat::comprehensive: return {false, false, false, false, true, false};
    case EntryFormat::continuing: return {true, true, false, true, false, false};
  }
  return {};
}

bool came_by_change(const Text& change_code, const Text& entry_digit) {
  // A blank digit matches nothing; otherwise it would match each blank change code.
  return !entry_digit.blank() && change_code.left(1) == entry_digit.left(1);
}

/// By the year, so that "5" and "05" are the same one.
bool is_fresh(const Studata& registry, int year) {
  const Text graduated = registry.st_kbyear.trimmed();
  // Only the last two digits count: "5", "05" and "105" all match year 105. `all_digits` comes
  // first because `std::stoi` throws on text without a leading number.
  return !graduated.blank() && all_digits(graduated) && std::stoi(graduated.str()) % 100 == year % 100;
}

bool is_local(const Perdata* person, const Text& county) {
  // Without personal data the student counts as not local.
  return person && person->p_add.contains(county.trimmed().view());
}

class Counter {
 public:
  Counter(const EntryCount& count, const YearRoster& roster, EntryTally& tally)
      : count_(count), checks_(checks_of(count.format)), roster_(roster), tally_(tally) {}

  // The order of the tests decides who is told about: a member turned away by class or change code
  // causes no notice. `selected` holds class codes of seven characters, without the semester.
  void add(EntryGroup& group, const std::set<Text>& selected, const Scou& member) {
    if (checks_.selected_class_only && !selected.contains(member.sc_no.left(7))) return;
    const Studata* registry = roster_.registry(member.sc_stno);
    // The registry may still be null here, since the test for it comes later so that the change
    // records are looked at first.
    if (checks_.latest_change && registry && came_by_change(registry->st_neano, count_.entry_digit)) return;
    if (checks_.any_change && std::ranges::any_of(roster_.changes(member.sc_stno), [&](const Stue& change) {
          return came_by_change(change.c_eno, count_.entry_digit);
        }))
      return;
    if (!registry) {
      if (checks_.asks_for_registry) tally_.notices.push_back({EntryNotice::Kind::no_registry, member});
      return;
    }
    if (checks_.no_admission_document && !registry->st_indoc.trimmed().blank()) return;
    // The notice does not end the count: `entry_method` turns 0 into 6, and the member is counted
    // there.
    if (checks_.tells_empty_method && registry->st_kcode == 0)
      tally_.notices.push_back({EntryNotice::Kind::no_method, member});

    const Perdata* person = roster_.person(member.sc_stno);
    const int female = person && person->p_sex == sex_code::male ? 0 : 1;
    // Both functions return numbers from 1 within the size of the arrays, so taking 1 away gives a
    // valid index.
    EntryCell& cell =
        group.counts[entry_method(registry->st_kcode) - 1][identity_group(registry->st_entno1) - 1];
    ++cell.students[is_local(person, count_.county) ? 0 : 1][is_fresh(*registry, count_.year) ? 0 : 1]
                   [female];
    ++group.by_sex[female];
  }

 private:
  const EntryCount& count_;
  EntryChecks checks_;
  const YearRoster& roster_;
  EntryTally& tally_;
};

}  // namespace

int identity_group(const Text& identity) {
  // The order matters: a text with both "原" and "障" is group 2.
  if (identity.contains("原") || identity.contains("山")) return 2;
  if (identity.contains("障")) return 3;
  if (identity.contains("其")) return 4;
  return 1;
}

int entry_method(int st_kcode) {
  // 3 stays 3, while 0 and 7 both become 6.
  return st_kcode >= 1 && st_kcode <= entry_methods ? st_kcode : entry_methods;
}

// A negative argument takes both values of its dimension: `of(0, -1, -1)` adds the four local
// counters of the eight.
int EntryCell::of(int place, int school, int sex) const {
  int sum = 0;
  for (int where = 0; where < 2; ++where)
    for (int fresh = 0; fresh < 2; ++fresh)
      for (int female = 0; female < 2; ++female)
        if ((place < 0 || place == where) && (school < 0 || school == fresh) && (sex < 0 || sex == female))
          sum += students[where][fresh][female];
  return sum;
}

int EntryTally::classes() const {
  int all = 0;
  for (const EntryGroup& group : groups) all += group.classes;
  return all;
}

EntryCounts EntryTally::whole_school() const {
  // The braces set every counter to zero before the sums begin.
  EntryCounts all{};
  for (const EntryGroup& group : groups)
    for (int method = 0; method < entry_methods; ++method)
      for (int identity = 0; identity < identity_groups; ++identity)
        for (int place = 0; place < 2; ++place)
          for (int fresh = 0; fresh < 2; ++fresh)
            for (int sex = 0; sex < 2; ++sex)
              all[method][identity].students[place][fresh][sex] +=
                  group.counts[method][identity].students[place][fresh][sex];
  return all;
}

std::vector<MarkedDepartment> entry_departments(Store& store, int year, const Text& mark) {
  std::vector<MarkedDepartment> departments = marked_departments(store, year, mark);
  // The sixth character, counted from one, is the grade: "99303121" is grade 1. Departments left
  // without a class are dropped afterwards, so each one returned has at least one.
  for (MarkedDepartment& department : departments)
    std::erase_if(department.classes, [](const Class& each) { return each.cl_no.at(6) != '1'; });
  std::erase_if(departments, [](const MarkedDepartment& each) { return each.classes.empty(); });
  return departments;
}

Text school_county(const Settings& settings) {
  if (settings.has(S_NCOUNTY)) return settings.get(S_NCOUNTY);
  const Text address = settings.get(setting::s_addc).trimmed();
  // "縣" is tried before "市", so an address with a county and then a city gives the county. The
  // limit is in bytes: at three bytes a character, at most three may stand before the ending,
  // which passes over a "市" further on.
  for (const std::string_view end : {"縣", "市"}) {
    const auto at = address.view().find(end);
    if (at != std::string_view::npos && at <= 9) return address.view().substr(0, at + end.size());
  }
  return {};
}

Query<Class> entry_class_rows(Store& store, int year, const Text& mark) {
  // The three "?" stand for the department and the "1" for the grade; class and semester are left
  // open.
  return store.where(&Class::cl_no, shaped(year_digits(year) + "???1"))
      .where(&Class::cl_mark1, mark.trimmed())
      .order_by(Class::by_code());
}

EntryTally count_entry_methods(Store& store, const EntryCount& count) {
  const std::vector<MarkedDepartment> departments = entry_departments(store, count.year, count.class_mark);
  const YearRoster roster(store, count.year, count.roster, departments);
  EntryTally tally;
  Counter counter(count, roster, tally);
  for (const MarkedDepartment& department : departments) {
    // The reference holds until the next `emplace_back`, which may move the groups, so it is used
    // only within this turn.
    EntryGroup& group = tally.groups.emplace_back(EntryGroup{
        .department = department.department, .classes = static_cast<int>(department.classes.size())});
    std::set<Text> selected;
    for (const Class& each : department.classes) selected.insert(each.cl_no.left(7));
    // The roster has all grades and classes of the department, hence the test of the grade.
    // Members of unmarked classes are passed on too, because the format decides whether they
    // count.
    for (const Scou& member : roster.of(department.department))
      if (member.sc_no.at(6) == '1') counter.add(group, selected, member);
  }
  return tally;
}

}  // namespace ostrel::statistics
