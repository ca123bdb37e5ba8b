/*
 * Prints the registration list of the classes picked, marking girls with the sign in the box.
 */
#include "framework/panels/class_print_screen.h"
#include "rosters/registration_list.h"

namespace ostrel::rosters {
namespace {

class ReglstScreen : public ClassPrintScreen {
 public:
  explicit ReglstScreen(Office& office) : ClassPrintScreen(office, "班級註冊名條印視窗") {
    hold<Class, Scou, Studata, Ent2, Perdata>();
    // Captures `this`, not the marker, so a sign changed in the box counts at the next print.
    const Print print = [this](const auto& classes) {
      hand_over(office_, registration_list(office_, classes, girl_marker_), "班級註冊表");
    };
    lay_out_beside_classes({Box{"女生記號", girl_marker_}.mask("!")}, {print_button(print)});
  }

 private:
  Text girl_marker_ = "*";
};

const Offer<ReglstScreen> reglst{"reglst"};

}  // namespace
}  // namespace ostrel::rosters
