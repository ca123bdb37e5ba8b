#include "framework/corvel/corvel.h"
#include "registry/form/dialogs.h"
#include "registry/status_changes.h"

namespace ostrel::registry {
namespace {

class EdocDialog : public Screen {
 public:
  explicit EdocDialog(Office& office) : Screen(office, "異動核准文號處理視窗") {
    lay_out(Column{Box{"異動學期次", change_term_}.mask("99!"), Box{"異動文號", document_}.width(36),
                   Row{Stretch{}, Button{"沒錯了!", [this] { stamp(); }}}});
  }

  bool answer() const { return result() == Accepted; }

 private:
  void stamp() {
    for (const Text& number : stamp_changes(store_, change_term_, document_))
      clerk_.stop("學號：(" + number + ")找不到學籍資料");
    accept();
  }

  Text change_term_;
  Text document_ = ApprovalDocument::preset;
};

}  // namespace

bool edoc(Office& office) {
  return run_dialog<EdocDialog>(office);
}

}  // namespace ostrel::registry
