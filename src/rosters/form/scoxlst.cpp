/*
 * Offers a screen that prints name strips for the chosen classes in one of five formats, and can
 * rebuild the romanisation table kept for them.
 */
#include "framework/corvel/browse.h"
#include "framework/panels/class_print_screen.h"
#include "rosters/name_strips.h"
#include "rosters/romanisation.h"

namespace ostrel::rosters {
namespace {

class ScoxlstScreen : public ClassPrintScreen {
 public:
  explicit ScoxlstScreen(Office& office) : ClassPrintScreen(office, "班級名條印視窗") {
    hold<Class, Scou, Studata, Perdata>();
    hold_alone<Cncvt>();
    const Print print = [this](const auto& classes) {
      // The choices count from 1, so `StripFormat` must number its values in the order of the
      // labels below: 新生印領格式 is 3.
      hand_over(office_, class_name_strips(office_, classes, static_cast<StripFormat>(format_), girl_marker_),
                "班級名條");
    };
    const Action refill = [this] {
      // Refilled first, so that the browse window opens on the new readings.
      refill_readings(office_);
      browse(office_, office_.store.from<Cncvt>(), {.caption = "羅馬拼音對照表"});
    };
    lay_out_beside_classes(
        {Box{"女生記號", girl_marker_}.mask("!"),
         Choice{"格式", format_, {"簡式", "複式", "新生印領格式", "畢業生印領格式", "英文姓名"}}.columns(1)},
        {print_button(print), Button{"", refill}.tip("由訂義表重建羅馬拼音對照表")});
  }

 private:
  Text girl_marker_ = "*";
  int format_ = 1;
};

const Offer<ScoxlstScreen> scoxlst{"scoxlst"};

}  // namespace
}  // namespace ostrel::rosters
