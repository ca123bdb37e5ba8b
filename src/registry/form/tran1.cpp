/*
 * Brings new students in through a dialog in two steps: a source is staged in `pertemp`, then the
 * staged rows are transferred. A text file is staged when it is chosen and can be looked through
 * first, while the workbook is staged as part of the transfer itself. staged_text_file_ ties the
 * two steps together for text files.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/source_workbook.h"
#include "platform/files/paths.h"
#include "registry/form/dialogs.h"
#include "registry/new_student_import.h"

namespace ostrel::registry {
namespace {

constexpr const char* explanation =
    "「轉入」作業會將指定的文字檔(或EXCEL檔)的內容，先行轉入暫存檔並流覽，確認後再正式轉入學籍檔<studata>、"
    "學生個人基本資料檔<perdata>、編班檔(指定的學年度和學期)<scoX>。";

constexpr const char* no_file = "請先選擇檔案開啟";

class Tran1Dialog : public Screen {
 public:
  explicit Tran1Dialog(Office& office) : Screen(office, "匯入資料作業視窗") {
    hold_alone<Pertemp>();
    hold<Studata, Perdata, Scou>();
    lay_out(Column{
        Row{Box{"[來源]", file_name_}.width(40).enabled_when([this] { return !from_workbook_; }),
            Button{QStyle::SP_DialogOpenButton, "choose", "開啟指定文字檔", [this] { load_text_file(); }},
            Button{"流覽來源檔(&W)", [this] { review(); }}},
        Row{Spinner{"學年度", term_.year, 1, 999}, Choice{"學期", term_.semester, {"上", "下"}}},
        Group{"[轉入]", Column{Check{"EXCEL", from_workbook_}.tip("系統會自動打開載入\\OSTREL\\STUDATA.XLS"),
                               Label{explanation}.wrapped(66)}},
        Row{Stretch{}, Button{"開始轉入(&T)", [this] { transfer(); }}, CloseButton{"結束作業(&X)"}}});
  }

 private:
  void load_text_file() {
    const auto file = clerk_.choose({"文字檔", "*.txt", office_.app_root});
    if (!file) return;
    file_name_ = path_text(*file);
    // Forgotten before staging and set again after it, so a file that fails halfway leaves nothing
    // that transfer would accept.
    staged_text_file_.reset();
    stage_new_students(office_, new_students_in_text(*file));
    staged_text_file_ = office_.path(file_name_);
    review();
  }

  void load_workbook() {
    const auto file = source_workbook(office_, "studata.xls");
    const Workbook book = read_workbook(file);
    // The workbook's rows replace those of a text file, which would have to be loaded again before
    // its transfer.
    staged_text_file_.reset();
    stage_new_students(office_, new_students_in(book.sheet()));
    open_for_operator(clerk_, file);
  }

  void review() {
    if (file_name_.blank()) throw Failure(no_file);
    browse(office_, store_.from<Pertemp>(), {.caption = "轉入暫存檔"});
  }

  void transfer() {
    if (from_workbook_) {
      // Compares the name now in the box with the file that was staged: a name changed after
      // loading is refused, as `pertemp` still holds the other file's rows.
      load_workbook();
    } else if (file_name_.blank() || staged_text_file_ != office_.path(file_name_)) {
      throw Failure(no_file);
    }
    // A workbook gives no birthplace, so the stored one is kept.
    transfer_staged_students(office_, {.term = term_, .birthplace = !from_workbook_});
  }

  Text file_name_;
  std::optional<std::filesystem::path> staged_text_file_;  ///< the one whose rows `pertemp` holds
  Term term_ = office_.term;
  bool from_workbook_ = false;
};

}  // namespace

void tran1(Office& office) {
  run_dialog<Tran1Dialog>(office);
}

}  // namespace ostrel::registry
