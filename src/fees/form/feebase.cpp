/*
 * Shows the fee codes of the office's term in an editable grid. A new code is stored by
 * add_fee_code first, and the grid is then reloaded and moved to it.
 */
#include "fees/fee_codes.h"
#include "framework/corvel/basform.h"
#include "framework/corvel/directory.h"

namespace ostrel::fees {
namespace {

class FeebaseScreen : public Basform1<Feebase> {
 public:
  explicit FeebaseScreen(Office& office)
      : Basform1(office, "", fee_codes(office.store, office.term),
                 {mark_column("記號", &Feebase::fe_mark), column("費用代碼", &Feebase::fe_num).editable(),
                  column("費用名稱", &Feebase::fe_name).editable(),
                  column("金額", &Feebase::fe_fee).editable().mask("999999")}) {
    setWindowTitle(qt(fmt::format("({}{})學期學費代碼設定", office.term.year, office.term.gvarul())));
    sltbtn_.newcmd.does([this] {
      // The returned id is what finds the row again: go_to_id has to follow the reload, as the
      // grid read its rows before this one existed.
      const Feebase added = add_fee_code(store_, office_.term);
      grid_.reload();
      grid_.go_to_id(added.id);
      grid_.focus();
    });
    sltbtn_.qrycmd.does([] {});
    grid_.setObjectName("codes");
    lay_out_grid(grid_);
  }
};

const Offer<FeebaseScreen> feebase{"feebase"};

}  // namespace
}  // namespace ostrel::fees
