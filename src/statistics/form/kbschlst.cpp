/*
 * Puts up the print dialog for junior high data in one of two modes: a list for an entry year, or
 * sheets for picked classes. The value of mode_ decides which controls are enabled, so the two
 * print buttons are not enabled together. Each button builds its workbook and passes it to
 * hand_over.
 */
#include "framework/panels/clmark_pick.h"
#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
#include "statistics/registry_lists.h"

namespace ostrel::statistics {
namespace {

class KbschlstScreen : public Screen {
 public:
  explicit KbschlstScreen(Office& office) : Screen(office, "個人基本資料(國中)列印視窗") {
    hold<Class, Scou, Perdata, Studata>();
    // Both conditions capture this and look at mode_ when asked, so they follow the choice as it
    // changes.
    const Condition by_year = [this] { return mode_ == 1; };
    const Condition by_class = [this] { return mode_ == 2; };
    lay_out(Row{Column{classes_}.enabled_when(by_class),
                Column{Choice{"[處理方式]", mode_, {"入學年度", "指定班級"}},
                       Spinner{"[學年度]", year_, 1, 999}.enabled_when(by_year),
                       Button{"列印(入學年度)", [this] { print_year(); }}.enabled_when(by_year),
                       Button{"列印(指定班級)", [this] { print_classes(); }}.enabled_when(by_class),
                       Stretch{}, CloseButton{}}});
  }

 private:
  void print_year() {
    // The class list is disabled in this mode, yet what it shows is still passed along with the
    // year.
    hand_over(office_, entry_year_list(office_, year_, classes_.shown()), "入學前國中資料");
  }

  void print_classes() {
    const std::vector<Class> chosen = classes_.found_picked();
    hand_over(office_, junior_high_class_sheets(office_, chosen), "學生基本資料(國中)一覽表");
    classes_.show_marked();
  }

  ClmarkPick classes_{office_, {.mark_box = true}};
  int mode_ = 1;
  int year_ = office_.settings.get(setting::s_year);
};

const Offer<KbschlstScreen> kbschlst{"kbschlst"};

}  // namespace
}  // namespace ostrel::statistics
