/*
 * Puts up the class print screen for basic student data and adds an upload button with two
 * actions. A left click generates the upload from the chosen classes; a right click calls
 * copy_registry_text with names made from the term. Both actions pass on review_in_browse.
 */
#include "framework/panels/class_print_screen.h"
#include "framework/utility/documents.h"
#include "rosters/form/review.h"
#include "statistics/registry_lists.h"
#include "statistics/registry_upload.h"

namespace ostrel::statistics {
namespace {

class PerlstScreen : public ClassPrintScreen {
 public:
  explicit PerlstScreen(Office& office) : ClassPrintScreen(office, "班級個人基本資料列印視窗") {
    hold<Class, Scou, Perdata, Studata>();
    const Print print = [this](const auto& classes) {
      hand_over(office_, registry_list_sheets(office_, classes), "學生基本資料一覽表");
    };
    lay_out_beside_classes({}, {print_button(print), upload_button()});
  }

 private:
  Button upload_button() {
    const Action build = [this] {
      ClmarkPick& list = classes();
      // A mark box that is empty or holds just spaces means the classes shown; with a mark typed,
      // the picked ones are used.
      const std::vector<Class> chosen =
          list.box_mark.trimmed().blank() ? list.found_shown() : list.found_picked();
      generate_registry_upload(office_, chosen, rosters::review_in_browse(office_));
      list.show_marked();
      list.list.focus();
    };
    const Action copy = [this] {
      // The name is worked out from the term at each click; a name N gives Nc as the second one.
      const std::string name = registry_upload_name(office_.term);
      rosters::copy_registry_text(office_, name, name + "c", rosters::review_in_browse(office_));
    };
    return Button{"轉成電子檔(&N)", build}.on_right_click(copy).tip(
        "將資料轉出至文字檔(左鍵：產生/右鍵：編輯)");
  }
};

const Offer<PerlstScreen> perlst{"perlst"};

}  // namespace
}  // namespace ostrel::statistics
