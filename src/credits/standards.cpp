/*
 * Sums, exports and copies graduation standards, each row being one course of one class. The
 * export relies on the order of its rows, while the copy matches rows by class and course and so
 * can be repeated without doubling them.
 */
#include "credits/standards.h"

#include "framework/utility/course_templates.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

// Ten cells, as many as `export_standards` fits: code, name, six credits by grade and semester, a
// blank, and the words for kind and type.
std::vector<Value> cells_of(const Grasco& standard) {
  std::vector<Value> cells{standard.cr_no, standard.cr_name.trimmed()};
  for (const int grade : {1, 2, 3})
    for (const Semester semester : both_semesters)
      cells.emplace_back(standard.credit_text(grade).credits(semester));
  cells.insert(cells.end(), {Value(), Text(kind_and_type_words(standard.cr_kind, standard.cr_mlslt))});
  return cells;
}

}  // namespace

StandardTotals totals_of(std::span<const Grasco> standards) {
  std::map<int, int> by_type;
  for (const Grasco& each : standards)
    by_type[each.cr_mlslt] += each.cr_wt1.total() + each.cr_wt2.total() + each.cr_wt3.total();
  // A type that no row has yields 0 here. Credits of a type other than these three are in no
  // total.
  return {by_type[course_type::required], by_type[course_type::elective], by_type[course_type::no_credit]};
}

void export_standards(Office& office, std::span<const Grasco> standards) {
  found(standards, "畢業學分設定");
  Workbook book = from_template(office, "grasco");
  const Lookups names(office.store);
  // The inner loop does the advancing and stops where the class code changes. Rows of one class
  // must lie together, or the class would get a second sheet.
  for (auto next = standards.begin(); next != standards.end();) {
    const ClassCode code = next->cl_no;
    const Text name = names.Fdcl_name(code);
    Sheet& sheet = book.next_sheet(name);
    sheet.set("A1", name + "畢業學分數總表");
    for (int row = 3; next != standards.end() && next->cl_no == code; ++next)
      sheet.set_row(row++, 1, cells_of(*next));
    sheet.fit_columns(1, 10);
  }
  hand_over(office, book, "畢業學分數總表");
}

int copy_standards(Store& store, Term source, Term target) {
  Transaction transaction(store);
  auto rows = store.where(&Grasco::cl_no, target.classes()).edit();
  Keyed by_course(rows, &Grasco::cl_no, &Grasco::cr_no);
  int added = 0;
  for (Grasco copy : store.where(&Grasco::cl_no, source.classes()).order_by(Grasco::by_course()).all()) {
    // The class code is moved first, because the lookup below is by the target's code.
    copy.cl_no = copy.cl_no.moved_to(target);
    copy.yr = target.gvaryear();
    if (Grasco* present = by_course.find(copy.cl_no, copy.cr_no)) {
      // The copy still carries the id of its source row; with the id of the present row, saving
      // replaces that row's contents. Target rows without a counterpart in the source stay as they
      // are.
      copy.id = present->id;
      *present = std::move(copy);
    } else {
      by_course.add(rows.add(std::move(copy)));
      ++added;
    }
  }
  rows.save();
  transaction.commit();
  return added;
}

}  // namespace ostrel::credits
