/*
 * Prints the head count sheet for the classes handed to the print action, on the shared screen for
 * printing by class.
 */
#include "framework/panels/class_print_screen.h"
#include "registry/head_count_sheet.h"

namespace ostrel::registry {
namespace {

class ClstatScreen : public ClassPrintScreen {
 public:
  explicit ClstatScreen(Office& office) : ClassPrintScreen(office, "班級人數統計表列印視窗") {
    hold<Class, Scou, Perdata>();
    const Print print = [this](const auto& classes) {
      hand_over(office_, head_count_sheet(office_, classes), "班級人數統計表");
    };
    lay_out_beside_classes({}, {print_button(print)});
  }
};

const Offer<ClstatScreen> clstat{"clstat"};
// Offers the same screen a second time, for form::clstat, which the roster panel calls.
const Offer<ClstatScreen> door{form::clstat};

}  // namespace
}  // namespace ostrel::registry
