#include "framework/corvel/corvel.h"
#include "maintenance/structure_export.h"
#include "platform/files/paths.h"

namespace ostrel::maintenance {
namespace {

class StructScreen : public Screen {
 public:
  explicit StructScreen(Office& office)
      : Screen(office, "輸出資料結構視窗"), folder_(path_text(office.app_root / "data")) {
    lay_out(Column{Box{"檔案路徑", folder_}.width(50),
                   Row{Label{"[處理中的檔案]"}, Label{[this] { return current_; }}.width(20), Stretch{}},
                   Row{Stretch{}, Button{"開始輸出(&G)", [this] { export_all(); }}}});
  }

 private:
  void export_all() {
    export_structures(office_, office_.path(folder_.trimmed()), [this](std::string_view name) {
      current_ = Text(name);
      reload();
    });
    clerk_.tell("檔案結構輸出完畢", Icon::question, "訊息視窗");
    close();
  }

  Text folder_;
  Text current_;
};

const Offer<StructScreen> door{"struct"};

}  // namespace
}  // namespace ostrel::maintenance
