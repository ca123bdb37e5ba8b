/*
 * Offers the screen that converts or removes course codes in the score records. The user fills a
 * table of old and new codes on the left and sets the scope on the right; convert() and remove()
 * then pass that scope to functions that do the work. The pairs live in the store, not in the
 * screen, so they are still there at the next opening.
 */
#include "scores/code_conversion.h"
#include "scores/form/dialogs.h"

namespace ostrel::scores {
namespace {

class TconvertScreen : public Screen {
 public:
  explicit TconvertScreen(Office& office) : Screen(office, "變更科目代碼作業") {
    hold_alone<Tconvert>();
    hold<Stusco>();
    // The grid needs a row to type in, so an empty table gets a blank one. Going past the last row
    // adds another.
    if (!store_.from<Tconvert>().exists()) store_.insert(Tconvert{});
    pairs_.on_past_end = [this] { pairs_.add(); };

    const Options classes = coded_options(classes_of(store_, office.term).order_by(Class::by_code()).all(),
                                          &Class::cl_no, &Class::cl_name);
    // The scope is either one class or a cohort and department. The tick box switches between
    // them, and the controls of the other kind are disabled.
    const Condition any_class = [this] { return !scope_.one_class; };
    lay_out(Row{
        pairs_,
        Column{Label{"這項功能是運用在轉換學籍成績檔內的科目代碼，使用者可自行編定轉換定義表(TCONVET.DBF)"
                     "，然後按執行開始轉換"}
                   .wrapped(44),
               Box{"[學號首碼]", scope_.cohort}.mask("9").enabled_when(any_class),
               DropDown{"[限定科別]", scope_.department, department_options(store_)}.enabled_when(any_class),
               Check{"指定班級", scope_.one_class},
               DropDown{"[班級]", scope_.class_code, classes}.enabled_when(std::not_fn(any_class)), Stretch{},
               Row{Button{"清除課程表", [this] { clear(); }}.tip("將左側的表格內的資料全部清除"),
                   Button{"代換", [this] { convert(); }}, Button{"刪除", [this] { remove(); }},
                   CloseButton{"離開"}}}});
  }

 private:
  // Clears away rows with both codes blank, such as the starter row or one added by moving past
  // the end. A row with just one code filled in stays.
  void on_close() override { store_.where(&Tconvert::old, Text()).where(&Tconvert::new_, Text()).remove(); }

  void clear() {
    if (!clerk_.ask("確定要刪除所有資料?", Icon::information)) return;
    // Removal and the new blank row go together, so a failure between them cannot leave the grid
    // without a row to type in.
    Transaction transaction(store_);
    store_.from<Tconvert>().remove();
    store_.insert(Tconvert{});
    transaction.commit();
  }

  void convert() {
    if (!clerk_.ask("您確定要進行課程代碼轉換嗎?")) return;
    clerk_.tell(fmt::format("共有{:6}筆資料，轉換成功!", convert_course_codes(office_, scope_)));
  }

  void remove() {
    if (!clerk_.ask("您確定要進行指定課程代碼刪除?")) return;
    clerk_.tell(fmt::format("共有{:6}筆資料，刪除成功!", remove_course_codes(office_, scope_)));
  }

  ConversionScope scope_;
  Grid<Tconvert> pairs_{office_,
                        [this] { return store_.from<Tconvert>().all(); },
                        {column("原來課程代碼", &Tconvert::old).mask("XXXXX").editable(),
                         column("更換課程代碼", &Tconvert::new_).mask("XXXXX").editable()}};
};

const Offer<TconvertScreen> door{tconvert};

}  // namespace
}  // namespace ostrel::scores
