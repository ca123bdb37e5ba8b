/*
 * Lets the user pick classes, tick options and start the semester transfer. The checks write
 * straight into one options record, which goes to transfer_semester with the class list when the
 * button is pressed. The screen stays open afterwards, so another run can follow with other
 * options.
 */
#include "framework/panels/clmark_pick.h"
#include "scores/form/dialogs.h"
#include "scores/semester_transfer.h"

namespace ostrel::scores {
namespace {

class CalscoScreen : public Screen {
 public:
  explicit CalscoScreen(Office& office) : Screen(office, "計算期末成績視窗") {
    hold<Class, Scotab, Sltcor, Stusco, Studata>();
    one_at_a_time("tmp2");
    lay_out(Row{
        classes_,
        Column{Label{"本功能會根據使用者選擇的班級來計算期末成績，本功能僅會計算班級開課檔中有作記號的科目"}
                   .wrapped(44),
               Group{"", Form{{"[A1：學業成績(智育)]", "<A2：德行成績>"},
                              {"[A3：體育成績]", "<A4：群育成績>"},
                              {"<A5：實習成績>", "[A6：軍訓成績]"}}},
               Check{"實習成績轉入學籍", options_.practice_average}.tip(
                   "會將<實習>(類)成績合計為實習成績(A5)並送回學籍成績<學時制專用>"),
               Check{"學業成績包含實習", options_.practice_in_academic}.tip(
                   "將實習類成績併入計算於學業成績<學分制專用>"),
               Check{"加速計算", options_.skip_course_ranks}.tip("不計算各項科目的排名，計算速度最快!"),
               Check{"已退學除外", options_.skip_leavers}, Stretch{}, status_line(),
               Row{Stretch{},
                   Button{"計算", [this] { transfer(); }}.tip("學分制的計算成績模組(成績為-1表示不列入評量)"),
                   CloseButton{"離開"}}}});
  }

 private:
  // Takes the classes the list shows, not just the selected row. The closing message comes only
  // when transfer_semester returns; a throw skips it.
  void transfer() {
    transfer_semester(office_, classes_.shown(), options_);
    clerk_.progress("計算完畢!");
  }

  ClmarkPick classes_{office_, {.heading = "[學年班級表]", .all_button = false}};
  TransferOptions options_;
};

const Offer<CalscoScreen> door{calsco};

}  // namespace
}  // namespace ostrel::scores
