/*
 * Fills score sheets from templates, one for each pairing of a teacher with a class course of the
 * term. teacher_score_sheets walks the teachers, finds their courses with courses_of_teacher and
 * hands them to a Writer, which holds one workbook per kind of form. form_of describes where a
 * template takes its headings, students and totals, so that write can treat the kinds alike.
 * Courses of the defence kind don't reach the Writer but are collected for the caller. The
 * workbooks are moved out once, after the last course.
 */
#include "rosters/teacher_score_sheets.h"

#include "framework/utility/list_sheet.h"
#include "framework/utility/lookups.h"
#include "framework/utility/wording.h"
#include "rosters/sheet_kinds.h"
#include "school/queries.h"

namespace ostrel::rosters {
namespace {

using Cells = std::vector<Value>;

// Holds the selection by reference, so it must not outlive the list it came from; write builds one
// for a single call to cells.
struct Student {
  const Sltcor& selection;
  std::string name;
};

/// Where a kind's sheet takes the course's headings and its students.
struct SheetForm {
  const char* template_name;
  // Rows as the template has them: with first_row 5 and totals_row 60, rows 5 to 59 take 55
  // students before the totals row is reached.
  int first_row, totals_row;
  std::function<void(Sheet&, const std::string& class_text, const std::string& course_text,
                     const std::string& names)>
      heading;
  std::function<Cells(const Student&)> cells;
  // Column where the seat number is repeated; 0 means the form has no such column.
  int seat_again = 0;
};

// The empty first value gives column 1 no content, so the seat number lands in column 2, matching
// the headings of the standard practice form.
Cells seat_number_name(const Student& student) {
  return {{}, student.selection.sc_clno, student.selection.sc_stno, student.name};
}

Cells number_seat_name(const Student& student) {
  return {student.selection.sc_stno, student.selection.sc_clno, student.name};
}

/// Row 2 of the sheets of 學科 and 實習: the class, the course and the teachers in three cells.
auto row_two(const char* course_cell, const char* teacher_cell, std::vector<Value> headings = {}) {
  // Captures by value because the returned function is kept in a SheetForm after this call's
  // parameters are gone.
  return [=](Sheet& sheet, const std::string& class_text, const std::string& course_text,
             const std::string& names) {
    sheet.set("A2", class_text);
    sheet.set(course_cell, course_text);
    sheet.set(teacher_cell, "任課教師：" + names + " 師");
    if (!headings.empty()) sheet.set_row(4, 1, headings);
  };
}

SheetForm form_of(SheetKind kind, int layout) {
  // A layout other than 2 gives the short form, and only the academic and practice kinds differ by
  // layout.
  const bool standard = layout == 2;
  switch (kind) {
    case SheetKind::academic:
      if (standard) return {"empsco_a", 6, 66, row_two("H2", "P2"), number_seat_name, 23};
      return {"empsco", 5, 60, row_two("J2", "S2"), seat_number_name};
    case SheetKind::practice:
      if (standard)
        return {"empsco_b", 7, 62, row_two("H2", "P2", {"", "座號", "學號", "姓名"}), seat_number_name, 34};
      return {"empsco1", 6, 61, row_two("K2", "W2", {"學號", "座號", "姓名", ""}), number_seat_name};
    case SheetKind::nursing:
      return {"empscom1", 7, 62,
              [](Sheet& sheet, const std::string& class_text, const std::string&, const std::string& names) {
                sheet.set("C2", class_text);
                sheet.set("U2", "任課教官：" + names + " 師");
              },
              number_seat_name};
    case SheetKind::military:
    case SheetKind::physical: {
      const bool military = kind == SheetKind::military;
      return {military ? "empscom2" : "empscog1", military ? 7 : 6, military ? 62 : 61,
              [military](Sheet& sheet, const std::string& class_text, const std::string&,
                         const std::string& names) {
                sheet.set("C2", fmt::format("{}     {}{} 師", class_text,
                                            military ? "任課教官：" : "任課教師：", names));
              },
              number_seat_name};
    }
    case SheetKind::defence: break;
  }
  // Reached for the defence kind: an empty form with no template name. The Writer doesn't ask for
  // it, since workbook_kinds leaves that kind out.
  return {};
}

// The order matters: write takes the kind's number less one as the index into this list, forms_
// and books_, so the kind numbered 1 must stand first.
constexpr std::array workbook_kinds{SheetKind::academic, SheetKind::practice, SheetKind::nursing,
                                    SheetKind::military, SheetKind::physical};

class Writer {
 public:
  Writer(Office& office, int layout, const Text& girl_marker)
      : office_(office), names_(office.store), girl_marker_(girl_marker) {
    for (const SheetKind kind : workbook_kinds) {
      forms_.push_back(form_of(kind, layout));
      books_.push_back(from_template(office, forms_.back().template_name));
    }
  }

  void write(const Sir& teacher, const Scotab& course) {
    const int kind = static_cast<int>(kind_of_form(course.framety)) - 1;
    // at() throws when the index has no workbook, so the caller has to sift out defence courses
    // beforehand.
    const SheetForm& form = forms_.at(kind);
    Sheet& sheet = books_.at(kind).next_sheet(
        padded(teacher, &Sir::sr_no) + course.ta_no.mid(3, 5).padded(5) + padded(course, &Scotab::ta_clno));
    const std::string school = office_.settings.get(setting::s_ttl).trimmed().str();
    sheet.set("A1", yrul_title(office_.term,
                               fmt::format("{}成績冊({})", school, kind_word(workbook_kinds.at(kind)))));
    form.heading(sheet,
                 fmt::format("開課班級：<{}>", padded(Text(names_.Fdcl_name(course.ta_no)), &Class::cl_name)),
                 fmt::format("課程名稱：<{}>", course.ta_clna.trimmed()), teacher_names(course));

    const std::vector<Sltcor> selections = selections_of(office_.store, course.ta_no, course.ta_clno).all();
    // The place of the totals depends on the number of students, so it is settled before their
    // rows are written.
    const int totals = totals_row(sheet, {.first_row = form.first_row, .template_row = form.totals_row},
                                  std::ssize(selections));
    Headcount counted;
    for (int row = form.first_row; const Sltcor& selection : selections) {
      sheet.set_row(row, 1, form.cells({selection, names_.fem_mark(selection.sc_stno, girl_marker_)}));
      if (form.seat_again != 0) sheet.set(row, form.seat_again, selection.sc_clno);
      ++row;
    }
    count(counted, selections);
    sheet.set(totals, 1, totals_line(counted, 2));
  }

  // Leaves the Writer without workbooks, so write must not be called afterwards.
  std::vector<Workbook> books() { return std::move(books_); }

 private:
  /// Those whose sex is on file.
  void count(Headcount& counted, const std::vector<Sltcor>& selections) const {
    // One query serves the whole class; the order by number is what lets lower_bound find each
    // student below.
    const std::vector<Perdata> personal =
        office_.store.where(&Perdata::p_no, one_of(selections, &Sltcor::sc_stno))
            .order_by(Perdata::by_number())
            .only({&Perdata::p_sex})
            .all();
    for (const Sltcor& selection : selections) {
      const auto found = std::ranges::lower_bound(personal, selection.sc_stno, {}, &Perdata::p_no);
      if (found == personal.end() || found->p_no != selection.sc_stno) continue;
      if (found->p_sex == sex_code::male) ++counted.boys;
      if (found->p_sex == sex_code::female) ++counted.girls;
    }
    // A student with no personal record, or with another sex code, is listed on the sheet but not
    // in this sum: 40 rows with one such student total 39.
    counted.all = counted.boys + counted.girls;
  }

  Office& office_;
  const Lookups names_;
  const Text girl_marker_;
  std::vector<SheetForm> forms_;
  std::vector<Workbook> books_;
};

}  // namespace

std::string teacher_names(const Scotab& course) {
  // The names are joined at their padded width before trimming, so blanks between them stay, while
  // a lone second name loses the blanks in front.
  return Text(padded(course, &Scotab::ta_sr_na) + padded(course, &Scotab::ta_sr_na1)).trimmed().str();
}

std::vector<Scotab> courses_of_teacher(Store& store, Term term, const Text& teacher) {
  std::vector<Scotab> courses =
      store.where(&Scotab::ta_no, term.classes()).where(&Scotab::ta_sr_no, teacher).all();
  // A course naming the teacher in both places came with the first query already, so it is skipped
  // here.
  for (Scotab& second : store.where(&Scotab::ta_no, term.classes()).where(&Scotab::ta_sr_no1, teacher).all())
    if (second.ta_sr_no != teacher) courses.push_back(std::move(second));
  // The two query results were simply appended, so the merged list needs sorting.
  std::ranges::sort(courses, {},
                    [](const Scotab& course) { return std::pair(course.ta_no, course.ta_clno); });
  return courses;
}

TeacherSheets teacher_score_sheets(Office& office, std::span<const Sir> teachers, int layout,
                                   const Text& girl_marker) {
  Writer writer(office, layout, girl_marker);
  TeacherSheets sheets;
  for (const Sir& teacher : teachers) {
    // A blank number could match courses whose teacher field is blank.
    if (teacher.sr_no.blank()) continue;
    for (const Scotab& course : courses_of_teacher(office.store, office.term, teacher.sr_no)) {
      if (kind_of_form(course.framety) == SheetKind::defence) {
        // A course with two teachers in the list comes up twice but is recorded once, by its id.
        if (std::ranges::find(sheets.passed_over, course.id, &Scotab::id) == sheets.passed_over.end())
          sheets.passed_over.push_back(course);
        continue;
      }
      writer.write(teacher, course);
    }
  }
  sheets.books = writer.books();
  return sheets;
}

}  // namespace ostrel::rosters
