/*
 * Prints the department ranking of the shown classes with the choices made on the screen. The
 * fields are bound to options_, and the print button passes it on with the classes as they stand
 * at that moment.
 */
#include "framework/panels/clmark_pick.h"
#include "reports/department_ranking.h"

namespace ostrel::reports {
namespace {

class OrdnumDeptScreen : public Screen {
 public:
  explicit OrdnumDeptScreen(Office& office) : Screen(office, "科別排名前N％視窗") {
    hold<Class, Scou, Stusco, Perdata>();
    hold_alone<OrdnumDept>();
    classes_.clear_button->tip("消除所有的班級");
    const Action print = [this] { print_department_ranking(office_, classes_.found_shown(), options_); };
    lay_out(Row{
        classes_,
        Column{Label{"本項作業是針業指定入學年度的班級，作出指定學期數的科排名表。"}.wrapped(30),
               Spinner{"[學期數]", options_.semesters, 1, 6}, Spinner{"[前Ｎ％]", options_.percent, 1, 99},
               Box{"[班級記號]", options_.class_mark}.mask("!").tip("空白表示所有班級"),
               Check{"不分科別", options_.across_departments}.tip("不分科別(左側列示框中所有班級)"),
               Stretch{}, status_line(), Row{Stretch{}, Button{"列印(&P)", print}, CloseButton{}}}});
  }

 private:
  // Members are built before the constructor's body runs, so the layout there can already bind to
  // options_ and classes_.
  DepartmentRankingOptions options_;
  ClmarkPick classes_{office_, {.grades_mark_this_term = true}};
};

const Offer<OrdnumDeptScreen> ordnum_dept{"ordnum_dept"};

}  // namespace
}  // namespace ostrel::reports
