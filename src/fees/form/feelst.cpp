/*
 * Prints the list of students due to pay for the classes picked on the base screen. The marker box
 * is bound to `girl_marker_`, which is read when the print button is pressed.
 */
#include "fees/fee_due_list.h"
#include "framework/panels/class_print_screen.h"
#include "framework/utility/documents.h"

namespace ostrel::fees {
namespace {

class FeelstScreen : public ClassPrintScreen {
 public:
  explicit FeelstScreen(Office& office) : ClassPrintScreen(office, "本學期應繳費學生資料表") {
    hold<Class, Scou, Perdata, Studata, Ent2>();
    lay_out_beside_classes(
        {Box{"女生記號", girl_marker_}.mask("!")}, {print_button([this](const auto& classes) {
          hand_over(office_, fee_due_list(office_, classes, girl_marker_), "應繳費學生資料表");
        })});
  }

 private:
  Text girl_marker_ = "*";
};

const Offer<FeelstScreen> feelst{"feelst"};

}  // namespace
}  // namespace ostrel::fees
