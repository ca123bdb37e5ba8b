/*
 * Offers the screen on which the class table is edited in a grid. The grid fetches its rows
 * through read(), which goes by view_: the marked classes, those of the term, or the classes of
 * every term. The buttons that change marks do so first and then call view(), which sets view_ and
 * rewinds the grid, so that the new state is shown. The marks are kept in the store, not in the
 * screen.
 */
#include "basic/class_table.h"
#include "basic/form/class_controls.h"
#include "framework/corvel/corvel.h"
#include "framework/panels/class_tools.h"
#include "framework/utility/class_marks.h"
#include "framework/utility/documents.h"
#include "framework/utility/runs.h"

namespace ostrel::basic {
namespace {

Grid<Class>::Columns class_columns(Store& store) {
  return {column("記", &Class::cl_mark1).mask("!").editable(),
          column("班級代號", &Class::cl_no).editable(),
          column("班級名稱", &Class::cl_name).editable(),
          column("導師姓名", &Class::cl_sir),
          column("碼", &Class::cl_sirno)
              .options(teacher_options(store))
              .width(13)
              .writes([&store](Class& row, const Value& code) {
                // Goes through the shared function so that the name in cl_sir follows the chosen
                // code; the name's own column is not editable.
                set_homeroom_teacher(store, row, to_text(code));
              }),
          column("(上)", &Class::cl_numu).editable(),
          column("(下)", &Class::cl_numl).editable(),
          column("種類", &Class::cl_kind)
              .options({"綜合日", "綜合補", "職日", "職補", "秋實", "春實", "國中技藝"})
              .width(8)
              .editable(),
          column("鐘點費", &Class::cl_fee).editable(),
          column("教室碼", &Class::cl_rm).editable(),
          column("學程", &Class::cl_exp)
              .tip("進修學校改填【班別代碼】01:核定 02:編制 03自足 04員工05重點產學班")
              .editable(),
          column("學分", &Class::cl_gra1).mask("999").tip("指定畢業必修學分").editable(),
          column("合計", &Class::cl_gra2).mask("999").tip("合計畢業總學分").editable()};
}

class ClassbaseScreen : public Screen {
 public:
  explicit ClassbaseScreen(Office& office) : Screen(office, "學年編班表作業", modeless) {
    hold<Class, Sir>();
    // Opening the screen deletes the classes without a code from the table.
    store_.where(&Class::cl_no, "").remove();
    grid_.lines(16);
    lay_out(Column{Label{"[學年班級表]"}.bold(), grid_, Row{marking(), Stretch{}, tools()}});
  }

 private:
  // The view term is reached only by taking the tick off 記號, and every_term only by 消記.
  enum class View { marked, term, every_term };

  Row marking() {
    return Row{Check{"記號", ticked_}.tip("僅顯示作上記號的班級").on_change([this] {
                 view(ticked_ ? View::marked : View::term);
               }),
               Button{"消記", [this] { clear_marks(); }}.tip("消除所有班級記號"),
               grade_button(1, "選擇一年級"),
               grade_button(2, "選擇二年級"),
               grade_button(3, "選擇三年級"),
               Button{"A", [this] {
                        // Marks first and changes the view second, since read() then asks for the
                        // marked classes.
                        marks().mark_all("A");
                        view(View::marked);
                      }}};
  }

  Row tools() {
    return Row{
        Button{"新增班級",
               [this] {
                 form::appclass(office_);
                 grid_.focus();
               }},
        Button{"刪除班級", [this] { delete_current_class(clerk_, grid_); }},
        Button{"整理",
               [this] {
                 tidy_class_names(store_, office_.term);
                 view(View::marked);
               }}
            .tip("將班級名稱半型空白換為全型空白"),
        Button{"導師",
               [this] {
                 // Works on the rows of the grid, so the current view decides which classes are
                 // corrected.
                 clerk_.tell(fmt::format("共修正{:4}筆資料!", fill_homeroom_codes(store_, grid_.rows())));
               }}
            .tip("以目前的導師中文名稱找出對應代碼"),
        Button{
            "列印",
            [this] { hand_over(office_, class_list_workbook(found(grid_.rows(), "班級")), "學年班級表"); }},
        CloseButton{}};
  }

  Button grade_button(int grade, std::string_view tip) {
    return Button{std::to_string(grade),
                  [this, grade] {
                    marks().mark_grade(grade, true);
                    view(View::marked);
                  }}
        .tip(tip);
  }

  void clear_marks() {
    // Not limited to the term, as marks() is: cl_mark1 is emptied for the whole table, and the
    // view that follows shows every term.
    store_.from<Class>().set(&Class::cl_mark1, "");
    view(View::every_term);
  }

  ClassMarks marks() const { return {store_, office_.term}; }

  void view(View next) {
    // Set before rewinding, because read() chooses its query by view_.
    view_ = next;
    grid_.rewind();
  }

  std::vector<Class> read() const {
    if (view_ == View::every_term) return store_.from<Class>().order_by(Class::gradept()).all();
    return view_ == View::marked ? marks().marked() : marks().all();
  }

  bool ticked_ = true;
  View view_ = View::marked;
  // The lambda looks at view_ at each call, not when the grid is made. Keep the grid declared
  // after view_, so that a read during construction would find it set.
  Grid<Class> grid_{office_, [this] { return read(); }, class_columns(store_)};
};

const Offer<ClassbaseScreen> classbase{"classbase"};

}  // namespace
}  // namespace ostrel::basic
