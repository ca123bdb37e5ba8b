/*
 * Shows or hides the search panel through one flag: handlers only change it, and the refresh after
 * the action applies it.
 */
#include "framework/corvel/qryfunc.h"

#include "framework/corvel/button.h"

namespace ostrel {

Qryfunc::Qryfunc(Clerk& clerk, std::function<bool(const Text&)> seek) {
  const Action search = [this, &clerk, seek] {
    if (before_search) before_search();
    if (!seek(key_)) clerk.tell("查不到您所輸入的資料<" + key_ + ">", Icon::information, "訊息欄");
    // Reached after a miss as well, so the panel closes either way; if the search throws, it stays
    // open.
    open_ = false;
  };
  const Row panel{box.width(14).on_enter(search), Button{"開始", search},
                  Button{"結束", [this] { open_ = false; }}};
  fill_with(*this, panel);
  // It keeps its room, so that the screen does not jump.
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  on_refresh(*this, [this] { setVisible(open_); });
}

void Qryfunc::open() {
  open_ = true;
  box.focus();
}

}  // namespace ostrel
