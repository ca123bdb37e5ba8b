/*
 * Turns a sheet kind and a layout into a template with its row numbers, heading writer and cell
 * writer, and has class_list print the classes with them. form_of makes that choice once per call,
 * before any class is read. class_score_sheets then wraps the chosen form in a ClassListForm,
 * whose two callbacks reach back into it: one for the heading of a class, one for a member's row.
 * The cell order of a form must therefore agree with the columns of its template.
 */
#include "rosters/class_score_sheets.h"

#include "rosters/class_list.h"

namespace ostrel::rosters {

std::string_view kind_word(SheetKind kind) {
  switch (kind) {
    case SheetKind::academic: return "學科";
    case SheetKind::practice: return "實習";
    case SheetKind::nursing: return "軍護";
    case SheetKind::military: return "軍訓";
    case SheetKind::physical: return "體育";
    case SheetKind::defence: return "國防通識";
  }
  // Reached by a value that has no case above, since an enum can be cast from any number.
  return "";
}

namespace {

using Cells = std::vector<Value>;

// form_of fills this by position, so the order of the fields must stay as it is.
struct SheetForm {
  const char* template_name;
  // Passed on as first_row and template_row of TotalsPlace; with 6 and 66 the rows 6 to 65 lie
  // before the totals line, 60 in number.
  int first_row, totals_row;
  /// The cells of row 2 after the class text, and the headings that this printout gives the columns.
  std::function<void(Sheet&, const std::string& class_text)> heading;
  // Written from column 1 on, one value a column.
  std::function<Cells(const ListedMember&)> cells;
  int seat_again = 0;  ///< the column that shows the seat a second time
};

/// The number, or "退學" in its place.
Value number_or_quit(const ListedMember& member) {
  return member.quit() ? Value("退學") : Value(member.student.member.sc_stno);
}

// Four cells, with the quit mark in a column of its own, so the student number stays visible for
// those who have left.
Cells beside_the_number(const ListedMember& member) {
  const Scou& membership = member.student.member;
  return {quit_mark(member), membership.sc_clno, membership.sc_stno, member.name};
}

// Three cells; for one who has left, "退學" takes the place of the student number.
Cells in_place_of_the_number(const ListedMember& member) {
  return {number_or_quit(member), member.student.member.sc_clno, member.name};
}

/// "任課教官：" and blanks where the teacher writes a name, then "師".
std::string teacher_blank(std::string_view title, int blanks) {
  // The inner braces take the width from `blanks`: an empty text padded to 10 gives ten blanks
  // between title and "師".
  return fmt::format("{}{:{}}師", title, "", blanks);
}

// `layout` matters for academic and practice alone, where anything but 2 gives the short form; the
// other kinds have one form.
SheetForm form_of(SheetKind kind, int layout) {
  // The inner lambda keeps just the pointer, so `cell` must outlive the form, as a string literal
  // does.
  const auto class_text_in = [](const char* cell) {
    return [cell](Sheet& sheet, const std::string& text) { sheet.set(cell, text); };
  };
  const bool standard = layout == 2;
  switch (kind) {
    case SheetKind::academic:
      if (standard) return {"empsco_a", 6, 66, class_text_in("A2"), in_place_of_the_number, 23};
      return {"empsco", 5, 60, class_text_in("A2"), beside_the_number};
    case SheetKind::practice:
      if (standard)
        return {"empsco_b",
                7,
                62,
                [](Sheet& sheet, const std::string& text) {
                  sheet.set("A2", text);
                  // The fourth heading is empty because in_place_of_the_number fills three
                  // columns.
                  sheet.set_row(4, 1, {"學號", "座號", "姓名", ""});
                },
                in_place_of_the_number,
                34};
      return {"empsco1", 6, 61,
              [](Sheet& sheet, const std::string& text) {
                sheet.set("A2", text);
                sheet.set_row(4, 1, {"異動", "座號", "學號", "姓名"});
              },
              beside_the_number};
    case SheetKind::nursing:
      return {"empscom1", 7, 62,
              [](Sheet& sheet, const std::string& text) {
                sheet.set("C2", text);
                sheet.set("U2", teacher_blank("任課教官：", 10));
              },
              in_place_of_the_number};
    case SheetKind::military:
    case SheetKind::physical: {
      // Built here and captured by value, because the heading is written after form_of has
      // returned.
      const std::string teacher =
          teacher_blank(kind == SheetKind::military ? "任課教官：" : "任課教師：", 17);
      return {kind == SheetKind::military ? "empscom2" : "empscog1", kind == SheetKind::military ? 7 : 6,
              kind == SheetKind::military ? 62 : 61,
              [teacher](Sheet& sheet, const std::string& text) { sheet.set("C2", text + "     " + teacher); },
              in_place_of_the_number};
    }
    case SheetKind::defence:
      return {"empsco_c",
              6,
              61,
              [](Sheet& sheet, const std::string& text) {
                sheet.set("A2", text);
                sheet.set("H2", "科目：國防通識");
              },
              in_place_of_the_number,
              31};
  }
  return {};
}

}  // namespace

Workbook class_score_sheets(Office& office, std::span<const Class> classes, SheetKind kind, int layout,
                            const Text& girl_marker) {
  const SheetForm form = form_of(kind, layout);
  // Defence sheets are titled as academic ones, "成績冊(學科)", while military ones get "成績冊(軍訓)".
  const std::string title =
      fmt::format("{}成績冊({})", office.settings.get(setting::s_ttl).trimmed(),
                  kind == SheetKind::defence ? kind_word(SheetKind::academic) : kind_word(kind));
  // The callbacks refer to `form` and the title is passed as a view, so both locals must live
  // until class_list returns.
  return class_list(office, classes,
                    {.template_name = form.template_name,
                     .title = title,
                     .heading =
                         [&](Sheet& sheet, const Class& each) {
                           form.heading(sheet, fmt::format("開課班級：<{}>", padded(each, &Class::cl_name)));
                         },
                     .totals = {.first_row = form.first_row, .template_row = form.totals_row},
                     .write =
                         [&](Sheet& sheet, int row, const ListedMember& member) {
                           sheet.set_row(row, 1, form.cells(member));
                           if (form.seat_again != 0)
                             sheet.set(row, form.seat_again, member.student.member.sc_clno);
                         }},
                    girl_marker);
}

}  // namespace ostrel::rosters
