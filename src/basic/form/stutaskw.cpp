/*
 * Assigns practice cadre titles to students, class by class, and prints the cadre roster. The left
 * list picks a class, the roster shows its students, and a title chosen on the right is written at
 * once to the selected ones. Which classes are listed depends on which_ and on the cl_mark2 marks;
 * view() sets both conditions together. A separate dialog maintains the titles themselves.
 */
#include "basic/form/class_controls.h"
#include "basic/practice_cadres.h"
#include "framework/panels/class_tools.h"
#include "framework/panels/list_tools.h"
#include "framework/panels/roster_list.h"
#include "framework/utility/documents.h"

namespace ostrel::basic {
namespace {

Query<Stutaskw> titles(Store& store) {
  return store.from<Stutaskw>().order_by(Stutaskw::by_code());
}

/// `stutaskw_ph`: the cadres' titles.
class TitlesDialog : public Basform1<Stutaskw> {
 public:
  explicit TitlesDialog(Office& office)
      : Basform1(
            office, "", titles(office.store),
            {column("代碼", &Stutaskw::tk_no).editable(), column("幹部名稱", &Stutaskw::tk_name).editable()},
            modal) {
    setWindowTitle("實習幹部片語視窗");
    without_close_box();
    qryfunc_.prompt("請輸入您要查詢代碼的資料");
    qryfunc_.box.mask("!");
    sltbtn_.qrycmd.does([this] { qryfunc_.open(); });
    lay_out_grid(Column{grid_, qryfunc_});
  }

 private:
  Qryfunc qryfunc_{clerk_, [this](const Text& code) {
                     // Matches on the beginning of the code, so a partial code finds a title too.
                     return grid_.find([&](const Stutaskw& title) { return title.tk_no.starts_with(code); });
                   }};
};

class StutaskwScreen : public Screen {
 public:
  explicit StutaskwScreen(Office& office) : Screen(office, "班級選填實習幹部作業", modeless) {
    hold<Class, Scou, Stutaskw>();
    lay_out(Row{Column{classes_, marking(), class_buttons()},
                Column{Label{"[編班]"}.bold(), roster_, Row{clear_student_marks_button(office_), Stretch{}}},
                Column{cadre_controls(), Stretch{}, CloseButton{"離開"}.tip("結束離開")}});
  }

 private:
  Row marking() {
    // `grade` is captured by value because the action outlives this call. The A button passes no
    // grade where the others pass 1 to 3.
    const auto marks = [this](std::optional<int> grade) {
      return [this, grade] {
        // Marks are written before the list is narrowed to marked classes, or the list would show
        // the previous marking.
        mark_cadre_classes(store_, office_.term, grade);
        view(Classes::with_students, true);
      };
    };
    // Shows the whole list afterwards, because with the marks gone a list of marked classes would
    // be empty.
    const Action clear = [this] {
      classes_of(store_, office_.term).set(&Class::cl_mark2, "");
      view(Classes::all, false);
    };
    return Row{Check{"記號", ticked_}.tip("僅顯示作上記號的班級").on_change([this] {
                 view(Classes::with_students, ticked_);
               }),
               Button{"消記", clear}.named("clear_class_marks"),
               Button{"1", marks(1)}.tip("選擇一年級"),
               Button{"2", marks(2)}.tip("選擇二年級"),
               Button{"3", marks(3)}.tip("選擇三年級"),
               Button{"A", marks({})}};
  }

  Row class_buttons() {
    return Row{Button{"新增", [this] { form::appclass(office_); }}.tip("新增一個班級"),
               Button{"刪除", [this] { delete_current_class(clerk_, classes_.list); }}.tip("刪除指定班級"),
               head_count_button(office_, classes_, {.leavers = Leavers::counted, .tells = false})};
  }

  Group cadre_controls() {
    // Reads the titles at each call, so edits made in the title dialog are included the next time
    // it is called.
    const auto every_title = [this] {
      return coded_options(titles(store_).all(), &Stutaskw::tk_no, &Stutaskw::tk_name);
    };
    // Only the print list has a blank entry, which stands for every cadre. The assignment list has
    // none, as removing a title is left to the C button.
    const auto or_all = [every_title] {
      Options options = every_title();
      options.insert(options.begin(), "");
      return options;
    };
    return Group{
        "[指定幹部]",
        Form{{DropDown{"", assigned_, every_title}.width(16).tip("指派選定學生幹部職務").on_change([this] {
                assign(assigned_);
              }),
              Button{"C", [this] { assign(""); }}.tip("清除幹部")},
             {Button{"幹部", [this] { run_dialog<TitlesDialog>(office_); }}.tip("按我可以編輯幹部代碼名稱")},
             {DropDown{"", printed_, or_all}.width(16).tip("空白表示所有幹部"),
              Button{"列印", [this] { print(); }}.tip("列印指定的幹部資料")}}};
  }

  enum class Classes { all, with_students };

  void view(Classes which, bool marked_only) {
    // Must be set before the list is refreshed, since the filter given to classes_ reads it for
    // each class.
    which_ = which;
    marked_only ? classes_.show_marked() : classes_.show_all();
  }

  Query<Scou> members() const { return memberships(store_, office_.term.semester); }

  void assign(const Text& cadre_code) {
    // Writes only to memberships of the current semester, and an empty code takes the title away.
    // With nobody selected the id list is empty and matches no rows, so nothing is written.
    std::vector<RowId> ids;
    for (const Scou& member : roster_.selected()) ids.push_back(member.id);
    members().with_ids(ids).set(&Scou::sc_taskw, cadre_code);
  }

  void print() {
    hand_over(office_, cadre_roster(office_, printed_), "實習幹部名冊");
    // Leaves the marked classes on view, including those without students.
    view(Classes::all, true);
  }

  // The order of these members matters: which_ is set before classes_, whose filter reads it, and
  // classes_ is built before roster_, which is constructed from it.
  Classes which_ = Classes::all;
  bool ticked_ = true;
  Text assigned_, printed_;
  ClmarkPick classes_{office_,
                      {.heading = "[學年班級表]",
                       .columns = ClmarkOptions::Columns::head_counts,
                       .mark = &Class::cl_mark2,
                       .only =
                           [this](const Class& each) {
                             return which_ == Classes::all || each.head_count(office_.term.semester) != 0;
                           },
                       .buttons = false}};
  RosterList roster_{
      office_, classes_, {.cadres = true, .headings = {"記", "學號", "座", "姓名(* 女)", "退"}}};
};

const Offer<StutaskwScreen> stutaskw{"stutaskw"};

}  // namespace
}  // namespace ostrel::basic
