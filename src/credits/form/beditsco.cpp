/*
 * Shows the term's make-up rows class by class, with a column for typing the scores, and offers
 * the steps around them: filling the rows from the make-up file, printing lists and a notice,
 * sending the scores back, and deleting. The grid gets its rows from `shown`, which reads the
 * current class, `order_` and `course_`. The handlers therefore steer the display by changing
 * those fields and not by touching the grid's rows.
 */
#include <QHeaderView>

#include "credits/form/controls.h"
#include "credits/makeup_results.h"
#include "framework/panels/score_grid.h"

namespace ostrel::credits {
namespace {

class BeditscoScreen : public Screen {
 public:
  explicit BeditscoScreen(Office& office)
      : Screen(office, fmt::format("補考成績處理視窗({}{})", office.term.year, office.term.gvarul()),
               modeless) {
    hold<Beditsco, Class, Sltcor, Scotab>();
    // The course filter belongs to the class it was picked in; kept on, it could leave another
    // class's grid empty.
    classes_.list.on_move = [this] { course_.reset(); };
    grid_.follow(classes_.list);
    sort_by_headings();
    narrow_by_course_cells();
    lay_out(Column{Label{"本功能會將本學期有補考的成績的資料，送回對應的選課成績檔(SLTCOR)"},
                   Row{classes_, grid_}, buttons()});
  }

 private:
  // These count from 0 in the order of the columns given to `grid_`, so the two must be changed
  // together.
  enum ColumnPlace { seat_column, number_column, name_column, course_column };

  Row buttons() {
    return {Button{QStyle::SP_ArrowDown, "fill", "將本學期的補考資料(ntgsco_B.dbf)送入補考作業檔中",
                   [this] { fill(); }},
            Button{QStyle::SP_FileDialogDetailedView, "lists", "列印各班各科成績輸入單",
                   [this] { print_lists(); }},
            Button{QStyle::SP_FileIcon, "notice", "列印補考結果公告", [this] { print_notice(); }},
            Button{QStyle::SP_DialogApplyButton, "send_back", "將本作業後的成績送回選課成績檔(sltcor.dbf)",
                   [this] { send_back(); }},
            Stretch{},
            Button{QStyle::SP_DialogCancelButton, "delete", "(左鍵:單一/右鍵:顯示)的記錄",
                   [this] { remove_current(); }}
                .on_right_click([this] { remove_shown(); }),
            Button{QStyle::SP_TrashIcon, "clear", "清除本學期的所有補考資料", [this] { remove_term(); }},
            source_file_button(office_),
            CloseButton{}.tip("結束作業(別忘了去成績輸入功能執行【計算】)")};
  }

  // Seat, student number and course each have an order of their own; a click on any other heading
  // leaves the order as it is.
  void sort_by_headings() {
    grid_.horizontalHeader()->setSectionsClickable(true);
    connect(grid_.horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
      act([&] {
        if (column == seat_column) order_ = Beditsco::by_seat();
        if (column == number_column) order_ = Beditsco::by_student();
        if (column == course_column) order_ = Beditsco::by_course();
      });
    });
  }

  void narrow_by_course_cells() {
    // The cursor stays in the score column, so it does not tell which cell was clicked.
    connect(&grid_, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& cell) { pressed_column_ = cell.column(); });
    // The press comes before the double click, so `pressed_column_` already tells the column. Only
    // a double click on a course narrows the grid to that course; a right click widens it again.
    grid_.on_double_click = [this] {
      if (pressed_column_ == course_column) course_ = grid_.current()->cr_no;
    };
    grid_.on_right_click = [this] { course_.reset(); };
  }

  // An empty class list is answered before its code is asked for. Otherwise the rows are those of
  // the class, and with a course picked only those of that course in the class.
  std::vector<Beditsco> shown() const {
    if (classes_.list.empty()) return {};
    const Query<Beditsco> rows = store_.where(&Beditsco::cl_no, classes_.code()).order_by(order_);
    return (course_ ? rows.where(&Beditsco::cr_no, *course_) : rows).all();
  }

  void fill() {
    fill_makeup_rows(office_);
    course_.reset();
  }

  void print_lists() {
    print_makeup_lists(office_, classes_.found_shown());
    // The screen goes back to seat order and to all courses after printing.
    order_ = Beditsco::by_seat();
    course_.reset();
  }

  void print_notice() {
    print_makeup_notice(office_);
    course_.reset();
  }

  void send_back() {
    clerk_.tell(fmt::format("共更新{:6}筆資料", send_back_makeup_scores(store_, office_.term)));
    course_.reset();
  }

  void remove_current() {
    const Beditsco* row = grid_.current();
    // Without a current row the question is not even asked.
    if (row &&
        clerk_.ask(fmt::format("你確定要刪除{}-{}這筆記錄?", row->p_name.trimmed(), row->cr_name.trimmed())))
      grid_.remove_current();
  }

  void remove_shown() {
    if (!clerk_.ask("你確定要刪除顯示的所有資料嗎?")) return;
    // Deletes just what the grid holds, so a picked course limits it to that course's rows in the
    // class. The filter is dropped afterwards, since it would have nothing left to show.
    remove_rows(store_, grid_.rows());
    course_.reset();
  }

  void remove_term() {
    // Copied once, so that the question and the deletion mean the same term. The deletion is given
    // only the term, so neither the class nor the course on display narrows it.
    const Term term = office_.term;
    if (!clerk_.ask(
            fmt::format("你確定要刪除顯示的{}學年度第{}學期的所有補考資料嗎?", term.year, term.gvarul())))
      return;
    makeup_rows(store_, term).remove();
  }

  // `grid_` comes last among these fields because its row function reads the ones above it.
  Order<Beditsco> order_ = Beditsco::by_seat();
  std::optional<Text> course_;
  // No column until the first press.
  int pressed_column_ = -1;
  ClmarkPick classes_{office_, {.heading = "[學年班級表]"}};
  ScoreGrid<Beditsco> grid_{office_,
                            [this] { return shown(); },
                            {column("座號", &Beditsco::sc_clno), column("學號", &Beditsco::sc_stno),
                             column("姓名", &Beditsco::p_name), column("科目", &Beditsco::cr_name),
                             column("原成績", &Beditsco::osco)},
                            &Beditsco::sco};
};

const Offer<BeditscoScreen> beditsco{"beditsco"};

}  // namespace
}  // namespace ostrel::credits
