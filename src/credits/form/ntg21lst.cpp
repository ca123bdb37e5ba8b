/*
 * Prints the list of students over one half of the year's credits for the chosen classes; there
 * are no options to set, and print_half_failed does the work.
 */
#include "credits/class_lists.h"
#include "framework/panels/class_print_screen.h"

namespace ostrel::credits {
namespace {

class Ntg21lstScreen : public ClassPrintScreen {
 public:
  explicit Ntg21lstScreen(Office& office) : ClassPrintScreen(office, "學年學分數超過1/2列印視窗") {
    hold<Class, Scou, Perdata, Stusco, Studata, Ent2, Grasco, Corse>();
    lay_out_beside_classes(
        {}, {print_button([this](const auto& classes) { print_half_failed(office_, classes); })});
  }
};

const Offer<Ntg21lstScreen> ntg21lst{"ntg21lst"};

}  // namespace
}  // namespace ostrel::credits
