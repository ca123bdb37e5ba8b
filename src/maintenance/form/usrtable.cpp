#include "basic/web_folder.h"
#include "framework/corvel/corvel.h"
#include "maintenance/form/portal_folder_box.h"
#include "maintenance/portal_users.h"
#include "school/tables.h"

namespace ostrel::maintenance {
namespace {

class UsrtableScreen : public Screen {
 public:
  explicit UsrtableScreen(Office& office) : Screen(office, "新增(刪除)使用者至電子翠微坊", modeless) {
    hold<Perdata, Sir, Studata>();
    lay_out(
        Column{portal_folder_box(office_, "[網站資料庫來源目錄]", folder_),
               Group{"[指定]", Row{Spinner{"入學年度", entry_year_, 1, 999}, Stretch{}}},
               Label{[this] { return explanation(); }},
               Row{Stretch{},
                   Button{"開始新增", [this] { add(Leavers::left_school); }}
                       .on_right_click([this] { add(Leavers::unregistered); })
                       .tip("左鍵：僅新增/右鍵：先刪除無學籍者，再新增"),
                   Button{"刪除離職", [this] { delete_departed(); }}.tip("刪除教師資料庫中已離職的教師資料"),
                   CloseButton{"結束"}}});
  }

 private:
  /// The initial password stays in the setting; the screen only says whether there is one.
  std::string explanation() const {
    const bool has_password = !office_.settings.get(s_wpwd).trimmed().blank();
    return fmt::format(
        "此項功能會將目前系統中新進的學生和新進的教師資料，【新增】至電子翠微坊中的\n"
        "【使用者】的清單中，預設學生的等級為【1】沒有密碼，而教師的等級為【2】，\n"
        "密碼預設為【{}】。",
        has_password ? "****" : "尚未設定");
  }

  void add(Leavers leavers) {
    office_.settings.reload();
    if (!clerk_.ask("您確定要將目前資料庫中的學生、教師資料新增至網站嗎?", Icon::information)) return;
    const UserCounts counts =
        add_portal_users(office_, basic::web_folder(office_, folder_), entry_year_, leavers);
    clerk_.tell(user_counts_text(counts, leavers), Icon::question);
  }

  void delete_departed() {
    office_.settings.reload();
    if (!clerk_.ask("您確定要將網站中已離職的教師資料刪除嗎?")) return;
    const int deleted = delete_departed_teachers(office_, basic::web_folder(office_, folder_));
    clerk_.tell(fmt::format("共刪除{:4}筆離職教師資料", deleted));
  }

  Text folder_;
  int entry_year_ = office_.term.year;
};

const Offer<UsrtableScreen> usrtable{"usrtable"};

}  // namespace
}  // namespace ostrel::maintenance
