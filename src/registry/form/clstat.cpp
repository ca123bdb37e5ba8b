#include "framework/panels/clmark_pick.h"
#include "registry/head_count_sheet.h"

namespace ostrel::registry {
namespace {

class ClstatScreen : public Screen {
 public:
  explicit ClstatScreen(Office& office) : Screen(office, "班級人數統計表列印視窗") {
    hold<Class, Scou, Perdata>();
    lay_out(Column{classes_, Row{Stretch{}, Button{"列印(&P)", [this] { print(); }}, CloseButton{}}});
  }

 private:
  void print() {
    hand_over(office_, head_count_sheet(office_, classes_.picked()), "班級人數統計表");
    classes_.show_marked();
    classes_.list.focus();
  }

  ClmarkPick classes_{office_, {.mark_box = true}};
};

const Offer<ClstatScreen> clstat{"clstat"};
const Offer<ClstatScreen> door{form::clstat};

}  // namespace
}  // namespace ostrel::registry
