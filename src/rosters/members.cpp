/*
 * Joins the members of chosen classes to their registry and personal records and walks their
 * scores. The constructor reads the memberships first, since their student numbers select the
 * other records, then pairs everything in memory by binary search. The resulting students point
 * into the sorted vectors and into the caller's classes, so the classes must outlive the walk.
 * `each_record` runs the score query that the constructor just prepares.
 */
#include "rosters/members.h"

#include "credits/earned_credits.h"
#include "platform/store/record.h"

namespace ostrel::rosters {
namespace {

// Binary search, so `rows` must be sorted ascending by `field`. The lower bound may land on a
// neighbour: with rows 3 and 5, key 4 finds 5, and the equality test turns that into null.
template <class Row>
const Row* first_with(const std::vector<Row>& rows, Text Row::*field, const Text& key) {
  const auto found = std::ranges::lower_bound(rows, key, {}, field);
  return found != rows.end() && (*found).*field == key ? &*found : nullptr;
}

credits::MemberChoice in_seat_order(credits::MemberChoice choice) {
  // Overrides the caller's order, because the constructor's search by class number relies on this
  // one.
  choice.order = Scou::by_seat();
  return choice;
}

}  // namespace

MemberWalk::MemberWalk(Store& store, Semester semester, std::span<const Class> classes,
                       credits::MemberChoice choice, bool with_scores)
    : members_(credits::chosen_members(store, semester, classes, in_seat_order(std::move(choice)))) {
  const Match numbers = one_of(members_, &Scou::sc_stno);
  registry_ = store.where(&Studata::st_no, numbers)
                  .order_by(Studata::by_number())
                  .only({&Studata::st_dept, &Studata::st_code, &Studata::st_entno1, &Studata::st_entno2,
                         &Studata::st_entno3, &Studata::st_neano, &Studata::st_neadoc, &Studata::st_indoc,
                         &Studata::st_gpap1, &Studata::st_gpap2, &Studata::st_kbsch, &Studata::st_kbyear})
                  .all();
  personal_ =
      store.where(&Perdata::p_no, numbers)
          .order_by(Perdata::by_number())
          .only({&Perdata::p_name, &Perdata::p_id, &Perdata::p_sex, &Perdata::p_birth, &Perdata::p_ename})
          .all();
  if (with_scores) {
    // What the credit rules count of the three grades, the first year score and the graduation score.
    Order<Stusco> fields = credits::credit_fields({1, credits::graduating_grade});
    fields.insert(fields.end(), {&Stusco::d_scot1, &Stusco::d_grasco});
    records_ = store.where(&Stusco::d_no, numbers).order_by(Stusco::by_student()).only(fields);
    pass_marks_.emplace(store);
  }
  for (const Class& each : classes) {
    // A class without members adds nobody; a class listed twice adds its members twice.
    const auto of_class = std::ranges::equal_range(members_, each.cl_no, {}, &Scou::sc_no);
    for (const Scou& member : of_class) {
      const Studata* registry = first_with(registry_, &Studata::st_no, member.sc_stno);
      students_.push_back({each, member, registry, first_with(personal_, &Perdata::p_no, member.sc_stno),
                           pass_marks_ ? pass_marks_->identity_of(registry) : nullptr});
    }
  }
}

void MemberWalk::each_record(
    const std::function<void(const RosterStudent&, std::span<const Stusco> record)>& visit) const {
  if (!records_) throw std::logic_error("a member walk without scores");
  const auto number = [](const RosterStudent* student) -> const Text& { return student->member.sc_stno; };
  std::vector<const RosterStudent*> by_number;
  for (const RosterStudent& student : students_) by_number.push_back(&student);
  std::ranges::stable_sort(by_number, {}, number);
  std::vector<bool> handed(students_.size());
  const auto hand = [&](const RosterStudent& student, std::span<const Stusco> record) {
    const std::size_t place = &student - students_.data();
    if (handed[place]) return;
    handed[place] = true;
    visit(student, record);
  };
  records_->each_run([&](std::span<const Stusco> record) {
    const auto [first, last] = std::ranges::equal_range(by_number, record.front().d_no, {}, number);
    // Every entry with this number gets the record, so a student in two of the classes is visited
    // twice.
    for (auto each = first; each != last; ++each) hand(**each, record);
  });
  // Whoever is still unmarked had no score rows; they come last, in walk order.
  for (const RosterStudent& student : students_) hand(student, {});
}

bool on_file(const RosterStudent& student, Warnings& warnings, std::string_view registry_missing) {
  const std::string number = padded(student.member, &Scou::sc_stno);
  // This test comes first and ends the check, so a student lacking both records gets this one
  // line. After true the caller may dereference both pointers.
  if (!student.personal) {
    warnings.add(fmt::format("找不到學號{}的個人基本資料", number));
    return false;
  }
  if (!student.registry) {
    warnings.add(fmt::format("找不到學號{}{}", number, registry_missing));
    return false;
  }
  return true;
}

}  // namespace ostrel::rosters
