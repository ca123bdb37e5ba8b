/*
 * Puts up the print dialog of the student change list, which is drawn up either by a range of
 * dates or by a school term.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/documents.h"
#include "statistics/changed_students.h"

namespace ostrel::statistics {
namespace {

class StuelstScreen : public Screen {
 public:
  explicit StuelstScreen(Office& office) : Screen(office, "學生異動一覽表") {
    hold<Stue, Perdata, Class>();
    const Condition by_date = [this] { return mode_ == 1; };
    const Condition by_term = [this] { return mode_ == 2; };
    lay_out(Form{{Box{"統計日期：從", options_.from}.enabled_when(by_date),
                  Box{"至", options_.to}.enabled_when(by_date)},
                 {Choice{"[統計方式]", mode_, {"日期", "學期次"}}},
                 {Box{"學期次：", options_.term}.mask("99!").enabled_when(by_term)},
                 {Box{"異動首碼：", options_.first_digit}.mask("9")},
                 {Check{"備註加印", options_.remarks}.tip("備註欄位加印電話、家長、地址")},
                 {Row{Button{"開始列印", [this] { print(); }}, CloseButton{"結束"}}}});
  }

 private:
  void print() {
    // The boxes of the mode not chosen are disabled but their values stay in options_, so this
    // field has to tell which ones count. Mode 2 gives term; any other value gives date.
    options_.by = mode_ == 2 ? ChangeListOptions::By::term : ChangeListOptions::By::date;
    hand_over(office_, changed_student_list(office_, options_), "學生異動一覽表");
  }

  // The term box starts with the current term's gvaryear() and gvarul() joined.
  ChangeListOptions options_{.term = office_.term.gvaryear() + office_.term.gvarul()};
  int mode_ = 1;
};

const Offer<StuelstScreen> stuelst{"stuelst"};

}  // namespace
}  // namespace ostrel::statistics
