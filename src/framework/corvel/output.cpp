/*
 * Runs the export dialog over three members: target, source and format. The controls are bound to
 * them, and the screen commits what was typed before a handler runs, so start and write read the
 * members directly. Without a source the table handed in is browsed and written; otherwise the
 * named file is opened for the export.
 */
#include "framework/corvel/output.h"

#include "framework/corvel/box.h"
#include "framework/corvel/browse.h"
#include "framework/corvel/button.h"
#include "framework/corvel/choices.h"
#include "framework/corvel/screen.h"
#include "framework/utility/table_export.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"

namespace ostrel {
namespace {

class OutputScreen : public Screen {
 public:
  OutputScreen(Office& office, Table& table) : Screen(office, "檔案輸出格式視窗"), table_(table) {
    lay_out(Column{
        Label{"本功能會依<輸出檔名>設定的檔案名稱，將目前的考生基本資料(含成績)檔資料轉出至指定的檔中，"
              "而這個輸出檔是可以指定輸出的格式(DBF 或 XLS)"}
            .wrapped(64),
        Box{"[輸出檔名]", target_}.tip("來源檔案路徑名稱"),
        Row{Box{"[來源]", source_}.tip("來源檔案路徑名稱"),
            Button{QStyle::SP_DialogOpenButton, "choose_source", "開啟來源檔案",
                   [this] { choose_source(); }}},
        Choice{"[格式]", format_, {"資料庫格式", "MS-EXCEL", "純文字檔"}},
        Row{Stretch{}, Button{"開始轉出(&T)", [this] { start(); }}.tip("開始執行合併檔案"),
            CloseButton{"結束作業(&X)"}.tip("結束目前工作回到建檔工作")}});
  }

 private:
  void choose_source() {
    const auto file = clerk_.choose({"資料檔(*.dbf)", "*.dbf", office_.app_root});
    if (!file) return;
    DbfTable chosen(*file);
    browse(office_, chosen);
    // Set last, so a file that throws on opening or browsing leaves the earlier source in place.
    source_ = path_text(*file);
  }

  void start() {
    if (source_.blank()) {
      browse(office_, table_);
      // Read again after the browsing, so that write gets the rows as they are now.
      table_.reload();
      write(table_);
    } else {
      write(DbfTable(office_.path(source_, ".dbf")));
    }
  }

  void write(const Table& table) {
    // A blank target ends here without a message, though with a blank source the browsing has
    // already taken place.
    if (target_.blank()) return;
    export_table(office_, table, target_, format_);
    clerk_.tell("匯出完畢", Icon::question);
  }

  Table& table_;
  Text target_ = path_text(office_.app_root / "DATA1");
  Text source_;
  ExportFormat format_ = ExportFormat::dbf;
};

}  // namespace

void output(Office& office, Table& table) {
  OutputScreen(office, table).run();
}

}  // namespace ostrel
