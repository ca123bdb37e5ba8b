/*
 * Asks for a term and a document text, stamps that term's changes with it and lists the student
 * numbers that stamp_changes() hands back. The caller gets true once the stamping has run.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/runs.h"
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
    Warnings unregistered;
    for (const Text& number : stamp_changes(store_, change_term_, document_))
      unregistered.add("學號：(" + padded(number, &Stue::c_non) + ")找不到學籍資料");
    unregistered.tell(clerk_, "下列異動記錄的核准文號沒有寫入學籍資料：", Icon::stop);
    // Accepts even when numbers were reported, because the stamping is done by then and answer()
    // must say so.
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
