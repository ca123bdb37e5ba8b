/*
 * Prints the accumulated credits of the chosen classes; the screen has no options of its own,
 * hence the empty control list, and the print button passes the classes on to
 * print_credit_accumulation.
 */
#include "credits/class_lists.h"
#include "framework/panels/class_print_screen.h"

namespace ostrel::credits {
namespace {

class ClwtlstScreen : public ClassPrintScreen {
 public:
  explicit ClwtlstScreen(Office& office) : ClassPrintScreen(office, "學分累計列印視窗") {
    hold<Class, Scou, Perdata, Stusco, Studata, Ent2, Grasco>();
    lay_out_beside_classes(
        {}, {print_button([this](const auto& classes) { print_credit_accumulation(office_, classes); })});
  }
};

const Offer<ClwtlstScreen> clwtlst{"clwtlst"};

}  // namespace
}  // namespace ostrel::credits
