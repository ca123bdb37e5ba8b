#include "framework/panels/class_print_screen.h"
#include "framework/utility/documents.h"
#include "statistics/registry_lists.h"

namespace ostrel::statistics {
namespace {

class PerlstScreen : public ClassPrintScreen {
 public:
  explicit PerlstScreen(Office& office) : ClassPrintScreen(office, "學籍資料一覽表列印視窗") {
    hold<Class, Scou, Perdata, Studata>();
    const Print print = [this](const auto& classes) {
      hand_over(office_, registry_list_sheets(office_, classes), "學生基本資料一覽表");
    };
    lay_out_beside_classes({}, {print_button(print)});
  }
};

const Offer<PerlstScreen> perlst{"perlst"};

}  // namespace
}  // namespace ostrel::statistics
