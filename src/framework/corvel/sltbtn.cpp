/*
 * Wires six buttons to one edit flag: while it is set, the other five are disabled and the edit
 * button's caption changes.
 */
#include "framework/corvel/sltbtn.h"

namespace ostrel {

Sltbtn::Sltbtn() {
  editcmd.caption([this] { return editing_ ? "流覽(&B)" : edited_ ? "修改(&E)" : "修改>&E"; });
  for (const Button& other : {newcmd, delcmd, qrycmd, prncmd, exitcmd})
    other.enabled_when([this] { return !editing_; });
  fill_with(*this, Row{newcmd, editcmd, delcmd, qrycmd, prncmd, exitcmd});
}

void Sltbtn::set_editing(bool editing) {
  editing_ = editing;
  // Sticky: once edit mode has been entered, this stays true after it is left.
  edited_ |= editing;
}

bool confirm_delete(Clerk& clerk) {
  return clerk.ask("是否刪除此記錄？", Icon::question, "紀錄維護訊息");
}

}  // namespace ostrel
