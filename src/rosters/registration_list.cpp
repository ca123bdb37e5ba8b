/*
 * Builds the class registration workbook by handing `class_list` a layout and a callback that
 * writes one member twice, once in each half of the sheet. The special identities are read once,
 * before any row is written, and looked up by code for each member.
 */
#include "rosters/registration_list.h"

#include "framework/utility/wording.h"
#include "platform/store/keyed.h"
#include "rosters/class_list.h"

namespace ostrel::rosters {
namespace {

/// The first columns of the two halves; the right one has no column for the registration stamp.
constexpr int left = 1, right = 8;

class Identities {
 public:
  explicit Identities(Store& store) : rows_(store.from<Ent2>().all()), by_code_(rows_, &Ent2::et_num) {}

  /// The name of the special identity, or empty.
  Text of(const RosterStudent& student) const {
    if (!student.registry || student.registry->st_entno2.blank()) return {};
    const Ent2* identity = by_code_.find(student.registry->st_entno2);
    return identity ? Text(without_blanks(identity->et_name)) : Text();
  }

 private:
  // Declared before `by_code_`, which is built from it: members are initialised in declaration
  // order, so the rows must exist first.
  std::vector<Ent2> rows_;
  Keyed<const Ent2, Text> by_code_;
};

}  // namespace

Workbook registration_list(Office& office, std::span<const Class> classes, const Text& girl_marker) {
  const Identities identities(office.store);
  const auto write = [&](Sheet& sheet, int row, const ListedMember& member) {
    const Scou& membership = member.student.member;
    const Text number = without_blanks(membership.sc_stno), identity = identities.of(member.student);
    // The empty fifth value keeps the stamp column free, which puts the identity in column 6 here
    // and in column 12 on the right.
    sheet.set_row(row, left, {number, membership.sc_clno, member.name, quit_mark(member), {}, identity});
    sheet.set_row(row, right, {number, membership.sc_clno, member.name, quit_mark(member), identity});
  };
  return class_list(office, classes,
                    {.template_name = "reglst",
                     .title = "班級註冊表",
                     .title_columns = {left, right},
                     .class_columns = {left, right + 1},
                     .totals_columns = {left, right},
                     .write = write},
                    girl_marker);
}

}  // namespace ostrel::rosters
