#include "basic/web_folder.h"
#include "framework/corvel/corvel.h"
#include "framework/corvel/work_window.h"
#include "maintenance/form/portal_folder_box.h"
#include "maintenance/form/table_boxes.h"
#include "maintenance/portal_copy.h"

namespace ostrel::maintenance {
namespace {

constexpr TableBox boxes[] = {
    {"班級代碼檔(class)", "class"},
    {"上學期編班(scou)", "scou"},
    {"下學期編班(scoL)", "scol"},
    {"學籍成績檔(stusco)", "stusco"},
    {"個人基本資料檔(perdata)", "perdata"},
    {"教師課表查詢檔(srsch)", "srsch", false},
    {"教學組排課檔(table)", "table", false},
    {"註冊組開課檔(scotab)", "scotab"},
    {"註冊組選課檔(sltcor)", "sltcor"},
    {"課程代碼檔(corse)", "corse"},
    {"教師代碼檔(sir)", "sir"},
    {"學籍資料檔(studata)", "studata"},
    {"班級課表查詢檔(clsch)", "clsch", false},
    {"專案資料庫(ostrel)", description_file},
};

constexpr const char* copy_order[] = {"class",  "scou",   "scol",  "perdata", "stusco",        "studata",
                                      "scotab", "sltcor", "corse", "sir",     description_file};

std::string shown(const std::string& table) {
  return table == "scol" ? "scoL" : table;
}

class UpwebdataScreen : public Screen {
 public:
  explicit UpwebdataScreen(Office& office) : Screen(office, "上傳指定的資料檔至網站作業視窗") {
    const Condition never = [] { return false; };
    lay_out(Column{
        portal_folder_box(office_, "[網站資料庫目錄]", folder_),
        Group{"[指定]", Row{Spinner{"學年度", term_.year, 1, 999}.enabled_when(never),
                            Choice{"學期", term_.semester, {"上", "下"}}.enabled_when(never), Stretch{}}},
        table_boxes(boxes, ticked_), Label{"「開始上傳」作業會將勾選的檔案上傳至指定的網站目錄中。"},
        status_line(),
        Row{Stretch{}, Button{"開始上傳(&U)", [this] { upload(); }}, CloseButton{"結束作業(&X)"}}});
  }

 private:
  void upload() {
    if (!clerk_.ask("您確定要將目前資料庫中的資料上傳至網站嗎?", Icon::information)) return;
    const std::filesystem::path folder = basic::web_folder(office_, folder_);
    const Warnings losses = copy(folder, ticked_tables(ticked_, copy_order));
    clerk_.progress("上傳工作結束");
    losses.tell(clerk_, "下列資料的字無法照寫：");
    clerk_.tell("上傳完畢");
  }

  /// 取消 stops the copy between two files: those done are in place, each whole, and the others as they were.
  Warnings copy(const std::filesystem::path& folder, const std::vector<std::string>& tables) {
    WorkWindow work(this, "上傳中..請稍後");
    std::size_t started = 0;
    const auto starting = [&](const std::string& table) {
      const std::string said = shown(table) + " 上傳中..請稍後";
      clerk_.progress(said);
      if (work.goes_on(said, static_cast<double>(started++) / static_cast<double>(tables.size())))
        return true;
      clerk_.progress(fmt::format("已取消，{} 之前的檔案已上傳", shown(table)));
      return false;
    };
    return copy_to_portal(office_, folder, tables, starting, [&] { (void)work.goes_on(); });
  }

  Text folder_;
  Term term_ = office_.term;
  Ticked ticked_;
};

const Offer<UpwebdataScreen> upwebdata{"upwebdata"};

}  // namespace
}  // namespace ostrel::maintenance
