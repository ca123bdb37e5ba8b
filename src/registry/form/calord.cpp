/*
 * Asks for an entry year and a number of semesters, then starts the percentile calculation for
 * them. The spinners keep the values within 1 to 999 and 1 to 6.
 */
#include "framework/corvel/corvel.h"
#include "registry/form/dialogs.h"
#include "registry/rank_percentile.h"
#include "school/tables.h"

namespace ostrel::registry {
namespace {

constexpr const char* explanation =
    "將指定的學期數內的智育成績加總起來除以指定的學期數，再除以指定的最後一學期的班級學生數，即為名次百分比";

class CalordDialog : public Screen {
 public:
  explicit CalordDialog(Office& office) : Screen(office, "計算學籍名次視窗") {
    hold<Studata, Stusco>();
    lay_out(Column{Spinner{"入學年度", entry_year_, 1, 999},
                   Spinner{"請輸入指定學期數(1-6)", semesters_, 1, 6}, Label{explanation}.wrapped(44),
                   Row{Stretch{}, Button{"開始計算", [this] { compute(); }}}});
  }

 private:
  void compute() {
    compute_percentiles(office_, entry_year_, semesters_);
    accept();
  }

  // Offers the present third-year students: in the year 100 this is 98, whose fifth semester is
  // the first one of 100.
  int entry_year_ = office_.term.year - 2;
  int semesters_ = 5;
};

}  // namespace

void calord(Office& office) {
  run_dialog<CalordDialog>(office);
}

}  // namespace ostrel::registry
