#include "framework/panels/class_print_screen.h"
#include "reports/score_overview.h"

namespace ostrel::reports {
namespace {

// Prints the score overview of the chosen classes, marking girls with a text the user can change.
// The box is bound to girl_marker_, which the print action reads through this, so the latest entry
// counts.
class StuscolstScreen : public ClassPrintScreen {
 public:
  explicit StuscolstScreen(Office& office) : ClassPrintScreen(office, "班級學生學籍成績列印視窗") {
    hold<Class, Scou, Perdata, Stusco, Corse>();
    lay_out_beside_classes({Box{"女生記號", girl_marker_}.mask("!")},
                           {print_button([this](const auto& classes) {
                             print_score_overview(office_, classes, girl_marker_);
                           })});
  }

 private:
  Text girl_marker_ = "*";
};

const Offer<StuscolstScreen> stuscolst{"stuscolst"};

}  // namespace
}  // namespace ostrel::reports
