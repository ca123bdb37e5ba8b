/*
 * Edits the school records one at a time, with buttons to filter, search, print and repair them
 * and to open the related windows. The rows on screen come from a query that show() sets, and
 * shown_ keeps that query for the printout and the full list. Fields are bound to the current row,
 * so moving to another row refills them. Places in the list count from 1, and the place is stored
 * on closing and taken up again on opening.
 */
#include "framework/corvel/corvel.h"
#include "framework/panels/query_dialog.h"
#include "framework/utility/lookups.h"
#include "registry/code_names.h"
#include "registry/form/dialogs.h"
#include "registry/form/masks.h"
#include "registry/form/option_tips.h"
#include "registry/form/studata_tools.h"
#include "registry/parent_representatives.h"
#include "registry/records.h"
#include "registry/student_rows.h"

namespace ostrel::registry {
namespace {

class StudataScreen : public Basform<Studata> {
 public:
  explicit StudataScreen(Office& office)
      : Basform(office, "學籍表作業", office.store.from<Studata>().order_by(Studata::by_number()), modal) {
    setWindowTitle("學籍表作業視窗");
    hold<Perdata, Deptno, Ent2, Ecode, Scou, Class, Stusco, Corse>();
    sltbtn_.newcmd.does([this] { add(); });
    sltbtn_.delcmd.does([this] { remove(); });
    sltbtn_.qrycmd.does([this] { search(); })
        .on_right_click([this] { show(everyone()); })
        .tip("左鍵:指定篩選/右鍵:放棄篩選");
    sltbtn_.prncmd.does([this] {
      // Built from shown_, so the printout holds the rows of the present filter.
      MemoryTable list = studata_view(store_, shown_.all());
      output(office_, list);
    });
    sltbtn_.exitcmd.does([this] {
      // Runs before the window closes, while the screen is still in use.
      delete_leftovers(store_);
      close();
    });
    // Takes up the place that on_close() stored. A stored 0, or a place past the end of the list,
    // leads to the first row.
    go_to_place(office.settings.get(s_stucnt1));
    lay_out_record(Column{student_fields(), document_fields(), Row{junior_high(), grade_years()},
                          Row{ranks(1, "[一年級名次/人數]"), ranks(2, "[二年級名次/人數]"),
                              ranks(3, "[三年級名次/人數]"), percentile()},
                          screen_buttons()},
                   filter_buttons());
  }

 private:
  // The fields

  Column student_fields() {
    const Box entry_year = Box{"入學年度", year_field(&Studata::st_year)}.mask("999");
    const Choice entry_method{"入學方式", field(&Studata::st_kcode), {"甄", "申", "登", "直", "獨", "其"}};
    return Column{
        Row{Box{"記號", field(&Studata::st_mark)}.mask("!"),
            Box{"學號", rows_.field(&Studata::st_no)}.mask(student_number_mask).read_only(),
            Box{"姓名", bound([this] { return name(); })}.width(12), entry_year,
            repair_button("realign_years", "此功能會將修正所有學號首碼不符合入學年度的學生資料",
                          tools::realign_years),
            Stretch{},
            Box{bound([this] { return graduation_status(rows_.current().st_ntg); })}.width(12).tip(
                "GRA:畢業/YMCA:要重補修/NTG:尚未判定"),
            Button{"YGN", [this] { step_graduation_flag(); }}.tip("(YMCA/GRA/NTG)切換")},
        Row{Box{"科別代碼", field(&Studata::st_dept)}.mask("XXX"),
            Label{[this] { return department_name(); }}.width(22),
            Box{"年級", field(&Studata::st_grade)}.mask("X"),
            Box{"班別", field(&Studata::st_class)}.mask("X"),
            Box{"座號", field(&Studata::st_clno)}.mask(seat_mask)},
        Row{Box{"身份", field(&Studata::st_entno1)},
            identity("特殊身份(A)", &Studata::st_entno2, "用來指定原住民、低收入戶、殘障人士子女等特殊身份"),
            identity("特殊身份(B)", &Studata::st_entno3, "用來設定學分及格限定")},
        Row{Box{"入學碼", field(&Studata::st_code)}.mask("XXX"),
            with_tips(entry_method, {"甄選入學", "申請入學", "登記分發", "直升入學", "獨招", "其他"}),
            repair_button("spread_entry_method", "以選取的項目作為該入學年度的預設",
                          tools::spread_entry_method),
            Box{"入學成績", field(&Studata::st_ksco)}.mask("999").tip("入學成績")}};
  }

  Form document_fields() {
    const auto document = [this](std::string_view label, auto member) {
      return Box{label, field(member)}.width(32);
    };
    return Form{
        {Box{"入學日期", field(&Studata::st_indate)}, document("入學文號", &Studata::st_indoc),
         Row{repair_button("complete_entries", "補齊入學文號的【號】字", tools::complete_entry_documents)}},
        {Row{Box{"最近異動碼", field(&Studata::st_neano)}.mask("XXX"),
             Label{[this] { return fdcode(store_, rows_.current().st_neano); }}.width(20)},
         document("最近異動文號", &Studata::st_neadoc),
         Row{repair_button("complete_changes", "補齊最近異動文號的【號】字",
                           tools::complete_change_documents)}},
        {Box{"[畢結業]日期", field(&Studata::st_gdate1)}, document("文號", &Studata::st_gdoc1),
         document("字號", &Studata::st_gpap1)},
        {Box{"[資格考]日期", field(&Studata::st_gdate2)}, document("文號", &Studata::st_gdoc2),
         document("字號", &Studata::st_gpap2)}};
  }

  // The box and the list are bound to the same field, so a code can be typed or picked and both
  // show it. The list's options are read when the screen is built.
  Row identity(std::string_view label, Text Studata::*member, std::string_view tip) {
    Options identities;
    for (const Ent2& each : store_.from<Ent2>().order_by(Ent2::by_code()).all())
      identities.emplace_back(
          fmt::format("{} {}  {}  {}", each.et_num, each.et_name, each.et_rat1, each.et_rat2), each.et_num);
    return Row{Box{label, field(member)}.mask("X").tip(tip),
               DropDown{"", field(member), identities}.width(18)};
  }

  Group junior_high() {
    return Group{
        "[國中畢業資料]",
        Row{Box{"年度", year_field(&Studata::st_kbyear)}.mask("999"), Box{"校名", field(&Studata::st_kbsch)},
            repair_button("mend_school_names", "將「XX縣(市)立」改為「XX縣縣(市)立」",
                          tools::mend_school_names),
            Box{"班級", field(&Studata::st_kclass)}}};
  }

  Group grade_years() {
    Items years;
    for (const int grade : {1, 2, 3})
      years.push_back(Box{year_field(Studata::year_of_grade_field(grade))}.mask("999"));
    years.push_back(
        Button{QStyle::SP_BrowserReload, "fill_years", "整理加入學籍成績年度", batch(tools::fill_years)});
    years.push_back(Box{bound([this] { return office_.term.year; })}.width(3).tip("目前一年級的入學年度"));
    return Group{"[學籍成績年度]", Row{years}};
  }

  Group ranks(int grade, std::string_view heading) {
    Items boxes;
    // Adds the rank and the class size for each semester, parted by a slash, with the first
    // semester in front.
    for (const Semester semester : both_semesters) {
      boxes.insert(boxes.end(), {semester == Semester::first ? "上" : "下",
                                 Box{field(Studata::rank_field(grade, semester))}.mask("XX"), "/",
                                 Box{field(Studata::class_size_field(grade, semester))}.mask("XX")});
    }
    return Group{heading, Row{boxes}};
  }

  Group percentile() { return Group{"[推甄名次]", Row{Box{field(&Studata::st_ord)}.mask("XX"), "%"}}; }

  /// A stored year, shown and typed in full.
  Binding year_field(Text Studata::*member) {
    // Starts from the ordinary binding of the field, then replaces how it is read and wraps how it
    // is written.
    Binding year = field(member);
    // The full year needs room for three digits, whatever width the stored field has.
    year.field.width = 3;
    year.get = [this, member]() -> Text {
      const Text stored = rows_.current().*member;
      // The term's year is given as the reference for completing the stored digits. Where no year
      // can be made of them, the stored text is shown unchanged, so an odd value stays visible.
      const std::optional<int> full = year_from_digits(stored, office_.term.year);
      return full ? Text(std::to_string(*full)) : stored;
    };
    // The setter is copied into the capture before it is overwritten. Capturing it by reference
    // would make the new setter call itself without end.
    year.set = [store = year.set](const Value& value) {
      const Text typed = std::get<Text>(value);
      // A blank is stored as it is, so that a year can be cleared. Anything else is turned into a
      // number and shortened to the stored digits.
      store(typed.blank() ? typed : Text(year_digits(typed.number().to_int())));
    };
    return year;
  }

  // The buttons

  template <class Tool>
  Action batch(Tool tool) {
    // The tool is held by value, since the action runs long after this call has returned.
    return [this, tool] {
      // Tools come in two shapes: some need just the office, others also the current record, for
      // example to take its entry method as the model. The choice is made at compile time, so one
      // wrapper serves both.
      if constexpr (std::invocable<Tool, Office&>) {
        tool(office_);
      } else {
        tool(office_, rows_.current());
      }
      // Goes back to the first row once the tool has finished. If the tool throws, this is skipped
      // and the cursor is not moved here.
      rows_.first();
    };
  }

  /// Usable from the first edit on.
  Button repair_button(const char* name, std::string_view tip, auto tool) {
    // Disabled in one case: the screen is fresh and not being edited. While editing, the first
    // test enables the button, and once the screen is neither fresh nor in editing, the second one
    // does.
    return Button{QStyle::SP_DialogApplyButton, name, tip, batch(tool)}.enabled_when(
        [this] { return sltbtn_.editing() || !sltbtn_.editing_or_fresh(); });
  }

  Row screen_buttons() {
    // Turns a function that takes the office into a button action. The function pointer is copied
    // into the action, as the parameter is gone by the time of the click.
    const auto opening = [this](void (*open)(Office&)) { return [this, open] { open(office_); }; };
    // This window and the next return a student number, and the screen then moves to that student.
    // A blank number leaves the row as it is.
    return Row{
        Button{"個人", [this] { go_to_student(form::perdata(office_, number())); }}.tip("查看個人基本資料"),
        Button{"成績", [this] { go_to_student(form::stusco(office_, number()).student); }}.tip(
            "進入學籍成績功能"),
        Button{"異動", [this] { dsp_stue(office_, number()); }}.tip("查看學生的異動紀錄"),
        Button{"轉入", opening(tran1)}.tip("轉入學生基本、學籍、編班文字檔"),
        Button{"文號", opening(st_doc)}.tip("新生、畢業核准文號輸入"),
        Button{"證書", opening(gradata)},
        Button{"名次", opening(calord)}.tip("指定學期數排定推甄名次"),
        Stretch{},
        Button{"消記", opening(tools::clear_marks)},
        Button{"家長會", opening(tools::load_parents)}
            .on_right_click([this] { show(everyone().where(&Studata::st_entno2, representative_identity)); })
            .tip("左鍵：載入家長會代表名單/右鍵：篩選"),
        Button{"除錯",
               [this] {
                 show(everyone().where(&Studata::st_neano, "").where(&Studata::st_neadoc, not_blank()));
               }}
            .tip("找出沒有【最近異動碼】但是有【最近異動文號】者!")};
  }

  Items filter_buttons() {
    // Works back from the term's year to the year of entry. In term year 112, grade 1 means entry
    // in 112, grade 2 in 111 and grade 3 in 110.
    const auto grade_button = [this](int grade, std::string_view tip) {
      return Button{std::to_string(grade),
                    [=, this] { show(entered_in(store_, office_.term.year - grade + 1)); }}
          .tip(tip);
    };
    const Action show_all = [this] {
      show(everyone());
      // Must follow show(), which ends on the first row and would undo the move to the students
      // who entered this year.
      rows_.find(entered_in(store_, office_.term.year));
    };
    return {grade_button(1, "只選一年級"), grade_button(2, "只選二年級"), grade_button(3, "只選三年級"),
            Button{"全", show_all}.tip("全部"), Button{"看看", [this] { look(); }}.tip("全螢幕、條列式切換")};
  }

  // The list

  Text number() const { return rows_.current().st_no; }
  // A student without personal data gets a blank name instead of an error.
  Text name() const { return personal_data(store_, number()).value_or(Perdata()).p_name; }

  std::string department_name() const {
    // Adds the ending where the stored name lacks it: 資訊 becomes 資訊科, and 資訊科 stays as it is.
    const std::string name = Lookups(store_).FdDept(rows_.current().st_dept);
    return name.ends_with("科") ? name : name + "科";
  }

  Query<Studata> everyone() const { return store_.from<Studata>().order_by(Studata::by_number()); }

  // Every change of filter goes through here, because shown_ and rows_ must hold the same query.
  // Otherwise the printout and the full list would differ from the screen.
  void show(const Query<Studata>& records) {
    shown_ = records;
    rows_.show(records);
    rows_.first();
  }

  /// From 1; 0 for a row that the filter leaves out.
  int place() const { return rows_.table().position_of(rows_.id()).value_or(-1) + 1; }

  void go_to_place(int place) {
    const StoreTable list = rows_.table();
    // Covers an empty list too, as any place from 1 on is then beyond its size. With 40 rows,
    // place 40 reads id 39 and place 41 goes to the first row.
    if (place < 1 || place > list.size()) return rows_.first();
    rows_.go_to(list.id(place - 1));
  }

  void go_to_student(const Text& student) {
    if (!student.blank()) rows_.find(store_.where(&Studata::st_no, student));
  }

  void search() {
    const auto wanted = ask_criterion(office_, QueryBoxes::identity);
    // Closing the search without a criterion lifts the present filter.
    if (!wanted) return show(everyone());
    // The number is held in the school record itself, so this search needs no personal data. The
    // other criteria are looked up in the personal data first, and the numbers found there select
    // the school records.
    if (wanted->field == &Perdata::p_no)
      return show(everyone().where(&Studata::st_no, containing(wanted->text)));
    const auto people = store_.where(wanted->field, containing(wanted->text)).only({&Perdata::p_no}).all();
    show(everyone().where(&Studata::st_no, one_of(people, &Perdata::p_no)));
  }

  void look() {
    MemoryTable list = studata_view(store_, shown_.all());
    // The full list starts at the current row, and the place it returns moves the screen to the
    // row chosen there.
    go_to_place(
        static_cast<int>(browse(office_, list, {.caption = "學籍表", .read_only = true, .start = place()})));
  }

  void add() {
    const Text added = addstu(office_);
    if (added.blank()) return;
    // The cursor must be on the new record before editing starts, or the edits would go to the row
    // shown before.
    go_to_student(added);
    start_editing();
  }

  void remove() {
    if (rows_.empty()) return;
    const auto person = personal_data(store_, number());
    // The question names the person and mentions the personal data just when there is such data.
    // Without it, the bracket is closed after the number.
    const std::string whom = person ? "-" + person->p_name.trimmed() + ")?(連同個人基本資料)" : ")";
    if (!clerk_.ask("您確定要刪除(" + number().trimmed() + whom)) return;
    // Taken before the deletion, since the place of a deleted row can no longer be found. Place 5
    // leads to 4, the row in front, and place 1 leads to 0, which go_to_place() turns into the
    // first row.
    const int before = place() - 1;
    delete_student(store_, rows_.current());
    go_to_place(before);
  }

  void step_graduation_flag() {
    rows_.change([](Studata& record) { record.st_ntg = next_graduation_flag(record.st_ntg); });
  }

  void on_close() override { office_.settings.set(s_stucnt1, place()); }

  // Starts with the same records and order as the constructor gives to Basform, so printing and
  // the full list agree with the screen before any filter is set.
  Query<Studata> shown_ = everyone();
};

const Offer<StudataScreen> studata{"studata"};

}  // namespace
}  // namespace ostrel::registry
