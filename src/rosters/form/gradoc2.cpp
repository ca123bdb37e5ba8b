#include "framework/corvel/corvel.h"
#include "framework/panels/clmark_pick.h"
#include "framework/utility/documents.h"
#include "rosters/receipt_roster.h"

namespace ostrel::rosters {
namespace {

class Gradoc2Screen : public Screen {
 public:
  explicit Gradoc2Screen(Office& office) : Screen(office, "資格考證明具領名冊列印視窗") {
    hold<Class, Scou, Studata, Perdata>();
    const Action print = [this] {
      hand_over(office_, certificate_receipt_sheet(office_, certificate_receipts(office_, classes_.shown())),
                "資格考驗證明書具領名冊");
      classes_.list.focus();
    };
    lay_out(Row{classes_, Column{Check{"包含成績", with_scores_}
                                     .tip("列印欄位包含智、德、體、群、實、軍(僅日校)")
                                     .enabled_when([] { return false; }),
                                 Stretch{}, Button{"列印(&P)", print}.tip("將資料轉出至MS-EXCEL"),
                                 CloseButton{}.tip("不玩了!")}});
  }

 private:
  ClmarkPick classes_{office_,
                      {.semester = Semester::second,
                       .all_tip = "所有班級全選",
                       .grades_mark_this_term = true,
                       .clearing_shown_only = true,
                       .disabled_buttons = "12A"}};
  bool with_scores_ = false;  ///< never enabled here
};

const Offer<Gradoc2Screen> gradoc2{"gradoc2"};

}  // namespace
}  // namespace ostrel::rosters
