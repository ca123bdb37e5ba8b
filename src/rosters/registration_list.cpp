#include "rosters/registration_list.h"

#include "framework/utility/list_sheet.h"
#include "framework/utility/wording.h"
#include "platform/store/keyed.h"
#include "rosters/members.h"

namespace ostrel::rosters {
namespace {

constexpr TotalsPlace totals{.first_row = 5, .template_row = 60};
/// The first columns of the two halves; the right one has no column for the registration stamp.
constexpr int left = 1, right = 8;

class ListWriter {
 public:
  ListWriter(Store& store, const Text& girl_marker)
      : identities_(store.from<Ent2>().all()), by_code_(identities_, &Ent2::et_num), marker_(girl_marker) {}

  void write(Sheet& sheet, int row, const RosterStudent& student) const {
    const Scou& member = student.member;
    const Text name = student.personal
                          ? Text(fem_mark(student.personal->p_name, student.personal->p_sex, marker_))
                          : Text(R"(??--??)");
    const Text quit = member.has_left() ? "退學" : "";
    const Text identity = identity_of(student);
    sheet.set_row(row, left, {without_blanks(member.sc_stno), member.sc_clno, name, quit, {}, identity});
    sheet.set_row(row, right, {without_blanks(member.sc_stno), member.sc_clno, name, quit, identity});
  }

 private:
  Text identity_of(const RosterStudent& student) const {
    if (!student.registry || student.registry->st_entno2.blank()) return {};
    const Ent2* identity = by_code_.find(student.registry->st_entno2);
    return identity ? Text(without_blanks(identity->et_name)) : Text();
  }

  std::vector<Ent2> identities_;
  Keyed<const Ent2, Text> by_code_;
  Text marker_;
};

void count(Headcount& counted, const RosterStudent& student) {
  if (student.member.has_left() || !student.personal) return;
  if (student.personal->p_sex == sex_code::male) ++counted.boys;
  if (student.personal->p_sex == sex_code::female) ++counted.girls;
  counted.all = counted.boys + counted.girls;
}

}  // namespace

Workbook registration_list(Office& office, std::span<const Class> classes, const Text& girl_marker) {
  Workbook book = from_template(office, "reglst");
  const MemberWalk walk(office.store, office.term.semester, classes,
                        {.quit = credits::MemberChoice::Quit::taken});
  const ListWriter writer(office.store, girl_marker);
  const std::string title = yrul_title(office.term, "班級註冊表");
  auto student = walk.students().begin();
  for (const Class& each : classes) {
    Sheet& sheet = book.next_sheet(each.cl_name.trimmed());
    const std::string class_line = fmt::format("班級：<{}>", each.cl_name.trimmed());
    sheet.set(1, left, title);
    sheet.set(1, right, title);
    sheet.set(2, left, class_line);
    sheet.set(2, right + 1, class_line);

    const auto first = student;
    while (student != walk.students().end() && &student->home == &each) ++student;
    const std::span<const RosterStudent> members(first, student);
    Headcount counted;
    const int totals_at = totals_row(sheet, totals, std::ssize(members));
    for (int row = totals.first_row; const RosterStudent& member : members) {
      writer.write(sheet, row++, member);
      count(counted, member);
    }
    const std::string line = totals_line(counted, 2);
    sheet.set(totals_at, left, line);
    sheet.set(totals_at, right, line);
  }
  return book;
}

}  // namespace ostrel::rosters
