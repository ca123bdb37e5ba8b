/*
 * Lets the operator pick a table file and copies its telephones and addresses into the student
 * records. The path starts as `perdata` in the folder from the s_wdir setting and can be
 * overtyped.
 */
#include "basic/form/perdata_up.h"

#include "basic/portal_contacts.h"
#include "basic/web_folder.h"
#include "framework/corvel/corvel.h"
#include "platform/files/paths.h"

namespace ostrel::basic {

PerdataUpDialog::PerdataUpDialog(Office& office)
    : Screen(office, "個人基本資料轉入更新作業視窗"),
      path_(shown_folder(office, office.settings.get(s_wdir)) + "perdata") {
  lay_out(Column{Box{"來源檔案", path_}.width(44),
                 Row{Stretch{}, Button{"轉入", [this] { update_contacts(); }}, CloseButton{"離開"}}});
}

void PerdataUpDialog::update_contacts() {
  const Text typed = path_.trimmed();
  if (typed.blank()) {
    clerk_.ask("您必須指定正確的檔案");
    return;
  }
  const std::filesystem::path file = office_.path(typed, ".dbf");
  if (!std::filesystem::exists(file)) throw Failure("您必須指定正確的檔案\n找不到 " + path_text(file));
  if (!clerk_.ask("您確定要將" + typed + "的資料轉入更新目前系統的perdata\n確定要麼做嗎?")) return;
  const int changed = take_portal_contacts(store_, file);
  // Set only once the update has returned, so a failure leaves answer() false; an update that
  // changed nothing still counts.
  updated_ = true;
  clerk_.tell(fmt::format("資料轉入更新完畢，共更新{:6}筆資料", changed), Icon::question);
}

}  // namespace ostrel::basic
