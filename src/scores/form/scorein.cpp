/*
 * Offers the screen that brings scores from scorebook files into the system. Its controls are
 * bound to the fields of options_, and the start button hands these to import_scorebooks(), which
 * does the actual work.
 */
#include "framework/corvel/corvel.h"
#include "school/tables.h"
#include "scores/scorebook_import.h"

namespace ostrel::scores {
namespace {

class ScoreinScreen : public Screen {
 public:
  explicit ScoreinScreen(Office& office) : Screen(office, "教師評量表成績轉入作業") {
    hold<Sltcor, Scotab>();
    Options kinds;
    std::string folders;
    // The choice of kinds and the note on folders are filled from the same table, so a kind added
    // to scorebook_kinds appears in both.
    for (const ScorebookKind& kind : scorebook_kinds) {
      kinds.emplace_back(kind.name);
      folders += fmt::format("{}：{}　", kind.name, kind.folder);
    }
    static_cast<QLabel&>(status_line().widget()).setText("處理中的檔案");
    lay_out(Column{Label{"本功能僅支援系統指定的檔案格式，並依指定的轉入<成績種類>與<考次>"
                         "，系統會至特定的檔案夾中取出所有的檔案，"
                         "讀入指定的考次的成績，如果系統中該考次已有成績，亦可圈選不同<寫入>"
                         "方式處理。寫入完畢後會在班級開課表中作上繳卷記錄"}
                       .wrapped(76),
                   Label{folders}, Choice{"[成績種類]", options_.kind, kinds},
                   Choice{"[考次]", options_.exam, {"段一", "段二", "平常", "期考", "期末總成績"}},
                   Choice{"[寫入方法]", options_.overwrite, {"空白寫入", "完全覆寫", "覆寫詢問"}},
                   Check{"關閉警告通知", options_.quiet}.tip(
                       "指定的EXCEL成績表找不到對應的學生，系統會顯示警告(勾取表示關閉)"),
                   status_line(),
                   Row{Stretch{}, Button{QStyle::SP_MediaPlay, "start", "開始轉入", [this] { start(); }},
                       CloseButton{"離開"}.tip("結束離開")}});
  }

 private:
  void start() {
    // The closing message is reached when the import returns; an exception from it skips the
    // message.
    import_scorebooks(office_, options_);
    clerk_.progress("檔案轉入完畢");
  }

  // Lives as long as the screen, so a second run starts from the choices of the first.
  ScorebookImport options_;
};

const Offer<ScoreinScreen> scorein{"scorein"};

}  // namespace
}  // namespace ostrel::scores
