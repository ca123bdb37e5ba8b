/*
 * Prints the year's retake scores for the chosen classes; the screen sets no options and passes
 * the classes straight to print_retake_score_list.
 */
#include "credits/class_lists.h"
#include "framework/panels/class_print_screen.h"

namespace ostrel::credits {
namespace {

class RescolstScreen : public ClassPrintScreen {
 public:
  explicit RescolstScreen(Office& office) : ClassPrintScreen(office, "學年重修成績名冊列印視窗") {
    hold<Class, Scou, Perdata, Stusco, Corse>();
    lay_out_beside_classes(
        {}, {print_button([this](const auto& classes) { print_retake_score_list(office_, classes); })});
  }
};

const Offer<RescolstScreen> rescolst{"rescolst"};

}  // namespace
}  // namespace ostrel::credits
