/*
 * Runs the screen on which the courses of each class are opened, staffed and filled with students.
 * The class list on the left decides what the course grid reads, and the buttons fall into two
 * groups: those made by for_class act on the current class of the list, those made by for_course
 * on the grid. With 關聯 switched off the two may show different classes, so code that starts from a
 * course takes the class from the course itself. The work on the tables is mostly left to
 * functions outside the screen, which asks, calls them and reports.
 */
#include "courses/form/pickers.h"
#include "courses/form/sltcor.h"
#include "courses/offering.h"
#include "courses/record_exchange.h"
#include "courses/selection.h"
#include "courses/selection_tidy.h"
#include "framework/panels/clmark_pick.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"

namespace ostrel::courses {
namespace {

/// Where a class course keeps one of its two teachers.
struct TeacherFields {
  // Pointers to members let the same drop-down and eraser code serve either teacher.
  Text Scotab::*code;
  Text Scotab::*name;
};

Grid<Scotab>::Columns course_columns() {
  return {mark_column("記", &Scotab::ta_mark),
          column("序", &Scotab::ta_nno),
          column("代碼", &Scotab::ta_clno),
          column("課程名稱", &Scotab::ta_clna),
          column("學分", &Scotab::ta_wt),
          column("教師1", &Scotab::ta_sr_na).width(8),
          column("教師2", &Scotab::ta_sr_na1).width(8),
          column("繳卷記錄", &Scotab::ta_signal),
          column("備註", &Scotab::ta_mema)};
}

class MSelectScreen : public Screen {
 public:
  explicit MSelectScreen(Office& office) : Screen(office, "班級選課作業", modeless) {
    hold_alone<Sltcor>();
    hold<Class, Scotab, Sir, Corse, Timetable, Scou, Studata, Stusco>();
    classes_.list.tip("選取班級右邊視窗會出現相對課程表");
    classes_.clear_button->tip("消除所有的班級");
    // With 關聯 off the grid is not rewound here and may go on showing the courses of the class left
    // behind, while the class buttons already act on the new one.
    classes_.list.on_move = [this] {
      if (linked_) courses_.rewind();
    };
    courses_.setObjectName("courses");
    courses_.select_many();
    courses_.tip("快按兩下可以進入選課作業喔!(右鍵:更改學分數)");
    courses_.on_double_click = [this] { open_selection(SelectionWork::students); };
    courses_.on_right_click = [this] { change_credits(); };

    const Row view{Check{"關聯", linked_}, Check{"時數", shows_hours_}.tip("顯示目前選定班級的課程時數"),
                   Box{bound([this] { return hours(); })}.width(2).named("hours"), Stretch{}};
    lay_out(Column{Row{Column{classes_, view},
                       Column{headline(), courses_, teacher_controls(), copy_controls()}, course_buttons()},
                   table_tools()});
  }

 private:
  Row headline() {
    return Row{
        Button{"[班級開課表]", [this] { refresh_term(); }}.tip(
            "按我可以全部重整班級開課表哦(學分數和備註等...)!"),
        for_class("[流覽]", [this](const ClassCode& code) { browse(office_, offering_of(store_, code)); })
            .tip("流覽資料庫"),
        for_course("[學分認證]", [this] { open_selection(SelectionWork::certified_credits); })
            .tip("實用技能班專用【職場實習學分認證】"),
        Stretch{}};
  }

  Column course_buttons() {
    // Not made by for_class, because it also needs a right-click action; it therefore repeats the
    // test for an empty class list itself.
    const Button by_hand{QStyle::SP_ArrowLeft, "add_course", "<左鍵:本科科目> <右鍵:全校科目>",
                         [this] { add_by_hand(classes_.code().department()); }};
    return Column{
        for_class("課程", [this](const ClassCode& code) { load_planned_courses(store_, code); })
            .tip("載入各科預定的課程"),
        for_class("排課", [this](const ClassCode& code) { load_timetable(code); })
            .tip("將<教學組>排好的課程載入"),
        "開課新增",
        by_hand.on_right_click([this] { add_by_hand(""); }).enabled_when([this] {
          return !classes_.list.empty();
        }),
        for_class("A6", [this](const ClassCode& code) { add_aggregate_courses(store_, code); })
            .tip("自動載入德、體、群、實、軍"),
        for_class("順號", [this](const ClassCode& code) { renumber_courses(store_, code); })
            .tip("將目前所有開課的科目序號重排"),
        for_class(
            "全選",
            [this](const ClassCode& code) { enrol_class(store_, code, offering_of(store_, code).all()); })
            .tip("將選擇的班級所開的各科目 載入原班級的學生資料"),
        for_course("換課", [this] { replace(); }).tip("更換選定課程代碼(成績輸入檔的代碼也會跟著代換)"),
        for_course("表格", [this] { choose_form(); }).tip("指定目前游標所在的課程所使用的成績表格式"),
        Button{"刪除", [this] { delete_courses(); }}
            .on_right_click([this] { purge_leavers(); })
            .tip("刪除目前游標所在的課程"),
        Stretch{}};
  }

  Row teacher_controls() {
    constexpr TeacherFields first{&Scotab::ta_sr_no, &Scotab::ta_sr_na},
        second{&Scotab::ta_sr_no1, &Scotab::ta_sr_na1};
    return Row{teacher_list("教師配課1", first).tip("安排第一位任課教師"),
               teacher_eraser(first).tip("刪除第一位任課教師"),
               teacher_list("教師配課2", second).tip("安排第二位任課教師"),
               teacher_eraser(second).tip("刪除第二位任課教師"),
               Stretch{},
               for_course("配課", [this] { assign_by_code(); }).tip("將目前游標所在課程指定任課教師")};
  }

  Row copy_controls() {
    return Row{
        for_class("複製", [this](const ClassCode& code) { copy(code); }).tip("將選擇的班級科目放入記憶體"),
        for_class("貼上", [this](const ClassCode& code) { paste(code); }).tip("貼上已複製的班級科目"),
        Check{"含任課教師", pastes_teachers_}.tip("複製貼上課程時需不需要包含教師的選項"), Stretch{}};
  }

  Row table_tools() {
    return Row{
        Button{"[刪除多除選課]", [this] { delete_surplus(); }}.tip("刪除多餘選課資料"),
        Button{"[重整選課成績檔]", [this] { reorganise(); }}.tip("對學生選課成績檔【sltcor】進行資料重整"),
        Button{QStyle::SP_DialogResetButton, "rebuild", "雲岫工商專用功能", [this] { rebuild(); }},
        Stretch{},
        Button{"課", [this] { form::corse(office_); }}.tip("編輯課程定義"),
        Button{"WEB", [this] { form::dnwebsco(office_); }}.tip("指定網站位置將指定考次成績載入"),
        Button{"列印",
               [this] {
                 // Covers the classes shown in the list, not just the current one.
                 hand_over(office_, offering_workbook(office_, classes_.found_shown()), "班級開課課程表");
               }}
            .tip("列印學年編班表中出現的班級選課表"),
        CloseButton{"離開"}.tip("不玩了!")};
  }

  // The class is looked up at the click, not when the button is made. Disabling the button on an
  // empty list ensures that there is a current class to look up.
  Button for_class(std::string_view caption, std::function<void(const ClassCode&)> action) {
    return Button{caption, [this, action] { action(classes_.code()); }}.enabled_when(
        [this] { return !classes_.list.empty(); });
  }

  // Actions behind these buttons read the grid's current course without testing for one, so the
  // button must stay disabled while the grid is empty.
  Button for_course(std::string_view caption, Action action) {
    return Button{caption, std::move(action)}.enabled_when([this] { return !courses_.empty(); });
  }

  // The drop-down shows the code of the current course, and choosing another stores code and name
  // together. The lambdas capture `fields` by value because they run long after this method has
  // returned.
  DropDown teacher_list(std::string_view label, TeacherFields fields) {
    const auto assign = [this, fields](const Text& code) {
      // A code that no teacher has is not stored as typed: the course gets the code and name of an
      // empty Sir.
      const Sir teacher = store_.where(&Sir::sr_no, code).first().value_or(Sir());
      courses_.change([&](Scotab& offered) {
        offered.*fields.code = teacher.sr_no;
        offered.*fields.name = teacher.sr_name;
      });
    };
    const auto teachers = [this] {
      return coded_options(store_.from<Sir>().order_by(Sir::by_code()).all(), &Sir::sr_no, &Sir::sr_name);
    };
    // The empty test protects the read of the current course, which may be asked for while the
    // grid has no rows.
    const Binding code = bound(
        [this, fields] { return courses_.empty() ? Text() : courses_.current()->*fields.code; }, assign);
    return DropDown{label, code, teachers}.width(12).enabled_when([this] { return !courses_.empty(); });
  }

  // Clears the code and the name together on all selected courses and saves them in one go.
  Button teacher_eraser(TeacherFields fields) {
    return for_course("X", [this, fields] {
      Edits rows(store_, courses_.selected());
      for (Scotab& offered : rows) offered.*fields.code = offered.*fields.name = "";
      rows.save();
    });
  }

  // Adds up the courses of the class list's current class, read anew from the store, and not the
  // rows in the grid. With 關聯 off the total can thus belong to another class than the courses on
  // view.
  Text hours() const {
    if (!shows_hours_) return {};
    int sum = 0;
    for (const Scotab& offered : read_courses()) sum += offered.credits();
    return std::to_string(sum);
  }

  // An empty list has no current class to ask for, so it gives no courses. The grid and the hours
  // box both read through here.
  std::vector<Scotab> read_courses() const {
    return classes_.list.empty() ? std::vector<Scotab>() : offering_of(store_, classes_.code()).all();
  }

  /// Not that of the class list's row: without 關聯 the courses shown may be another class's.
  Text class_name(const ClassCode& code) const { return Lookups(store_).Fdcl_name(code); }

  void open_selection(SelectionWork work) {
    // A copy, so that the course handed to the selection screen does not depend on what the grid
    // does meanwhile.
    const Scotab offered = *courses_.current();
    sltcor(office_, offered, class_name(offered.ta_no), work);
    courses_.focus();
  }

  // The call loads the courses and returns the codes it could not find; these are gathered so that
  // the clerk tells them in one message instead of one at a time.
  void load_timetable(const ClassCode& code) {
    Warnings unknown;
    for (const Text& course : load_timetable_courses(store_, code))
      unknown.add("查無課程代碼：" + padded(course, &Scotab::ta_clno));
    unknown.tell(clerk_, "下列課程沒有載入：", Icon::stop);
  }

  // A blank course from the picker means that nothing was chosen, and nothing is added.
  void add_by_hand(const Text& department) {
    if (const Text course = form::corselst(office_, department); !course.blank())
      add_course(store_, classes_.code(), course);
  }

  // The picker gets the department of the course's own class, which need not be the class marked
  // in the list. The message appears only when rows of the score entry file were renamed too.
  void replace() {
    const Scotab offered = *courses_.current();
    const Text course = form::corselst(office_, offered.ta_no.department());
    if (course.blank()) return;
    if (const int renamed = replace_course(store_, offered, course))
      clerk_.tell(fmt::format("成績輸入檔代換{:3}筆資料!", renamed));
  }

  // Asks once for each selected course. A blank answer skips that course and goes on to the next,
  // and each answer is stored before the next question, so earlier ones stay whatever follows.
  void assign_by_code() {
    const Lookups names(store_);
    for (Scotab& offered : courses_.selected()) {
      const Text teacher =
          sirno(office_, fmt::format("<{}>  {}", class_name(offered.ta_no), offered.ta_clna));
      if (teacher.blank()) continue;
      store_.update(offered, [&](Scotab& row) {
        row.ta_sr_no = teacher;
        row.ta_sr_na = names.FdSrna(teacher);
      });
    }
  }

  // A form of 0 means that none was picked, and the courses keep theirs.
  void choose_form() {
    if (const int form = frameslt(office_)) set_sheet_form(store_, courses_.selected(), form);
  }

  void change_credits() {
    // Only a positive number is taken, so credits cannot be set to 0 from here.
    if (const int credits = chg_wt(office_); credits > 0)
      courses_.change([&](Scotab& offered) { offered.ta_wt = credit_half(credits); });
  }

  // Names only class courses for removal; selections whose course is no longer offered are the
  // business of delete_surplus().
  void delete_courses() {
    Edits rows(store_, courses_.selected());
    for (const Scotab& offered : rows) rows.remove(offered);
    rows.save();
  }

  // Remembers the class, not its courses: paste() passes this code on, so courses changed after
  // the copy are pasted as they then stand. The code stays, and one copy can serve several pastes.
  void copy(const ClassCode& code) {
    copied_ = code;
    clerk_.tell(fmt::format("您目前複製的班級是<{}>{}", code, class_name(code)));
  }

  void paste(const ClassCode& code) {
    // Must come before the comparison, which would mean nothing while no class has been copied.
    if (copied_.blank()) throw Failure("請先選擇班級然後按下<複製>");
    if (copied_ == code) throw Failure("您一定秀逗了，來源和目的怎麼都是同一班呢?");
    paste_courses(store_, copied_, code, pastes_teachers_ ? Teachers::copied : Teachers::left_out);
  }

  // Works on the whole current term, not on the class marked in the list. The screen closes
  // afterwards, so the grid does not go on showing courses read before the refresh.
  void refresh_term() {
    if (!clerk_.ask("這個動作會從課程定義表中的最新資料更新目前的班級開課資料\n"
                    "包含學分數、課程名稱、備註等資料\n"
                    "您確定要重新整班級開課表嗎?"))
      return;
    refresh_offering(store_, office_.term);
    clerk_.tell("已經處理完畢");
    close();
  }

  // Covers the whole term as well, and closes the screen for the same reason.
  void delete_surplus() {
    if (!clerk_.ask(
            "這項功能會將目前多餘的學生選課資料刪除(即班級開課檔中並未開此課)，如果不確定，請電洽軟體設計師"))
      return;
    const Surplus removed = remove_surplus(store_, office_.term);
    clerk_.tell(fmt::format("共刪除{:4}筆班級，{:6}筆選課資料", removed.class_courses, removed.selections));
    close();
  }

  void reorganise() {
    if (!clerk_.ask(
            "這項功能會將目前的學生選課成績檔【sltcor】進行重整的動作，請確定此功能必需是在專用模式下進行!"))
      return;
    store_.reorganise(schema_of<Sltcor>());
    clerk_.tell("重整完畢!");
  }

  // Asks twice. The first question only starts the search; at the second, yes deletes the
  // selections found and reports how many, while no deletes nothing and shows the same rows
  // read-only with their count. Refusing the second question thus serves as a preview.
  void purge_leavers() {
    if (!clerk_.ask("此項功能是為了去除選課中已註銷學籍的學生, 您確要執行嗎?", Icon::information)) return;
    // Reloaded so that the search uses the setting as it stands now, not as it was when last
    // loaded.
    office_.settings.reload();
    const Query<Sltcor> rows =
        selections_of_leavers(store_, office_.term, office_.settings.get(setting::s_e_out));
    if (clerk_.ask("確定要刪除請按【確定】", Icon::information))
      return clerk_.stop(fmt::format("共刪除{:6}筆資料", rows.remove()));
    browse(office_, rows.order_by(Sltcor::by_number()),
           {.caption = "預計要刪除的選課資料",
            .fields = {"ocl_no", "cl_no", "sc_stno", "sc_clno", "cr_no"},
            .read_only = true});
    clerk_.stop(fmt::format("預計要刪除{:6}筆資料", rows.count()));
  }

  // Takes in every class the list shows, so what is shown on the left decides how much is rebuilt.
  void rebuild() {
    if (!clerk_.ask("雲岫工商專用功能，此功能會將左側所有班級的學籍科目成績載入回開課和選課檔，您要繼續嗎?",
                    Icon::information))
      return;
    const Rebuilt added = rebuild_from_score_records(store_, classes_.shown());
    clerk_.tell(fmt::format("共修正{:6}筆選課資料，{:6}筆期末總成績", added.class_courses, added.selections));
  }

  bool linked_ = true, shows_hours_ = false, pastes_teachers_ = false;
  // Blank until the first copy, which paste() tests for.
  ClassCode copied_;
  // Declared before the grid, whose reader uses it: members are built in this order and destroyed
  // in reverse, so the list exists for as long as the grid does.
  ClmarkPick classes_{office_,
                      {.heading = "[學年班級表]",
                       .s_button = true,
                       .grades_mark_this_term = true,
                       .clearing_shows_all = true}};
  Grid<Scotab> courses_{office_, [this] { return read_courses(); }, course_columns()};
};

// Ties the name "m_select" to the screen when the program's static objects are built; nothing else
// here refers to it.
const Offer<MSelectScreen> m_select{"m_select"};

}  // namespace
}  // namespace ostrel::courses
