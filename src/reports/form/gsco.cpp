/*
 * Offers a modeless window that collects the options for print_top_graduates. The controls work on
 * the fields of `options_`, and the print button passes these on and then closes the window.
 */
#include "framework/corvel/corvel.h"
#include "reports/top_graduates.h"
#include "school/tables.h"

namespace ostrel::reports {
namespace {

class GscoScreen : public Screen {
 public:
  explicit GscoScreen(Office& office) : Screen(office, "畢業成績前N名列印視窗", modeless) {
    hold<Studata, Stusco, Class, Scou, Perdata>();
    const Action print = [this] {
      print_top_graduates(office_, options_);
      close();
    };
    lay_out(Column{Row{Column{Spinner{"[入學年度]", options_.entry_year, 1, 999},
                              Spinner{"請輸入指定學期數(1-6)", options_.semesters, 1, 6}.enabled_when(
                                  [this] { return !options_.by_graduation_score; }),
                              Check{"學籍畢業成績", options_.by_graduation_score}.tip(
                                  "使用學籍成績檔中的畢業成績(適用於學時制)"),
                              Spinner{"[前Ｎ名]", options_.places, 1, 99}},
                       Group{"[加權]", weight_boxes()}},
                   Row{Stretch{}, Button{"列印(&P)", print}, CloseButton{}}});
  }

 private:
  Column weight_boxes() {
    Items boxes;
    // Labels and weights are paired by position, so their order must match and there must be at
    // least six weights.
    for (auto weight = options_.weights.begin();
         const char* label : {"[智育]", "[德育]", "[體育]", "[群育]", "[實育]", "[軍訓]"})
      boxes.push_back(Row{Box{label, *weight++}.width(5), "%"});
    return Column{boxes};
  }

  // In school year 110 this proposes 108, the entry year of students now in their third year.
  TopGraduateOptions options_{.entry_year = office_.term.year - 2};
};

const Offer<GscoScreen> gsco{"gsco"};

}  // namespace
}  // namespace ostrel::reports
