/*
 * Builds the modal roster screen on top of the shared roster panel and adds tools for the current
 * class or the whole school. For the seat filling and the sending back, a left click passes the
 * query for one class and a right click the query for the term, so each is written once and takes
 * its members as a query. The tools that change records then tell the clerk the count that the
 * called function returned.
 */
#include "registry/form/roster_panel.h"
#include "registry/placement.h"

namespace ostrel::registry {
namespace {

class ClassScreen : public RosterPanel {
 public:
  explicit ClassScreen(Office& office)
      : RosterPanel(office, "學年編班表作業", modal,
                    {.heading = "[學年班級表]",
                     .columns = ClmarkOptions::Columns::serial_number,
                     .s_button = true,
                     .grades_mark_this_term = true,
                     .clearing_shows_all = true}) {
    hold<Studata>();
    classes_.clear_button->tip("消除所有的班級");
    lay_out(panel({serial_number_button(office, classes_),
                   Button{"作記", [this] { send_back_marks(); }}.tip(
                       "此按鈕會將目前有出現在的班級記號，送回至目前編班的學生學籍表中!")},
                  {Button{"[編班]", [this] { browse(office_, this_class(), {.caption = "編班"}); }},
                   Button{"[座號補碼]", [this] { fill(this_class(), 2); }}
                       .on_right_click([this] { fill(whole_school(), ask_seat_digits()); })
                       .tip("將目前編班的座位補足兩碼(左鍵:本班/右鍵:全校)"),
                   Button{"送回", [this] { send_back(this_class()); }}
                       .on_right_click([this] { send_back(whole_school()); })
                       .tip("將目前的編班科別、年級、座號、記號等送回學籍檔(左鍵:本班/右鍵:全校)"),
                   Button{"[維護]", [this] { tidy(); }}.tip(
                       "對全部的班級之編班找不到相對應的個人資料、學籍資料者進行刪除")}));
  }

 private:
  Query<Scou> whole_school() const { return memberships(store_, office_.term); }
  // Built anew at each call, so a tool works on the class that is current when its button is
  // clicked.
  Query<Scou> this_class() const {
    return whole_school().where(&Scou::sc_no, classes_.code()).order_by(Scou::by_seat());
  }

  // Yes gives 2 and no gives 3. The left click on the same button fills to 2 without asking.
  int ask_seat_digits() { return clerk_.ask("補齊【2】碼請按「是」，【3】碼請按「否」") ? 2 : 3; }

  void fill(const Query<Scou>& members, int digits) {
    clerk_.tell(fmt::format("共處理{:5}筆資料", fill_seats(members, digits)), Icon::question);
  }

  void send_back(const Query<Scou>& members) {
    clerk_.tell(fmt::format("共送回{:5}筆資料", send_back_placement(members)), Icon::question);
  }

  void send_back_marks() {
    const bool clear_first = clerk_.ask("要不要先清除學籍表內所有的記號?");
    clerk_.tell(fmt::format("共有{:6}筆記錄作上記號",
                            send_back_class_marks(store_, office_.term, classes_.shown(), clear_first)));
  }

  void tidy() {
    // Leaving here keeps both the memberships and the class marks as they were.
    if (!clerk_.ask("您確定要刪除找不到相對應(所屬的班級代碼)學生編班資料?(包含無學籍、基本資料)")) return;
    clerk_.tell(fmt::format("共處理刪除{:5}筆資料", tidy_memberships(store_, office_.term)), Icon::question);
    classes_.mark_all();
  }
};

const Offer<ClassScreen> roster{"class"};

}  // namespace
}  // namespace ostrel::registry
