#include "rosters/class_list.h"

#include "framework/utility/wording.h"

namespace ostrel::rosters {
namespace {

/// Those still there whose sex is on file.
void count(Headcount& counted, const RosterStudent& student) {
  if (student.member.has_left() || !student.personal) return;
  if (student.personal->p_sex == sex_code::male) ++counted.boys;
  if (student.personal->p_sex == sex_code::female) ++counted.girls;
  counted.all = counted.boys + counted.girls;
}

Text name_of(const RosterStudent& student, const Text& girl_marker) {
  return student.personal ? Text(fem_mark(student.personal->p_name, student.personal->p_sex, girl_marker))
                          : Text(R"(??--??)");
}

}  // namespace

Workbook class_list(Office& office, std::span<const Class> classes, const ClassListForm& form,
                    const Text& girl_marker) {
  Workbook book = from_template(office, form.template_name);
  const MemberWalk walk(office.store, office.term.semester, classes,
                        {.quit = credits::MemberChoice::Quit::taken});
  const std::string title = yrul_title(office.term, form.title);
  auto student = walk.students().begin();
  for (const Class& each : classes) {
    Sheet& sheet = book.next_sheet(each.cl_name.trimmed());
    for (const int column : form.title_columns) sheet.set(1, column, title);
    if (form.heading) {
      form.heading(sheet, each);
    } else {
      for (const int column : form.class_columns)
        sheet.set(2, column, fmt::format("班級：<{}>", padded(each, &Class::cl_name)));
    }

    const auto first = student;
    while (student != walk.students().end() && &student->home == &each) ++student;
    const std::span<const RosterStudent> members(first, student);
    const int totals_row = ostrel::totals_row(sheet, form.totals, std::ssize(members));
    Headcount counted;
    for (int row = form.totals.first_row; const RosterStudent& member : members) {
      form.write(sheet, row++, {member, name_of(member, girl_marker)});
      count(counted, member);
    }
    for (const int column : form.totals_columns) sheet.set(totals_row, column, totals_line(counted, 2));
  }
  return book;
}

Text quit_mark(const ListedMember& member) {
  return member.quit() ? "退學" : "";
}

}  // namespace ostrel::rosters
