/*
 * Imports an exam's scores from a portal file, or clears the zero scores there. A path must first
 * pass check_portal_file in open_file(); that fills file_, which enables both job buttons and is
 * what the jobs read. The path in the box is saved as a setting on each change, independently of
 * file_.
 */
#include "framework/corvel/corvel.h"
#include "platform/files/paths.h"
#include "platform/store/row_table.h"
#include "scores/portal_scores.h"

namespace ostrel::scores {
namespace {

class DnwebscoScreen : public Screen {
 public:
  explicit DnwebscoScreen(Office& office) : Screen(office, "匯入指定考次的網路成績資料作業視窗") {
    hold_alone<ScoreDifference>();
    hold<Sltcor, Scotab>();
    start_from_usual_file();
    const Condition never = [] { return false; };
    const Condition is_open = [this] { return file_.has_value(); };
    lay_out(
        Column{Label{"依指定的學年度、學期與考次，以班級代碼、課程代碼及學號比對網站的成績，並將不同的成績匯"
                     "入選課成績"}
                   .wrapped(70),
               Row{Box{"[來源]", path_}.width(44).on_change([this] { save_path(); }),
                   Button{QStyle::SP_DirOpenIcon, "choose", "選擇檔案後自動開啟", [this] { choose_file(); }},
                   Button{QStyle::SP_DialogApplyButton, "open_file", "開啟資料庫", [this] { open_file(); }}},
               Row{Spinner{"學年度", term_.year, 1, 999}.enabled_when(never),
                   Choice{"學期", term_.semester, {"上", "下"}}.enabled_when(never),
                   Spinner{"[考次]", options_.exam, 1, 5}},
               Check{"指定", options_.narrowed}.tip("指定匯入的班級代碼"),
               Row{Box{"[班級代碼]", options_.class_code}.mask("99!99999").tip("請輸入指定的班級代碼8碼"),
                   Box{"[年級]", options_.grade}.mask("9").tip("請輸入指定的年級"),
                   Box{"[課程代碼]", options_.course}.mask("!!!!!")}
                   .enabled_when([this] { return options_.narrowed; }),
               Check{"僅顯示", options_.only_show}.tip("顯示更正的資料"),
               Row{Stretch{}, Button{"下載(&D)", [this] { download(); }}.enabled_when(is_open),
                   Button{"清除(C)", [this] { clear_zeros(); }}
                       .tip("將SCORECT檔內各班各科成績為零的成績項目清除(EMPTY)")
                       .enabled_when(is_open),
                   CloseButton{"結束作業(&X)"}}});
  }

 private:
  // Keeps the folder of the saved path and puts the usual file name behind it: D:/web/old.dbf has
  // its last separator at index 6, so the first 7 characters stay and D:/web/SCOREC.DBF results.
  // Without a separator find_last_of gives npos, adding 1 wraps to 0, and the bare file name is
  // left.
  void start_from_usual_file() {
    const std::string last = path_.str();
    if (office_.settings.has(s_webdir)) path_ = last.substr(0, last.find_last_of("\\/") + 1) + "SCOREC.DBF";
    save_path();
  }

  void save_path() { office_.settings.set(s_webdir, path_.trimmed()); }

  void choose_file() {
    const auto chosen = clerk_.choose({"開啟", "*.dbf *.DBF", office_.path(path_)});
    path_ = chosen ? path_text(*chosen) : "";
    if (chosen) open_file();
  }

  // Clears file_ first and sets it last, so a check that throws leaves the job buttons disabled
  // and skips the saving below.
  void open_file() {
    file_.reset();
    const std::filesystem::path named = office_.path(path_);
    check_portal_file(named);
    save_path();
    file_ = named;
  }

  void download() {
    // The result is dropped: should the call throw for this exam, the job ends before the question
    // and the import.
    portal_field(options_.exam);
    if (!clerk_.ask("您確定要下載網站上的成績資料嗎", Icon::information)) return;
    RowTable differences = table_of(import_portal_scores(office_, *file_, options_));
    if (options_.only_show) browse(office_, differences, {.read_only = true});
    clerk_.tell(fmt::format("轉入完畢，共轉入更新<{}>筆資料", differences.size()));
    close();
  }

  void clear_zeros() {
    clerk_.tell(fmt::format("共清除{:6}筆零成績", clear_portal_zeros(office_, *file_, options_.exam)));
  }

  // Copied for display in disabled boxes; the import is given office_ instead.
  Term term_ = office_.term;
  Text path_ = office_.settings.get(s_webdir);
  std::optional<std::filesystem::path> file_;
  PortalImport options_{.exam = office_.exam};
};

const Offer<DnwebscoScreen> door{form::dnwebsco};

}  // namespace
}  // namespace ostrel::scores
