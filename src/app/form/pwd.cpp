/*
 * Shows the password records in account order, in a modal window without a close box, and offers
 * that screen under the name "pwd".
 */
#include "framework/corvel/corvel.h"

namespace ostrel::app {
namespace {

class PwdScreen : public Basform<Password> {
 public:
  explicit PwdScreen(Office& office)
      : Basform(office, "密碼設定作業", office.store.from<Password>().order_by(Password::by_account()),
                modal) {
    without_close_box();
    // Keep hashed() on the password box; nothing else here sets it apart from the plain ones.
    lay_out_record(Column{Box{"帳號", field(&Password::pas_id)},
                          Box{"密碼", field(&Password::pas_num)}.limit(10).hashed(),
                          Box{"姓名", field(&Password::pas_name)}, Box{"等級", field(&Password::level)},
                          Check{"確認", open_field(&Password::sure)}},
                   {look_button()});
  }
};

const Offer<PwdScreen> pwd{"pwd"};

}  // namespace
}  // namespace ostrel::app
