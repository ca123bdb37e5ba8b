/*
 * Asks how far to load planned credits and for which course mark, then loads them and closes.
 */
#include "scores/form/dialogs.h"
#include "scores/record_editing.h"

namespace ostrel::scores {
namespace {

class LoadcorScreen : public Screen {
 public:
  LoadcorScreen(Office& office, const Text& student) : Screen(office, "選擇欲載入的年段課程") {
    hold<Stusco, Corse>();
    // The student is captured by copy, since the reference may be gone when the button is pressed;
    // stage and mark are read then.
    const Action load = [this, student] {
      load_planned_credits(office_, student, last_, mark_);
      close();
    };
    lay_out(Column{grade_choice(last_), semester_choice(last_),
                   Box{"[課程記號]", mark_}.mask("!").tip("空白代表全部"),
                   Row{Stretch{}, Button{"開始載入", load}, CloseButton{"離開"}}});
  }

 private:
  Stage last_;
  Text mark_;
};

const Offer<LoadcorScreen> door{loadcor};

}  // namespace
}  // namespace ostrel::scores
