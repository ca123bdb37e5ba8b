/*
 * Prepares the term's fee data and moves it to the bank file. The class list and the roster beside
 * it supply the classes and students for the buttons: fee items are filled in for classes, edited
 * per student in the feebasep dialog, and transferred for the classes listed. A second group of
 * buttons repairs the class memberships on which the rosters rest.
 */
#include "fees/bank_file.h"
#include "fees/fee_codes.h"
#include "fees/form/feebasep.h"
#include "framework/panels/class_tools.h"
#include "framework/panels/list_tools.h"
#include "framework/panels/roster_list.h"
#include "framework/utility/runs.h"
#include "platform/files/dbf.h"
#include "registry/placement.h"

namespace ostrel::fees {
namespace {

class FeefuncScreen : public Screen {
 public:
  explicit FeefuncScreen(Office& office) : Screen(office, "學生繳費資料設定作業", modeless) {
    hold<Class, Scou, Perdata, Studata, Deptno, Feebase>();
    // Done before the buttons are laid out, as browsing, for one, opens the file at this path
    // directly.
    ensure_bank_file(bank_file(office));
    hold_alone<Smfeetmp>();
    hold_alone("smfee");
    offer_teacher_picker(office, classes_);
    classes_.clear_button->tip("消除所有的班級");
    roster_.tip("按兩下可以查看指定的繳費資料");
    roster_.on_double_click = [this] { open_items(); };
    lay_out(Row{Column{classes_, Row{class_tools()}},
                Column{Row{fee_buttons()}, roster_,
                       Row{clear_student_marks_button(office_, Icon::question), Stretch{},
                           CloseButton{"離開"}.tip("結束離開")}}});
  }

 private:
  // Seat filling has two reaches: left click takes the current class, right click every membership
  // of the term.
  Items class_tools() {
    return {head_count_button(office_, classes_, {.tells = false}),
            Button{"[編班]", [this] { browse(office_, this_class(), {.caption = "編班"}); }},
            serial_number_button(office_, classes_).on_right_click({}).tip("以目前選取的班級重新統計頁碼"),
            Button{"[座號補碼]", [this] { fill_seats(this_class()); }}
                .on_right_click([this] { fill_seats(whole_school()); })
                .tip("將目前編班的座位補足兩碼(左鍵:本班/右鍵:全校)"),
            Button{"[維護]", [this] { tidy(); }}.tip(
                "對全部的班級之編班找不到相對應的個人資料、學籍資料者進行刪除")};
  }

  Items fee_buttons() {
    // Evaluated at each press. With no current class it gives an empty vector, so the fill is
    // asked for no classes.
    const auto this_class_only = [this] {
      const Class* current = classes_.list.current();
      return current ? std::vector<Class>{*current} : std::vector<Class>();
    };
    // The helper is captured by value because it is a local of this function, and the button
    // outlives the call; a reference to it would dangle.
    return {Button{"填入", [this, this_class_only] { fill(this_class_only()); }}
                .on_right_click([this] { fill(classes_.shown()); })
                .tip("將有記號的繳費代碼填入(左鍵：全班/右鍵：全校)"),
            Button{"刪除", [this] { remove_selected(); }}
                .on_right_click([this] { remove_all_items(); })
                .tip("刪除所有繳費設定(左鍵：選取/右鍵：全部)"),
            Button{"流覽", [this] { browse_bank_file(); }}.tip("流覽指定學生的銀行繳費檔"),
            Button{"轉出", [this] { transfer(); }}.tip("將個人繳費明細轉至繳費單格式")};
  }

  Query<Scou> whole_school() const { return memberships(store_, office_.term); }
  // Narrows the term's memberships to the class list's current code, so it follows the selection
  // whenever it is called.
  Query<Scou> this_class() const {
    return whole_school().where(&Scou::sc_no, classes_.code()).order_by(Scou::by_seat());
  }

  void fill_seats(const Query<Scou>& members) {
    clerk_.tell(fmt::format("共處理{:5}筆資料", registry::fill_seats(members, 2)));
  }

  // Covers the whole term whatever class is selected, hence the question before anything is
  // deleted. The classes are marked again afterwards.
  void tidy() {
    if (!clerk_.ask("您確定要刪除找不到相對應(所屬的班級代碼)學生編班資料?(包含無學籍、基本資料)")) return;
    clerk_.tell(fmt::format("共處理刪除{:5}筆資料", registry::tidy_memberships(store_, office_.term)));
    classes_.mark_all();
  }

  // A double click with no current row opens nothing.
  void open_items() {
    if (const RosterMember* member = roster_.current()) feebasep(office_, Text(member->sc_stno));
  }

  void fill(const std::vector<Class>& classes) {
    clerk_.tell(fmt::format("共填入{:6}筆資料!", fill_fee_items(store_, office_.term, classes)));
  }

  // The selection is taken once, before the loop. The number told is the count of selected
  // students, not of records found in the file: three selected tells 3.
  void remove_selected() {
    const std::vector<RosterMember> selected = roster_.selected();
    for (const RosterMember& member : selected) remove_from_bank_file(bank_file(office_), member.sc_stno);
    clerk_.tell(fmt::format("共刪除{:3}筆資料", selected.size()));
  }

  // The removal carries no condition and so empties Smfeetmp, whatever classes are listed or
  // selected; the question is the one chance to back out.
  void remove_all_items() {
    if (!clerk_.ask("您確定要刪除本學期的所有繳費資料嗎")) return;
    store_.from<Smfeetmp>().remove();
    clerk_.tell("刪除完畢!");
  }

  void browse_bank_file() {
    DbfTable table(bank_file(office_));
    browse(office_, table, {.caption = "銀行繳費檔", .read_only = true});
  }

  // Takes the classes the list shows, not only the current one, so narrowing the list narrows the
  // transfer.
  void transfer() {
    const int counted = transfer_to_bank(office_, found(classes_.shown(), "列出的班級"));
    clerk_.tell(fmt::format("共轉出{:6}筆資料!", counted));
  }

  // Must be declared before `roster_`, which is constructed from it.
  ClmarkPick classes_{office_,
                      {.heading = "[學年班級表]",
                       .columns = ClmarkOptions::Columns::head_counts,
                       .s_button = true,
                       .grades_mark_this_term = true,
                       .clearing_shows_all = true,
                       .shows_teacher = false}};
  RosterList roster_{office_, classes_, {.headings = {"記", "學號", "座", "姓名(* 女)", "退學"}}};
};

const Offer<FeefuncScreen> feefunc{"feefunc"};

}  // namespace
}  // namespace ostrel::fees
