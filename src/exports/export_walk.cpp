/*
 * Selects the classes and members an export works on and joins each member to its class and
 * personal data. The constructor does it all in sequence: filter the classes, load and filter
 * their memberships, load the personal data of those who remain, then join in memory. The joined
 * entries refer to elements of the walk's own vectors, so these must not be changed afterwards,
 * and an entry must not outlive its walk. The two notice methods only report on what the
 * constructor found.
 */
#include "exports/export_walk.h"

#include <unordered_map>

#include "framework/utility/runs.h"
#include "school/queries.h"

namespace ostrel::exports {
namespace {

// Both sides are trimmed, so a box holding one blank matches a mark stored as blank or empty.
bool same_mark(const Text& stored, const Text& box) {
  return stored.trimmed() == box.trimmed();
}

/// The fields that the exports' records take; the rest of a member's data is never read.
Order<Scou> membership_fields() {
  return {&Scou::sc_no, &Scou::sc_stno, &Scou::sc_clno, &Scou::sc_mark, &Scou::sc_quit};
}

Order<Perdata> personal_fields() {
  return {&Perdata::p_no,    &Perdata::p_name, &Perdata::p_sex,  &Perdata::p_id,
          &Perdata::p_birth, &Perdata::p_tel,  &Perdata::p_add,  &Perdata::zip1,
          &Perdata::p_pname, &Perdata::p_ptel, &Perdata::p_padd, &Perdata::zip2};
}

}  // namespace

ExportWalk::ExportWalk(Store& store, Semester semester, std::span<const Class> shown,
                       const ExportChoice& choice)
    : choice_(choice) {
  // A blank class mark takes all the classes shown or none: without empty_marks_take_all the
  // second half of the test below demands a mark that is not blank.
  const bool takes_all_classes = choice.empty_marks_take_all && choice.class_mark.blank();
  for (const Class& each : shown)
    if (takes_all_classes || (!choice.class_mark.blank() && each.cl_mark1 == choice.class_mark))
      classes_.push_back(each);
  const bool takes_all_members = choice.empty_marks_take_all && choice.student_mark.blank();
  for (Scou& member : memberships(store, semester)
                          .where(&Scou::sc_no, one_of(classes_, &Class::cl_no))
                          .only(membership_fields())
                          .order_by(choice.in_seat_order ? Scou::by_seat() : Scou::by_number())
                          .all()) {
    // This test comes before the mark test, so a withdrawn member who is dropped here does not
    // count in kept_out_.
    if (member.has_left() && !choice.keeps_withdrawn) continue;
    if (!takes_all_members && !same_mark(member.sc_mark, choice.student_mark)) {
      ++kept_out_;
      continue;
    }
    memberships_.push_back(std::move(member));
  }
  // Loaded only now, so that just the members who passed both tests are looked up.
  personal_ = store.where(&Perdata::p_no, one_of(memberships_, &Scou::sc_stno))
                  .only(personal_fields())
                  .order_by(Perdata::by_number())
                  .all();
  std::unordered_map<std::string_view, const Perdata*> personal_by_number;
  // The keys are views into personal_, which therefore has to stay unchanged while the map is in
  // use. If a number occurs twice, try_emplace keeps the first row.
  for (const Perdata& each : personal_) personal_by_number.try_emplace(each.p_no.view(), &each);
  std::unordered_map<std::string_view, std::vector<const Scou*>> by_class;
  // Appending in query order keeps each class's members in the seat or number order asked for
  // above.
  for (const Scou& member : memberships_) by_class[member.sc_no.view()].push_back(&member);
  // Going through classes_ and not through the unordered map gives the members in list order; a
  // class without members adds nothing.
  for (const Class& each : classes_) {
    const auto members = by_class.find(each.cl_no.view());
    if (members == by_class.end()) continue;
    for (const Scou* member : members->second) {
      const auto personal = personal_by_number.find(member->sc_stno.view());
      // A member without a personal row stays in the export with a null pointer, so the code that
      // builds records has to test for it.
      members_.push_back({each, *member, personal == personal_by_number.end() ? nullptr : personal->second});
    }
  }
}

const std::vector<ExportMember>& ExportWalk::found_members() const {
  // The same condition as in the constructor, so that the notice describes the selection that was
  // really made.
  const bool any_class = choice_.empty_marks_take_all && choice_.class_mark.blank();
  const std::string classes = any_class ? "列出的班級" : marked_classes(choice_.class_mark.view());
  if (classes_.empty()) return found(members_, classes);
  std::string whose;
  // For student mark "A" with withdrawn members excluded, the text after the classes reads
  // 中學生記號為「A」的在學學生. When all members are taken, only 的 stands in the place of the mark.
  if (!choice_.empty_marks_take_all || !choice_.student_mark.blank())
    whose = choice_.student_mark.blank() ? "沒有學生記號的"
                                         : fmt::format("學生記號為「{}」的", choice_.student_mark.trimmed());
  return found(members_, fmt::format("{}中{}{}學生", classes, whose.empty() ? "的" : whose,
                                     choice_.keeps_withdrawn ? "" : "在學"));
}

std::string ExportWalk::kept_out_notice() const {
  if (kept_out_ == 0) return {};
  return fmt::format("匯出的班級中有{}位學生的學生記號與指定的不同，沒有列入", kept_out_);
}

}  // namespace ostrel::exports
