#include "framework/corvel/corvel.h"
#include "framework/panels/clmark_pick.h"
#include "framework/utility/documents.h"
#include "rosters/graduates.h"

namespace ostrel::rosters {
namespace {

/// Lists the second semester of the year, whatever the office's term is, and leaves that term alone.
class Grastu1Screen : public Screen {
 public:
  explicit Grastu1Screen(Office& office) : Screen(office, "一年段結業生名冊列印視窗") {
    hold<Class, Scou, Studata, Perdata, Stusco, Ent2, Deptno>();
    const Action print = [this] {
      const GraduateRun run{.term = {office_.term.year, Semester::second}};
      hand_over(office_,
                completer_sheet(office_, run,
                                graduates(office_, run, classes_.shown(), GraduateOutput::completers)),
                "一年段結業生名冊");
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
                       .disabled_buttons = "23A"}};
  bool with_scores_ = true;  ///< always printed
};

const Offer<Grastu1Screen> grastu_1{"grastu_1"};

}  // namespace
}  // namespace ostrel::rosters
