/*
 * Opens retake classes and places students with failed credits in them. find_demand() works out
 * from the credit file which courses are needed, selected demand rows become classes, and failed
 * credits are then placed in the current class or spread over all listed ones. Picking a class
 * narrows the failed credits to its subject, which prepares the rows for place(). The enrolment
 * list follows the class list and shows the outcome.
 */
#include "credits/form/addrecrslt.h"
#include "credits/form/retake_list.h"
#include "credits/retake_fees.h"
#include "credits/retake_rosters.h"

namespace ostrel::credits {
namespace {

class Reslt1Screen : public Screen {
 public:
  explicit Reslt1Screen(Office& office)
      : Screen(office, fmt::format("重補修開課編班作業({})", office.term.year), modeless) {
    // file_ is already open for exclusive access at this point, because members are built before
    // the constructor body runs.
    hold_alone<Recour>();
    hold<Recrtab, Recrslt>();
    for (GridView* list : std::initializer_list<GridView*>{&demand_, &classes_, &failed_, &enrolled_}) {
      list->lines(7);
      // classes_ is left out because place(), show_failed_of_class() and the enrolment list all
      // work on its one current row.
      if (list != &classes_) list->select_many();
    }
    lay_out(Column{
        Row{Box{"[指定課程名稱]", name_}.width(20).tip("請輸入指定課程名稱，然後再按下【篩選】的按鈕")},
        Row{Column{demand_panel(), class_panel()}, Column{failed_panel(), enrolment_panel()}}, file_row()});
  }

 private:
  // Both ways of changing the file end by closing the window: file_ and stem_ were set up from the
  // old name, and the new one is picked up when the screen is next opened. The typed name is
  // stored here, whereas source_file_button has stored the chosen one before take_chosen runs.
  Row file_row() {
    const Action take_typed = [this] {
      set_s_sour(office_, stem_);
      close();
    };
    const Action take_chosen = [this] {
      clerk_.tell("系統更換檔案，這的視窗會暫時關閉，然後請重新再使用此項功能!");
      close();
    };
    return {Box{"[指定重補修檔案名稱]", stem_}.width(50).tip("請輸入指定檔名").on_leave(take_typed),
            source_file_button(office_, take_chosen), CloseButton{}};
  }

  Group demand_panel() {
    // The empty list is tested first, so the user is not asked to confirm the removal of nothing.
    const Action remove = [this] {
      if (!demand_.empty() && confirm_removal(clerk_)) remove_rows(store_, demand_.selected());
    };
    return {"開課需求",
            Column{demand_,
                   Row{demand_.grade_button(), demand_.semester_button(), demand_.name_button(name_),
                       Button{QStyle::SP_FileDialogDetailedView, "find_demand", "找出所有需要開課的科目名稱",
                              [this] { find_demand(); }},
                       Check{"僅有繳費", saved(s_only_rfee)}, Stretch{},
                       Button{QStyle::SP_TrashIcon, "delete_demand", "刪除所選取的課程名稱", remove},
                       Button{QStyle::SP_ArrowDown, "open_classes", "將所選取的課程名稱載入重修開課檔",
                              [this] { open_retake_classes(store_, office_.term, demand_.selected()); }}}}};
  }

  Group class_panel() {
    classes_.tip("指定篩選(左鍵:相同課程名稱學期/右鍵:相同課程名稱)");
    // A pick asks for the same subject including its semester; the right click below asks for the
    // same course name only.
    on_pick(classes_, [this] { show_failed_of_class(true); });
    classes_.on_right_click = [this] { show_failed_of_class(false); };
    const Action print = [this] {
      if (!classes_.empty()) print_placement_score_sheets(office_, classes_.selected());
    };
    return {"重修開課檔",
            Column{classes_, Row{classes_.grade_button(), classes_.semester_button(),
                                 classes_.name_button(name_), classes_.count_button(),
                                 classes_.add_button("開課"), Stretch{}, classes_.delete_button(),
                                 Button{QStyle::SP_FileIcon, "print",
                                        "列印重補修課程班級評量表(一次最多80頁哦!)", print}}}};
  }

  Group failed_panel() {
    return {"不及格學分",
            Column{failed_, Row{failed_.grade_button(), failed_.semester_button(),
                                alike_button("學號", &Ntgsco::st_no), alike_button("科目", &Ntgsco::cr_na),
                                failed_.name_button(name_), Stretch{}}}};
  }

  Group enrolment_panel() {
    enrolled_.setObjectName("enrolled");
    // The rows of enrolled_ come from classes_.code(), so they have to be fetched again when the
    // current class changes.
    enrolled_.follow(classes_);
    enrolled_.tip("按右鍵可以查看內容");
    enrolled_.on_right_click = [this] { clerk_.tell(enrolment_details(store_, *enrolled_.current())); };
    return {"重修編班檔",
            Column{enrolled_,
                   Row{Button{QStyle::SP_ArrowLeft, "place",
                              "將所選取的學生載入重修編班檔(左鍵：選取/右鍵：全部)",
                              [this] { place(failed_.selected()); }}
                           .on_right_click([this] { place(failed_.rows()); }),
                       Button{QStyle::SP_MediaSeekBackward, "place_all", "將所有的學生載入所有的重修編班檔",
                              [this] { place_all(); }},
                       Button{QStyle::SP_FileDialogNewFolder, "enrol_specially", "特別新增選課作業",
                              [this] { enrol_others(); }},
                       Stretch{},
                       Button{QStyle::SP_TrashIcon, "delete_enrolments",
                              "刪除重補修編班學生(左鍵:選取/右鍵:全學年度)", [this] { remove_enrolments(); }}
                           .on_right_click([this] { remove_year(); })}}};
  }

  /// Narrows the failed credits to those that agree with the current row in one field.
  Button alike_button(std::string_view caption, Text Ntgsco::*field) {
    // The wanted value is copied into the filter at the click, so moving to another row later does
    // not change what is shown. Both sides are trimmed, so padding in the fields does not keep
    // equal values apart.
    const Action narrow = [this, field] {
      if (failed_.empty()) return;
      failed_.show_only([field, wanted = (failed_.current()->*field).trimmed()](const Ntgsco& row) {
        return (row.*field).trimmed() == wanted;
      });
    };
    return Button{caption, narrow}.on_right_click([this] { failed_.show_only(); }).tip(filter_tip);
  }

  // Starts from the whole credit file, or only its paid rows when s_only_rfee is 1. The last
  // argument applies the filters now set on the demand list, so its grade, semester and name
  // buttons also bear on what is computed.
  void find_demand() {
    compute_demand(store_, file_.read(), office_.settings.get(s_only_rfee) == 1,
                   [this](const Recour& row) { return demand_.shows(row); });
    // Until the first search the demand list uses a default-constructed order; from here on it is
    // sorted by course.
    demand_order_ = Recour::by_course();
    // Called without a condition, this lifts the narrowing left by an earlier class or row.
    failed_.show_only();
  }

  // For a class in a second-grade course, the same-semester filter compares the whole subject, so
  // a failure in a first-grade course of the same name is refused. The other filter compares names
  // only and accepts it.
  void show_failed_of_class(bool same_semester) {
    const RetakeSubject served = subject_of(*classes_.current());
    // Captures by value, so the filter does not depend on this function's locals after it returns.
    const auto is_served = [=](const Ntgsco& row) {
      return same_semester ? subject_of(row) == served : subject_of(row).name == served.name;
    };
    failed_.show_only(is_served, served.grade, served.ul);
  }

  // Gets the selected rows on a left click and all rows of the narrowed list on a right click. The
  // first failure covers a missing class or an empty failed list; the second is raised when no row
  // was placed, for instance because none was selected.
  void place(const std::vector<Ntgsco>& rows) {
    if (classes_.selected().empty() || failed_.empty()) throw Failure("您要選擇開班課程");
    if (place_in_class(store_, *classes_.current(), rows) == 0) throw Failure("您要選擇選課學生");
  }

  // Unlike place(), this reads the whole file, so the narrowing of the failed list has no effect
  // on it. The classes are those currently listed.
  void place_all() {
    const int placed = place_by_subject(store_, classes_.rows(), file_.read());
    failed_.show_only();
    clerk_.tell(fmt::format("共處理{:6}筆資料!", placed));
  }

  // The current enrolment serves as a model, so the dialog starts with its class, course, grade
  // and semester. With no enrolment listed, a default-constructed record supplies these values.
  void enrol_others() {
    const Recrslt model = enrolled_.empty() ? Recrslt() : Recrslt(*enrolled_.current());
    addrecrslt(office_, {model.r_no, model.cr_no, model.grade, model.ul});
  }

  void remove_enrolments() {
    if (!enrolled_.empty() && confirm_removal(clerk_)) remove_rows(store_, enrolled_.selected());
  }

  // Bypasses the enrolment list and deletes in the store, so it reaches students of classes that
  // are not listed too. The question names the year for that reason.
  void remove_year() {
    if (clerk_.ask(fmt::format("您確定要刪除{}學年度的所有重補修學生資料嗎?", office_.term.year)))
      enrolments_of_year(store_, office_.term).remove();
  }

  // The order of the members matters: file_ is opened from stem_, the demand list sorts by
  // demand_order_, the failed list reads file_, and the enrolment list asks classes_ for its code.
  // Each has to be declared before its user.
  Text stem_ = s_sour(office_);
  FailedCreditFile file_{office_, stem_, Access::exclusive};
  Text name_ = "請輸入課程名稱";
  Order<Recour> demand_order_;

  RetakeList<Recour> demand_{
      office_,
      "demand",
      [this] { return store_.from<Recour>().order_by(demand_order_).all(); },
      {column("課程名稱", &Recour::cr_name), column("學分", &Recour::d_wt), column("年", &Recour::grade),
       column("期", &Recour::ul), column("人數", &Recour::rcnt)}};
  RetakeClassList classes_{office_};
  RetakeList<Ntgsco> failed_{
      office_,
      "failed",
      [this] { return file_.read(); },
      {column("學號", &Ntgsco::st_no), column("座號", &Ntgsco::sc_clno), column("姓名", &Ntgsco::p_name),
       column("年", &Ntgsco::grade), column("期", &Ntgsco::ul), column("課程名稱", &Ntgsco::cr_na)}};
  Grid<Enrolment> enrolled_{office_, [this] { return enrolments_in(store_, classes_.code()); },
                            enrolment_columns()};
};

const Offer<Reslt1Screen> reslt_1{"reslt_1"};

}  // namespace
}  // namespace ostrel::credits
