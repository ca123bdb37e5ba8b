/*
 * Shows the change records as a list that can be filtered and sorted, and carries a change over to
 * the student's other records on request. The filter and the order are kept apart: show replaces
 * the first, sort the second, and each query put on screen combines the two. Batch work writes to
 * the store directly, so it ends in show_all, which fetches the rows anew and drops the filter.
 */
#include "registry/form/change_record_form.h"
#include "registry/form/dialogs.h"
#include "registry/form/masks.h"
#include "registry/record_repairs.h"
#include "registry/status_changes.h"

namespace ostrel::registry {
namespace {

class StueScreen : public Basform<Stue> {
 public:
  explicit StueScreen(Office& office)
      : Basform(office, "異動作業", office.store.from<Stue>().order_by(Stue::by_change_code())) {
    hold<Studata, Perdata, Scou, Deptno, Ecode, Schno>();
    sltbtn_.newcmd.does([this] { add(); });
    sltbtn_.exitcmd.does([this] {
      if (clerk_.ask("您確定要離開【異動作業】嗎?這次新增或修改的資料別忘了按【更新】哦!")) close();
    });
    qryfunc_.prompt("請輸入您要查詢的新學號");
    qryfunc_.box.mask(student_number_mask);
    // Puts the rows in student number order before a search for a number runs.
    qryfunc_.before_search = [this] { sort("學號", Stue::by_number()); };
    // Returns to the row whose id on_close stored.
    rows_.go_to(office.settings.get(s_stucnt2));
    lay_out_record(Column{form_, view_buttons()}, work_buttons());
  }

 private:
  Row view_buttons() {
    return Row{Label{[this] { return "[" + order_name_ + "排序]"; }}.width(12),
               order_button("學號", &Stue::c_non, "按我照異動後(學號)排序"),
               order_button("生日", &Stue::c_bdaten, "按我照異動後(生日)排序"),
               order_button("日期", &Stue::c_edate, "按我照異動後(異動日期)排序"),
               order_button("姓名", &Stue::c_namen, "按我照異動後(姓名)排序"),
               order_button("科別", &Stue::c_deptn, "按我照異動後(科別代碼)排序"),
               order_button("年級", &Stue::c_graden, "按我照異動後(年級)排序"),
               Button{"自然", [this] { sort("自然", {}); }}.tip("按我就照鍵入順序"),
               Stretch{},
               filtering(Button{QStyle::SP_FileDialogContentsView,
                                "same_term",
                                "按<左鍵>篩選出指定學期次的資料，按<右鍵>全選",
                                {}},
                         &Stue::c_eyear),
               filtering(Button{"異動碼"}.tip("按<左鍵>篩選出指定的異動碼資料，按<右鍵>全選"), &Stue::c_eno)};
  }

  Items work_buttons() {
    const Action stamp = [this] {
      // The list is fetched again only when the dialog reports true; otherwise filter and position
      // stay.
      if (edoc(office_)) show_all();
    };
    return {look_button("看看").tip("使用條列式查看資料"), Button{"文號", stamp}.tip("批次處理異動核准文號"),
            Button{"整理", [this] { tidy(); }}.tip("以日期為排序新學號為指標將異動代碼更新學籍資料"),
            Button{"更新", [this] { apply_change(office_, rows_.current()); }}.tip(
                "按我來更新學籍、個人、編班資料哦!")};
  }

  Button order_button(const char* name, Key<Stue> key, std::string_view tip) {
    return Button{name, [=, this] { sort(name, {key}); }}.tip(tip);
  }

  /// To the records that agree with the shown one in this field.
  Button filtering(const Button& button, Text Stue::*field) {
    // The value is read from the current row at the click, so a second filter button starts again
    // from the whole table and does not narrow the first result.
    const Action narrow = [=, this] {
      show(store_.where(field, rows_.current().*field));
      rows_.first();
    };
    return button.does(narrow).on_right_click([this] { show_all(); });
  }

  // Remembers the query without its order, so that sort can apply another order to the same rows
  // later.
  void show(const Query<Stue>& changes) {
    filtered_ = changes;
    rows_.show(changes.order_by(order_));
  }

  void show_all() { show(store_.from<Stue>()); }

  void sort(std::string name, Order<Stue> order) {
    order_name_ = std::move(name);
    order_ = std::move(order);
    show(filtered_);
  }

  // Takes over the date and the term of the last row in the present order and filter, so a run of
  // changes from one day need not repeat them.
  void add() {
    rows_.last();
    const Stue last = rows_.current();
    rows_.add({.c_edate = last.c_edate, .c_eyear = last.c_eyear});
    start_editing();
  }

  void tidy() {
    clerk_.tell(fmt::format("共更正{:4}筆資料", tidy_change_codes(office_)), Icon::question);
    // The order is set before show_all, which reads it when it builds the query.
    order_ = {&Stue::c_edate};
    show_all();
  }

  void complete_entry_documents() {
    if (!clerk_.ask("此功能會將原入學文號中缺少【號】字補齊?")) return;
    // Works on the filtered rows alone: with one term filtered, the documents of other terms stay
    // as they are.
    const int count = complete_documents(filtered_, &Stue::c_odoc);
    show_all();
    clerk_.tell(fmt::format("共處理了{:6}筆資料!", count));
  }

  ChangeRecordForm::Editing editing() {
    return {[this] { return sltbtn_.editing() && !rows_.empty(); },
            Button{QStyle::SP_ArrowRight, "look_up", "依異動前的學號帶出學籍資料",
                   [this] { fill_change(office_, rows_.current()); }},
            Button{QStyle::SP_DialogApplyButton, "complete_entries", "補齊原文號的【號】字",
                   [this] { complete_entry_documents(); }}
                .enabled_when([this] { return sltbtn_.editing() || !sltbtn_.editing_or_fresh(); })};
  }

  void on_close() override { office_.settings.set(s_stucnt2, static_cast<int>(rows_.id())); }

  // This and order_ repeat the query handed to Basform in the constructor. Change them together,
  // or the first sort or filter would start from something other than what is on screen.
  Query<Stue> filtered_ = store_.from<Stue>();
  Order<Stue> order_ = Stue::by_change_code();
  std::string order_name_;
  ChangeRecordForm form_{office_, rows_, editing()};
};

const Offer<StueScreen> stue{"stue"};

}  // namespace
}  // namespace ostrel::registry
