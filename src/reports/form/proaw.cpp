#include "framework/panels/clmark_pick.h"
#include "reports/progress_award.h"

namespace ostrel::reports {
namespace {

class ProawScreen : public Screen {
 public:
  explicit ProawScreen(Office& office) : Screen(office, "班級成績進步獎列印視窗") {
    hold<Class, Proaw, Perdata>();
    const Action print = [this] {
      print_progress_awards(office_, classes_.picked(), places_);
      classes_.show_marked();
    };
    lay_out(Row{classes_, Column{Spinner{"【指定名次】", places_, 1, 20}, Stretch{}, Button{"列印(&P)", print}, CloseButton{}}});
  }

 private:
  int places_ = 3;
  ClmarkPick classes_{office_, {.mark_box = true}};
};

const Offer<ProawScreen> proaw{"proaw"};

}  // namespace
}  // namespace ostrel::reports
