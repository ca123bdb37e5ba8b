#include "basic/web_folder.h"
#include "framework/corvel/corvel.h"
#include "maintenance/form/portal_folder_box.h"
#include "maintenance/form/table_boxes.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_merge.h"

namespace ostrel::maintenance {
namespace {

constexpr TableBox boxes[] = {
    {"班級代碼檔(class)", "class"},
    {"上學期編班(scou)", "scou"},
    {"下學期編班(scoL)", "scol"},
    {"學籍成績檔(stusco)", "stusco"},
    {"個人基本資料檔(perdata)", "perdata"},
    {"教師課表查詢檔(srsch)", "srsch"},
    {"教學組排課檔(table)", "table", false},
    {"註冊組開課檔(scotab)", "scotab"},
    {"註冊組選課檔(sltcor)", "sltcor"},
    {"課程代碼檔(corse)", "corse"},
    {"教師代碼檔(sir)", "sir"},
    {"學籍資料檔(studata)", "studata"},
    {"班級課表查詢檔(clsch)", "clsch"},
    {"專案資料庫(ostrel)", description_file},
    {"獎懲紀錄檔(awrec)", "awrec"},
    {"導師評語檔(comment)", "comment"},
    {"上學期德行成績檔(dscou)", "dscou"},
    {"下學期德行成績檔(dscoL)", "dscol"},
    {"缺曠紀錄檔(absence)", "absence"},
};

class UpwebScreen : public Screen {
 public:
  explicit UpwebScreen(Office& office) : Screen(office, "上傳資料至電子翠微坊作業視窗") {
    const Box years[] = {year_box("入學年度", entry_years_[0]), year_box("", entry_years_[1]),
                         year_box("", entry_years_[2])};
    lay_out(Column{
        portal_folder_box(office_, "[目地資料夾]", folder_),
        Group{"[指定]", Column{Row{Spinner{"學年度", options_.term.year, 1, 999},
                                   Choice{"學期", options_.term.semester, {"上", "下"}}, Stretch{}},
                               Row{years[0], years[1], years[2], Stretch{}}}},
        Check{"先刪除再上傳", options_.empty_first}.tip(
            "勾取此項目表示會先將網站的資料庫內容先清除，再上傳指定資料!"),
        Row{table_boxes(boxes, ticked_),
            Label{[this] { return progress_; }}.width(50).lines(std::ssize(boxes) + 1)},
        Label{"「上傳」作業會將定依年度學期考次再比對網站資料庫的代碼後，開始上傳系統內相對應的檔案紀錄。"}
            .wrapped(70),
        Row{Stretch{}, Button{"上傳(&U)", [this] { upload(); }}, CloseButton{"結束作業(&X)"}}});
  }

 private:
  void upload() {
    if (!clerk_.ask("您確定要將目前資料庫中的資料上傳至網站嗎?")) return;
    progress_.clear();
    options_.entry_years.assign(std::begin(entry_years_), std::end(entry_years_));
    const std::filesystem::path folder = basic::web_folder(office_, folder_);
    options_.ticked.clear();
    for (const auto& [table, ticked] : ticked_) {
      if (ticked) options_.ticked.insert(table);
    }
    const Warnings losses = upload_to_portal(office_, folder, options_, [this](std::string line) {
      if (line.ends_with('\r')) line.pop_back();
      show_line(line);
    });
    show_line("全部檔案上傳完畢!");
    losses.tell(clerk_, "上傳完畢，但有些字無法照寫：");
  }

  /// The line is seen at once, though the run goes on.
  void show_line(const std::string& line) {
    progress_ += (progress_.empty() ? "" : "\n") + line;
    reload();
  }

  Text folder_;
  UploadOptions options_{{.term = office_.term}};
  Text entry_years_[3] = {Text(std::to_string(office_.term.year - 2)),
                          Text(std::to_string(office_.term.year - 1)),
                          Text(std::to_string(office_.term.year))};
  Ticked ticked_;
  std::string progress_;
};

const Offer<UpwebScreen> upweb{"upweb"};

}  // namespace
}  // namespace ostrel::maintenance
