/*
 * Carries the classes, memberships, courses and club data of a chosen term into the next one. The
 * user sets the term to start from and says whether just the marked classes are meant, and
 * promote() then does the work in one call.
 */
#include <QScopeGuard>

#include "framework/panels/clmark_pick.h"
#include "registry/promotion.h"

namespace ostrel::registry {
namespace {

constexpr const char* explanation =
    "自動升級功能是將全校的所有班級(系統會自動解除記號)"
    "、班級編班、班級開課資料、社團選填資料自動升級至下一個學期作業中，"
    "待升級完畢後，請別忘了到公用變數設定的地方，將目前的學年度與學期調整為正確的資料，最後恭禧您又完成了一個"
    "學期，加油哦!";

class RemoteScreen : public Screen {
 public:
  explicit RemoteScreen(Office& office) : Screen(office, "升級作業(恭禧老爺，賀禧夫人!)") {
    hold<Class, Scou, Scotab, Studata>();
    lay_out(Row{classes_, Column{Spinner{"請輸入原來的年度", from_.year, 1, 999},
                                 Choice{"請選擇原來的學期", from_.semester, {"上學期", "下學期"}},
                                 Label{explanation}.wrapped(44), status_line().bold(), Stretch{},
                                 Row{Stretch{},
                                     Button{"開始升級(&S)", [this] { start(); }}.tip(
                                         "將班級、編班、課程、社團依指定學年期升級"),
                                     CloseButton{"結束(&X)"}}}});
  }

 private:
  void start() {
    const bool marked_only = clerk_.ask("只升級指定班級嗎?");
    clerk_.progress("處理中...請稍後");
    // No step is reported before all are stored, since a failure undoes them all.
    std::string_view finished;
    // Runs on every way out of start(), also when promote() throws. The text is still empty then,
    // so the busy message goes away without a claim of success.
    const auto report = qScopeGuard([&] { clerk_.progress(finished); });
    promote(store_, from_, marked_only);
    finished =
        "班級代碼檔升級完畢\n學生編班檔升級完畢\n社團資料升級完畢\n班級課程表升級完畢\n班級人數統計完畢";
  }

  ClmarkPick classes_{office_};
  // Starts from the term in the settings and is edited in place by the two boxes, without touching
  // office_.term.
  Term from_ = office_.settings.term();
};

const Offer<RemoteScreen> remote{"remote"};

}  // namespace
}  // namespace ostrel::registry
