/*
 * Prints the register changes of one year, semester and batch as a workbook or as upload files.
 * The boxes edit `run_` in place, and each build passes it to `change_lines` together with the
 * output wanted, then gives the lines to the matching builder. The right click on the upload
 * button reads no lines and works from the file name alone.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/documents.h"
#include "rosters/form/review.h"
#include "rosters/status_changes.h"

namespace ostrel::rosters {
namespace {

class StueprnScreen : public Screen {
 public:
  explicit StueprnScreen(Office& office) : Screen(office, "學籍異動名冊列印視窗") {
    hold<Stue, Studata, Perdata, Deptno, Ecode, Class, Scou>();
    // The office's term is just the starting value; the user can choose another.
    run_.year = office.term.year;
    run_.semester = office.term.semester;
    lay_out(Column{
        Label{"學籍異動名冊列印的功能，首先會依照指定的學年度和期次作篩選，並依照年級、科別、異動種類作分類，"
              "再將資料轉"
              "至 MS - EXECEL。"}
            .wrapped(40),
        Row{Spinner{"[學年度]", run_.year, 1, 999}, Choice{"[學期]", run_.semester, {"上學期", "下學期"}}},
        Row{Box{"[期次]", run_.batch}.mask("!"), Box{"[異動代碼首碼]", run_.categories}},
        Row{Button{"進修學校格式", [this] { sheet(ChangeOutput::continuing); }}.tip("將資料轉出至MS-EXCEL"),
            Button{"日校格式", [this] { sheet(ChangeOutput::day); }}.tip("將資料轉出至MS-EXCEL"),
            upload_button(), CloseButton{}.tip("不玩了!")}});
  }

 private:
  void sheet(ChangeOutput output) {
    // `output` chooses both the lines and the sheet, so the two agree. Anything but `day` gets the
    // continuing sheet; uploads go through their own button.
    const std::vector<ChangeLine> lines = change_lines(office_, run_, output);
    hand_over(office_,
              output == ChangeOutput::day ? change_day_sheet(office_, run_, lines)
                                          : change_continuing_sheet(office_, run_, lines),
              "學籍異動名冊");
  }

  Button upload_button() {
    const Action build = [this] {
      // The name is not used here. The call comes first so that anything it throws over the batch
      // stops the build before lines are read.
      change_file_name(office_, run_.batch);
      const EfilePair pair = change_files(office_, run_, change_lines(office_, run_, ChangeOutput::upload));
      build_efile(office_, pair, nothing_found_text("異動資料"), review_in_browse(office_));
    };
    const Action copy = [this] {
      const std::string name = change_file_name(office_, run_.batch);
      copy_efile_text(office_, "異動名冊", name, name + "c", review_in_browse(office_));
    };
    return Button{"轉成電子檔", build}.on_right_click(copy).tip(
        "將資料轉出至文字檔(左鍵：重新產生/右鍵：編輯輸出)2007-10-18修正");
  }

  ChangeRun run_;
};

const Offer<StueprnScreen> stueprn{"stueprn"};

}  // namespace
}  // namespace ostrel::rosters
