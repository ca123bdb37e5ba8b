/*
 * Sets the cadre mark cl_mark2 on a term's classes, and builds the cadre roster from the stutask
 * template. The two functions share no state.
 */
#include "basic/practice_cadres.h"

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/wording.h"
#include "school/queries.h"

namespace ostrel::basic {

void mark_cadre_classes(Store& store, Term term, std::optional<int> grade) {
  const Text mark = grade ? std::to_string(*grade) : "A";
  auto classes = classes_of(store, term).edit();
  for (Class& each : classes) {
    // For grade 2, a second-grade class with students gets "2". An empty one, like the classes of
    // other grades, loses the mark it had.
    const bool wanted = each.head_count(term.semester) != 0 && (!grade || each.cl_no.grade() == grade);
    each.cl_mark2 = wanted ? mark : Text();
  }
  classes.save();
}

Workbook cadre_roster(Office& office, const Text& cadre_code) {
  Workbook book = from_template(office, "stutask");
  found(classes_of(office.store, office.term).all(), "本學期的班級");

  const Query<Scou> members = memberships(office.store, office.term).order_by(Scou::by_number());
  const std::vector<Scou> cadres =
      members.where(&Scou::sc_taskw, cadre_code.blank() ? not_blank() : one_of({cadre_code})).all();
  found(cadres, "擔任實習幹部的學生");
  const Lookups names(office.store);
  Sheet& sheet = book.sheet();
  sheet.set("A1", yrul_title(office.term, "-實習幹部名冊"));
  // The cadres start in row 3, below the title. After the loop, row is the first free one: two
  // cadres fill rows 3 and 4, and the total goes into row 5.
  int row = 3;
  for (const Scou& cadre : cadres)
    sheet.set_row(row++, 1,
                  {cadre.sc_no, names.Fdcl_name(cadre.sc_no), cadre.sc_stno, cadre.sc_clno,
                   Text(names.fem_mark(cadre.sc_stno, "")).trimmed(), names.FdTaskW(cadre.sc_taskw),
                   cadre.has_left() ? "退學" : ""});
  sheet.fit_columns(1, 7);
  sheet.set(row, 1, fmt::format("合計人數：{:4}", cadres.size()));
  sheet.merge({row, 1, row, 7});
  return book;
}

}  // namespace ostrel::basic
