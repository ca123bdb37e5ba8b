/*
 * Shows a dialog with a class list, the roster that follows from it, and boxes for the course,
 * grade and semester to enrol into. The button enrols the selected members with the values then in
 * the boxes, tells their number and closes.
 */
#include "credits/form/addrecrslt.h"

#include "credits/form/controls.h"
#include "framework/panels/class_tools.h"

namespace ostrel::credits {
namespace {

class AddrecrsltScreen : public Screen {
 public:
  AddrecrsltScreen(Office& office, EnrolmentTarget target)
      : Screen(office, "加選作業視窗"), target_(std::move(target)) {
    hold<Class, Recrslt>();
    classes_.clear_button->tip("消除所有的班級");
    name_roster_columns(roster_, "座號", "姓名");
    const Button number =
        serial_number_button(office_, classes_).on_right_click([] {}).tip("以目前選取的班級重新統計頁碼");
    lay_out(Row{
        classes_, roster_,
        Column{Box{"選課代碼", target_.r_no}.mask("XXXXX"), Box{"轉入學籍代碼", target_.cr_no}.mask("XXXXX"),
               Box{"年級", target_.grade}.mask("X"), Box{"學期", target_.ul}.mask("X"), Stretch{}, number,
               Button{"選入", [this] { enrol(); }}, CloseButton{"離開"}.tip("結束離開")}});
  }

 private:
  void enrol() {
    // Taken once, so that the members enrolled and the number told are the same.
    const std::vector<RosterMember> members = roster_.selected();
    enrol_specially(store_, target_, members);
    clerk_.tell(fmt::format("共選入{:5}筆資料", members.size()), Icon::question);
    close();
  }

  // The screen's own copy, which the boxes edit; the caller's target stays as it was.
  EnrolmentTarget target_;
  // Must stay declared before `roster_`, which is built from it.
  ClmarkPick classes_{office_, {.s_button = true, .grades_mark_this_term = true}};
  RosterList roster_{office_, classes_};
};

}  // namespace

void addrecrslt(Office& office, const EnrolmentTarget& target) {
  run_dialog<AddrecrsltScreen>(office, target);
}

}  // namespace ostrel::credits
