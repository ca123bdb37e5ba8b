/*
 * Shows the course table in an editable grid, with commands to add, delete, find, filter and
 * bulk-load courses. The buttons built by filters() and workbooks() mostly go through
 * then_to_grid(), which gives the grid the focus before the command runs. The query in shown_ ties
 * the parts together: view() replaces it and the usage marking works on it. Filters rely on the
 * stored cr_mark column, so the marks they set stay in the table afterwards.
 */
#include "basic/course_codes.h"
#include "basic/course_workbooks.h"
#include "basic/form/course_dialogs.h"
#include "framework/corvel/corvel.h"
#include "framework/utility/source_workbook.h"

namespace ostrel::basic {
namespace {

Query<Corse> all_courses(Store& store) {
  return store.from<Corse>().order_by(Corse::by_code());
}

Grid<Corse>::Columns course_columns() {
  // One builder serves the four grades: credits(2) makes the column headed 學分2 over
  // Corse::credit_text_field(2), edited as two digits, a slash and two digits.
  const auto credits = [](int grade) {
    return column(fmt::format("學分{}", grade), Corse::credit_text_field(grade)).mask("99/99").editable();
  };
  // The 切 column has its own read and write functions: any non-zero cr_sep shows as ticked, and a
  // write needs a Value that holds a bool, which is stored as 0 or 1.
  return {column("記", &Corse::cr_mark).editable(),
          column("課程碼", &Corse::cr_no).mask("!!!99").editable(),
          column("課程名稱", &Corse::cr_name).editable(),
          credits(1),
          credits(2),
          credits(3),
          credits(4),
          column("課程種類", &Corse::cr_kind)
              .options({"(一般)", "(專業)", "(活動)", "(實習)"})
              .tip("請按右側下拉式選擇課程種類")
              .editable(),
          column("必修記號", &Corse::cr_mlslt).options({"必修", "選修", "零學分", "認證"}).editable(),
          column("簡", &Corse::cr_name1).editable(),
          column("英", &Corse::cr_namee).width(16).editable(),
          column("優先", &Corse::cr_sltkind)
              .options(timetabling_priorities())
              .width(4)
              .tip("排課時是否優先")
              .editable(),
          column<Corse>("切", 2, [](const Corse& course) { return course.cr_sep != 0; })
              .tip("課程是否切割")
              .writes([](Corse& course, const Value& split) { course.cr_sep = std::get<bool>(split); }),
          column("最佳安排", &Corse::cr_arg).editable()};
}

class CorseScreen : public Basform1<Corse> {
 public:
  explicit CorseScreen(Office& office)
      : Basform1(office, "", all_courses(office.store), course_columns(), modal) {
    hold<Stusco, Timetable, Scotab>();
    grid_.lines(15);
    sltbtn_.newcmd.does(then_to_grid([this] { addcor(office_); }));
    sltbtn_.delcmd.does(then_to_grid([this] { delete_course(); }));
    sltbtn_.qrycmd.does([this] { qryfunc_.open(); });
    const Label warning = Label{"請勿任意變更課程學分設定，否則會造成嚴重的錯誤!"}.bold().colour(Qt::darkRed);
    lay_out_grid(Column{grid_, Row{filters(), Stretch{}, workbooks()}, Row{warning, Stretch{}, qryfunc_}});
  }

 private:
  Row filters() {
    // Captures `use` by value because the action outlives this call, but reads shown_ through
    // `this` at the time of the click. The marking therefore covers the courses of the filter then
    // in force.
    const auto usage = [this](CourseUse use) {
      return then_to_grid([this, use] { mark_course_usage(shown_, use); });
    };
    return Row{
        filter("有課篩選", [this] { mark_timetabled_courses(store_, office_.term, department_.trimmed()); })
            .tip("將本學年度學期的排課檔內有用到的科目篩選出來!(左鍵:篩選/右鍵:全選)"),
        filter("科別篩選", [this] { mark_department_courses(store_, department_); })
            .tip("指定篩選右側指定課程首3碼【科別代碼】(左鍵:篩選/右鍵:全選)"),
        Box{department_}.mask("!!!").tip("請輸入指定的科別代碼"),
        filter("新舊篩選", [this] { mark_newly_numbered_courses(store_); })
            .tip("篩選出第四碼為字母者(左鍵：篩選/右鍵：全選)"),
        Button{"課程代碼設定", usage(CourseUse::timetable)}
            .on_right_click(usage(CourseUse::offering))
            .tip("排課檔用過(A<左鍵>)，修課檔用過(B<右鍵>)，學籍成績檔用(C)，皆用(D)"),
        Button{QStyle::SP_FileDialogListView, "code_map", "課程代碼對照表(關聯)",
               then_to_grid([this] { map_codes(); })}};
  }

  Row workbooks() {
    // False only when editing_or_fresh() holds without editing(), that is, while the buttons are
    // still fresh. Once editing has started, or when neither state holds, the import is available.
    const Condition once_edited = [this] { return sltbtn_.editing() || !sltbtn_.editing_or_fresh(); };
    return Row{Button{"轉入EXCEL課表", then_to_grid([this] { load_definitions(); })}
                   .tip("將CORSE.XLS的資料轉入")
                   .enabled_when(once_edited),
               Button{"特殊轉換", [this] { renumber(); }},
               Button{"特殊轉入", then_to_grid([this] { add_from_workbook(); })}.on_right_click(
                   then_to_grid([this] { load_english_names(); }))};
  }

  // Despite the name, the focus moves first and the action follows, so the grid keeps the focus
  // even if the action throws.
  Action then_to_grid(Action action) {
    return [this, action] {
      grid_.focus();
      action();
    };
  }

  /// A click marks courses and shows only those; a right click shows all.
  Button filter(std::string_view caption, Action mark) {
    // The mark must run before the query is shown, since the query selects on the cr_mark values
    // that it has just written.
    const Action marked = [this, mark] {
      mark();
      view(all_courses(store_).where(&Corse::cr_mark, not_blank()));
    };
    return Button{caption, marked}.on_right_click([this] { view(all_courses(store_)); });
  }

  void view(const Query<Corse>& courses) {
    shown_ = courses;
    grid_.rewind();
    grid_.focus();
  }

  // The usage check comes before the question. Its result is not used here, so it can stop the
  // deletion only by throwing.
  void delete_course() {
    if (grid_.empty()) return;
    require_unused_course(store_, grid_.current()->cr_no);
    if (clerk_.ask("曾經被使用過的課程是不可以任意刪除的\n刪除後的後果要自行負責哦!\n您確定是否刪除此記錄？",
                   Icon::question, "紀錄維護訊息"))
      grid_.remove_current();
  }

  /// Goes on to the course that was entered next.
  void map_codes() {
    if (grid_.empty()) return;
    // A copy, so that the id compared below is still that of the course edited, whatever happens
    // to the grid's current row while the dialog is open.
    const Corse course = *grid_.current();
    corse_r(office_, course);
    // Finds the smallest id above the current one, because the grid is sorted by code and not by
    // entry. From id 5 with rows 4, 9, 7 it skips 4, takes 9, then replaces it with 7. Only rows
    // in the grid count, so a filter limits the walk; after the last id the grid stays put.
    std::optional<RowId> next;
    for (const Corse& other : grid_.rows())
      if (other.id > course.id && (!next || other.id < *next)) next = other.id;
    if (next) grid_.go_to_id(*next);
  }

  void load_definitions() {
    if (!clerk_.ask("確定要載入EXCEL的課表，\n這可能會蓋過原來的課程定義哦!", Icon::information)) return;
    const auto file = workbook_path(office_, "corse.xls");
    Warnings refused;
    load_course_definitions(store_, read_workbook(file).sheet(), refused);
    open_for_operator(clerk_, file);
    refused.tell(clerk_, "下列課程沒有轉入：");
  }

  // Changes the workbook only: no store is passed, so the course table keeps its codes. The result
  // is handed over under the name that add_from_workbook() reads.
  void renumber() {
    Workbook book = read_workbook(source_workbook(office_, "課程代碼(新).xls"));
    renumber_course_codes(book.sheet());
    book.sheet().fit_columns();
    hand_over(office_, book, "課程代碼(新)");
  }

  void add_from_workbook() {
    const auto file = source_workbook(office_, "課程代碼(新).xls");
    Warnings refused;
    // Rows that are turned down are gathered in `refused` while the rest go in, and are reported
    // last, after the count.
    const int added = add_new_courses(store_, read_workbook(file).sheet(), refused);
    open_for_operator(clerk_, file);
    clerk_.tell(fmt::format("共新增{:4}筆資料", added));
    refused.tell(clerk_, "下列課程沒有轉入：");
  }

  void load_english_names() {
    if (!clerk_.ask("這個功能是要將指定的【英文課程名稱】內的英文課程名稱載入?")) return;
    const auto file = source_workbook(office_, "英文課程名稱.xls");
    Warnings refused;
    const int loaded = load_english_course_names(store_, read_workbook(file).sheet(), refused);
    open_for_operator(clerk_, file);
    clerk_.tell(fmt::format("共載入{:4}筆資料", loaded));
    refused.tell(clerk_, "下列課程沒有轉入：");
  }

  Text department_;
  // Jumps to a course whose code begins with the typed text, so a department prefix is enough. The
  // focus moves to the grid even when nothing matches.
  Qryfunc qryfunc_{clerk_, [this](const Text& code) {
                     grid_.focus();
                     return grid_.find([&](const Corse& course) { return course.cr_no.starts_with(code); });
                   }};
};

const Offer<CorseScreen> from_menu{"corse"};
const Offer<CorseScreen> from_offering{form::corse};

}  // namespace
}  // namespace ostrel::basic
