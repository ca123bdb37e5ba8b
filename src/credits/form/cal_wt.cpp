/*
 * Lists in Excel the students of the chosen classes who fall short of a credit total. That total
 * is bound to a saved setting of the current term, so list_short_of_credits is handed only the
 * office and the classes.
 */
#include "credits/form/graduating_classes.h"
#include "credits/graduation.h"

namespace ostrel::credits {
namespace {

class CalWtScreen : public Screen {
 public:
  explicit CalWtScreen(Office& office) : Screen(office, "篩選未達指定學分數視窗", modeless) {
    hold<Class, Studata, Ent2, Perdata, Stusco>();
    lay_out(Row{classes_,
                Column{Box{"[合計學分]", saved(s_gst(office.term))}.mask("999"), Stretch{},
                       Button{"篩選", [this] { list_short_of_credits(office_, classes_.chosen()); }}.tip(
                           "依設定的學分數來篩選未符合標準的學生並在EXCEL中輸出"),
                       CloseButton{"離開"}.tip("結束離開")}});
  }

 private:
  // True enables the buttons for grades 1 and 2 and lets the list reach beyond the graduating
  // grade.
  GraduatingClasses classes_{office_, true};
};

const Offer<CalWtScreen> cal_wt{"cal_wt"};

}  // namespace
}  // namespace ostrel::credits
