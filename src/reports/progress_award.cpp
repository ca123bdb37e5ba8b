/*
 * Fills a workbook with the students of each class who rose most between two rankings, up to the
 * given number of places. All ranks are loaded and sorted together, then keyed by class, and each
 * class contributes rows from the front of its own.
 */
#include "reports/progress_award.h"

#include "framework/utility/documents.h"
#include "framework/utility/numerals.h"
#include "platform/store/keyed.h"

namespace ostrel::reports {
namespace {

/// The greatest rise first, and those who lack a rank last.
auto by_progress(const Proaw& row) {
  // Smaller tuples come first: a move from rank 10 to 4 gives -6 and precedes one from 5 to 3,
  // which gives -2. Equal changes are ordered by sc_clno.
  return std::tuple(row.ord1 == 0 || row.ord2 == 0, row.ord2 - row.ord1, row.sc_clno);
}

}  // namespace

void print_progress_awards(Office& office, const std::vector<Class>& classes, int places) {
  office.settings.reload();
  Workbook book = from_template(office, "proaw");
  Sheet& sheet = book.sheet();
  sheet.set("A1", fmt::format("{}{}學年度第{}學期進步獎名單", office.settings.get(setting::s_ttl).trimmed(),
                              NTCONVERT1(office.term.year), office.term.gvarul()));

  std::vector<Proaw> ranks = office.store.where(&Proaw::cl_no, one_of(classes, &Class::cl_no)).all();
  found(ranks, "這些班級的段考名次（列印第一、二次段考的全班成績表時記下）");
  std::ranges::stable_sort(ranks, {}, by_progress);
  const Keyed ranks_in(ranks, &Proaw::cl_no);
  const std::vector<Perdata> people =
      office.store.where(&Perdata::p_no, one_of(ranks, &Proaw::sc_stno)).all();
  const Keyed by_number(people, &Perdata::p_no);

  for (int line = 3; const Class& each : classes) {
    for (const Proaw& row : ranks_in.all(each.cl_no) | std::views::take(places)) {
      // Null if the person has no row; the line is still written, with a blank name.
      const Perdata* person = by_number.find(row.sc_stno);
      sheet.set_row(line++, 1,
                    {each.cl_name, row.sc_stno, row.sc_clno, person ? person->p_name : Text(),
                     Number(row.ord1), Number(row.ord2), Number(std::abs(row.ord2 - row.ord1))});
    }
  }
  hand_over(office, book, "進步獎名單");
}

}  // namespace ostrel::reports
