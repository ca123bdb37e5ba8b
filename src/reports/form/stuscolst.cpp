#include "framework/panels/clmark_pick.h"
#include "reports/score_overview.h"

namespace ostrel::reports {
namespace {

class StuscolstScreen : public Screen {
 public:
  explicit StuscolstScreen(Office& office) : Screen(office, "班級學生學籍成績列印視窗") {
    hold<Class, Scou, Perdata, Stusco, Corse>();
    const Action print = [this] {
      print_score_overview(office_, classes_.picked(), girl_marker_);
      classes_.show_marked();
    };
    lay_out(Row{classes_, Column{Box{"女生記號", girl_marker_}.mask("!"), Stretch{}, Button{"列印(&P)", print}, CloseButton{}}});
  }

 private:
  Text girl_marker_ = "*";
  ClmarkPick classes_{office_, {.mark_box = true}};
};

const Offer<StuscolstScreen> stuscolst{"stuscolst"};

}  // namespace
}  // namespace ostrel::reports
