/*
 * Shows one student's change records in a modeless window, in the order of c_edate. One cursor
 * feeds both the form and the record buttons.
 */
#include "framework/corvel/corvel.h"
#include "framework/corvel/desk.h"
#include "registry/form/change_record_form.h"
#include "registry/form/dialogs.h"

namespace ostrel::registry {
namespace {

class DspStueScreen : public Screen {
 public:
  DspStueScreen(Office& office, const Query<Stue>& changes)
      : Screen(office, "異動記錄查詢視窗", modeless), changes_(*this, changes) {
    hold<Stue>();
    lay_out(Column{form_, Row{recordbtn_, Stretch{}, CloseButton{"離開>&X"}}});
  }

 private:
  Cursor<Stue> changes_;
  // No editing is given, so the form only shows. It must stay declared after changes_, which it
  // refers to.
  ChangeRecordForm form_{office_, changes_};
  Recordbtn recordbtn_{changes_, clerk_};
};

}  // namespace

void dsp_stue(Office& office, const Text& student) {
  const Query<Stue> stue_view = office.store.where(&Stue::c_non, student).order_by({&Stue::c_edate});
  if (!student.blank() && stue_view.exists())
    Desk::current().present(std::make_unique<DspStueScreen>(office, stue_view));
}

}  // namespace ostrel::registry
