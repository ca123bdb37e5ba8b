/*
 * Offers a screen that prints the students transferred in during a chosen year, semester and batch
 * as one workbook.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/documents.h"
#include "rosters/transfers_in.h"

namespace ostrel::rosters {
namespace {

class TraninScreen : public Screen {
 public:
  explicit TraninScreen(Office& office) : Screen(office, "轉入學生名冊列印視窗") {
    hold<Stue, Studata, Deptno, Ecode>();
    // The office's term is a starting value that the boxes may overwrite.
    run_.year = office.term.year;
    run_.semester = office.term.semester;
    // Reads `run_` at the press, so it prints what the boxes hold at that moment.
    const Action print = [this] {
      hand_over(office_, transfer_in_sheet(office_, run_, transfers_in(office_, run_)), "轉入學生名冊");
    };
    lay_out(Column{Label{"學籍異動名冊列印的功能，首先會依照指定的學年度和期次作篩選，並依照年級、科別、異動"
                         "種類作分類，再將資料轉"
                         "至MS-EXECEL。"}
                       .wrapped(40),
                   Row{Spinner{"[學年度]", run_.year, 1, 999}, Box{"[期次]", run_.batch}.mask("!")},
                   Choice{"[學期]", run_.semester, {"上學期", "下學期"}},
                   Row{Button{"匯出(&O)", print}.tip("將資料轉出至MS-EXCEL"), CloseButton{}.tip("不玩了!")}});
  }

 private:
  TransferInRun run_;
};

const Offer<TraninScreen> tranin{"tranin"};

}  // namespace
}  // namespace ostrel::rosters
