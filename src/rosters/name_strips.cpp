/*
 * Turns a strip format into a template, a title and the cells of a member's row, and leaves the
 * walk over the classes and the filling of sheets to `class_list`. `layout` is consulted once per
 * run, `cells` for each row that `class_list` asks to have written. Both switch on the same
 * format, so a new format needs a case in each.
 */
#include "rosters/name_strips.h"

#include "rosters/class_list.h"

namespace ostrel::rosters {
namespace {

using Cells = std::vector<Value>;

/// The number on the graduation certificate, without its date, which from the year 100 on takes nine
/// characters rather than eight.
Text certificate_number(const RosterStudent& student) {
  return student.registry ? student.registry->st_gpap1.without_date() : Text();
}

Cells cells(StripFormat format, const ListedMember& member) {
  const Scou& membership = member.student.member;
  const Perdata* personal = member.student.personal;
  switch (format) {
    case StripFormat::simple:
    // Shares the cells of the simple strips; the two differ in template and title.
    case StripFormat::new_student_receipt: return {membership.sc_clno, member.name, quit_mark(member)};
    case StripFormat::full: return {membership.sc_stno, membership.sc_clno, member.name, quit_mark(member)};
    // Without a personal record the certificate number stays blank, even if the registry has one.
    case StripFormat::graduate_receipt:
      // The mark has a column of its own, so a certificate number never hides it.
      return {membership.sc_clno, member.name, personal ? certificate_number(member.student) : Text(),
              quit_mark(member)};
    case StripFormat::english_names:
      // Six empty cells stand in for the personal data, so the mark stays in column 10, as in the
      // full row below.
      if (!personal)
        return {membership.sc_clno, membership.sc_stno, member.name, {}, {}, {}, {}, {}, {},
                quit_mark(member)};
      return {membership.sc_clno,
              membership.sc_stno,
              member.name,
              personal->p_ename.trimmed(),
              {},
              personal->p_id,
              {},
              personal->p_birth.text(),
              {},
              quit_mark(member)};
  }
  // Reached only by a value outside the enumerators, which gives an empty row.
  return {};
}

struct Layout {
  const char* template_name;
  std::string_view title;
};

Layout layout(StripFormat format) {
  switch (format) {
    case StripFormat::simple: return {"scoxlst", ""};
    case StripFormat::full: return {"scoxlst1", ""};
    case StripFormat::new_student_receipt: return {"scoxlst_n", "【新生印領清冊】"};
    case StripFormat::graduate_receipt: return {"scoxlst_g", "【畢業生印領清冊】"};
    case StripFormat::english_names: return {"scoxlst_e", "【英文姓名校正名冊】"};
  }
  return {};
}

}  // namespace

Workbook class_name_strips(Office& office, std::span<const Class> classes, StripFormat format,
                           const Text& girl_marker) {
  const auto [template_name, title] = layout(format);
  return class_list(
      office, classes,
      {.template_name = template_name,
       .title = title,
       .write = [format](Sheet& sheet, int row,
                         const ListedMember& member) { sheet.set_row(row, 1, cells(format, member)); }},
      girl_marker);
}

}  // namespace ostrel::rosters
