#include "courses/form/sltcor.h"

#include <QKeyEvent>

#include "courses/form/pickers.h"
#include "courses/realignment.h"
#include "courses/record_exchange.h"
#include "courses/selection.h"
#include "courses/selection_tidy.h"
#include "framework/panels/roster_list.h"
#include "framework/utility/wording.h"

namespace ostrel::courses {
namespace {

constexpr int first_credit_column = 4;

std::string caption_of(const Scotab& offered, const Text& class_name, SelectionWork work) {
  const std::string course = offered.ta_clno + offered.ta_clna.trimmed();
  return work == SelectionWork::students
             ? fmt::format("({}{}-{})選課作業視窗", offered.ta_no, class_name, course)
             : fmt::format("職場實習學分認證({})作業視窗", course);
}

GridColumn<Taker> credit_column(std::string heading, Number Sltcor::*credits) {
  return column<Taker>(std::move(heading), 6, credits).writes([credits](Taker& taker, const Value& typed) {
    const Number number = std::get<Number>(typed);
    if (!number.is_whole() || number > 99) throw Failure("認證學分必須是 99 以內的整數。");
    taker.*credits = number;
  });
}

Grid<Taker>::Columns taker_columns(SelectionWork work) {
  Grid<Taker>::Columns columns{
      column("原班級", &Sltcor::ocl_no), column("學號", &Sltcor::sc_stno), column("座號", &Sltcor::sc_clno),
      column<Taker>("姓名", 11, [](const Taker& taker) { return Text(fem_mark(taker.name, taker.sex)); })};
  if (work == SelectionWork::certified_credits)
    columns.insert(columns.end(),
                   {credit_column("上學分", &Sltcor::sco3), credit_column("下學分", &Sltcor::sco4)});
  return columns;
}

class SltcorScreen : public Screen {
 public:
  SltcorScreen(Office& office, const Scotab& offered, const Text& class_name, SelectionWork work)
      : Screen(office, caption_of(offered, class_name, work)),
        offered_(offered),
        takers_(
            office, [this] { return takers_of(store_, offered_); }, taker_columns(work)) {
    hold<Sltcor, Stusco>();
    if (!selection_rows(store_, offered_).exists() &&
        clerk_.ask("尚無選課資料，要載入原班級所有學生嗎?", Icon::information))
      enrol_class(store_, offered_.ta_no, {offered_});

    takers_.setObjectName("takers");
    classes_.list.tip("選取班級右邊視窗會出現相對課程表");
    classes_.list.on_key = [this](int key) {
      if (key == ' ' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) takers_.focus();
      return false;
    };
    const bool certifying = work == SelectionWork::certified_credits;
    const Row from_roster{button("加選", [this] { add_from_roster(); }).tip("將選定的班級學生加入選課"),
                          Check{"保留原座號", keeps_seats_}, Stretch{}};
    lay_out(Row{classes_, Column{roster_, from_roster}, certifying ? credit_grid() : selection_list(),
                tools(certifying)});
    takers_.focus();
  }

 private:
  /// Its action leaves the focus on the takers.
  Button button(std::string_view caption, Action action) {
    return Button{caption, then_to_takers(std::move(action))};
  }

  Action then_to_takers(Action action) {
    return [this, action] {
      takers_.focus();
      action();
    };
  }

  Column selection_list() {
    takers_.select_many();
    takers_.tip("按滑鼠右鍵重新輸入座號");
    takers_.on_right_click = [this] {
      if (const Text seat = form::sc_clno(office_); !seat.blank())
        takers_.change([&](Taker& taker) { taker.sc_clno = seat; });
    };
    return Column{takers_, first_semester_controls()};
  }

  Row first_semester_controls() {
    const Condition second_semester = [this] { return office_.term.semester == Semester::second; };
    if (second_semester()) {
      earlier_class_ = offered_.ta_no.padded(7) + "1";
      earlier_course_ = offered_.ta_clno;
    }
    const Action pick = [this] {
      if (const Text course = corselst_scotab(office_, earlier_class_); !course.blank())
        earlier_course_ = course;
    };
    return Row{Button{QStyle::SP_ArrowUp, "load_earlier", "將右側指定的班級課程所選的學生全部選入目前課程",
                      then_to_takers([this] { load_earlier_selection(); })},
               Box{earlier_class_}.mask("!!!!!!!!").tip("上學期的班級代碼").enabled_when(second_semester),
               Box{earlier_course_}.mask("!!!!!").tip("上學期所開的課程代碼").enabled_when(second_semester),
               Button{QStyle::SP_FileDialogListView, "pick_earlier", "選取指定班級所開課程", pick},
               Stretch{}};
  }

  Column credit_grid() {
    takers_.installEventFilter(this);
    const Action refilter = [this] {
      class_mark_ = moves_down_ ? &Class::cl_mark2 : nullptr;
      classes_.list.rewind();
    };
    return Column{takers_, Check{"縱向移動", moves_down_}.tip("僅顯示作上記號的班級").on_change(refilter)};
  }

  Column tools(bool certifying) {
    const Button send = certifying ? button("送回學籍成績", [this] { send_credits(send_certified_credits); })
                                   : button("強制送回", [this] { send_credits(send_course_credits); });
    // The label follows the list, which every action reads again.
    const Action count = [this, certifying] {
      if (certifying) clerk_.tell(head_counts());
    };
    return Column{
        Label{[this] { return head_counts(); }}.visible_when([certifying] { return !certifying; }),
        button("統計人數", count),
        button("加選", [this] { add_by_number(); }).tip("輸入指定學號和座號"),
        button("退選", [this] { withdraw(); }).tip("選取已選修學生將其刪除"),
        Button{QStyle::SP_BrowserReload, "reseat", "重新安排座號", then_to_takers([this] {
                 if (clerk_.ask("確定要將選課名條順號", Icon::information)) reseat(store_, offered_);
               })},
        button("檢視", [this] { browse(office_, selection_rows(store_, offered_), {.read_only = true}); }),
        button("維護1",
               [this] {
                 clerk_.stop(fmt::format("共刪除{:6}筆資料", remove_orphan_selections(store_, office_.term)));
               })
            .tip("比對所有的選課資料查無學號者"),
        button("維護2", [this] { realign("會將所有的選課的座號參照原編班的座號，", realign_seats); })
            .tip("將所有的選課座號參照原編班座號，並且將網頁輸入檔的座號一併改過"),
        button("維護3",
               [this] {
                 realign("會將所有的選課的(原班號+座號)，參照目前編班的(班號+座號)，", realign_home_classes);
               })
            .tip("會將所有的選課班號+座號參照目前編班班號+座號，並且將網頁輸入檔的座號一併改過"),
        send.tip("將該學分強制送回學籍成績檔(實技班工作實習學分認證，不需成績)"),
        Stretch{},
        CloseButton{"離開"}.tip("結束離開")};
  }

  /// In the credit grid Enter and Tab both go down the column, or else both along the rows.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const int key =
        watched == &takers_ && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
      return Screen::eventFilter(watched, event);
    const QModelIndex cell = takers_.currentIndex();
    const QModelIndex next = moves_down_ ? cell.siblingAtRow(cell.row() + 1)
                             : cell.column() == first_credit_column
                                 ? cell.siblingAtColumn(cell.column() + 1)
                                 : cell.sibling(cell.row() + 1, first_credit_column);
    if (next.isValid()) takers_.setCurrentIndex(next);
    return next.isValid();
  }

  std::string head_counts() const {
    const auto girls = std::ranges::count(takers_.rows(), sex_code::female, &Taker::sex);
    return fmt::format("男生：{:3}\n女生：{:3}\n合計：{:3}", takers_.size() - girls, girls, takers_.size());
  }

  void add_from_roster() {
    std::optional<int> last_seat;
    if (!keeps_seats_ && !roster_.empty()) last_seat = roster_.rows().back().sc_clno.number().to_int();
    const std::vector<RosterMember> chosen = roster_.selected();
    const int added = enrol_members(store_, offered_, {chosen.begin(), chosen.end()}, last_seat);
    clerk_.tell(fmt::format("共加入{:3}位學生", added), Icon::question);
  }

  void add_by_number() {
    if (const auto student = addsltcor(office_)) enrol(store_, {selection_for(offered_, *student)});
  }

  void withdraw() {
    if (clerk_.ask("確定要刪除您選取的資料", Icon::information))
      selection_rows(store_, offered_)
          .where(&Sltcor::sc_stno, one_of(takers_.selected(), &Sltcor::sc_stno))
          .remove();
  }

  void realign(std::string_view what, Realigned (*tool)(Office&)) {
    if (!clerk_.ask(fmt::format(
            "這是項特別的服務功能，\n{}\n並且將網頁輸入檔的座號一併改過, 您確定要這麼做嗎?", what)))
      return;
    const Realigned changed = tool(office_);
    clerk_.stop(fmt::format("共修正{:6}筆資料(sltcor)\n並修正{:6}筆資料(scorec)", changed.selections,
                            changed.portal_rows));
  }

  void load_earlier_selection() {
    if (!clerk_.ask(fmt::format("您確定要載入所指定班級課程選課<{}-{}>的所有學生嗎?", earlier_class_,
                                earlier_course_)))
      return;
    const int added = enrol_from_first_semester(store_, offered_, earlier_class_, earlier_course_);
    clerk_.tell(fmt::format("共載入{:4}筆資料", added), Icon::question);
  }

  void send_credits(int (*send)(Store&, const Scotab&)) {
    if (clerk_.ask("您確定要將此學分分送至所選的所有學生嗎?"))
      clerk_.tell(fmt::format("共送回{:6}筆資料", send(store_, offered_)));
  }

  const Scotab offered_;
  bool keeps_seats_ = true, moves_down_ = true;
  ClassCode earlier_class_;
  Text earlier_course_;
  Text Class::*class_mark_ = &Class::cl_mark1;  ///< which the listed classes bear; null lists all
  ClmarkPick classes_{
      office_,
      {.only = [this](const Class& each) { return !class_mark_ || !(each.*class_mark_).blank(); },
       .buttons = false,
       .marked_only = false}};
  RosterList roster_{office_, classes_, {.headings = {"記", "學號", "座號", "姓名", "退"}}};
  Grid<Taker> takers_;
};

}  // namespace

void sltcor(Office& office, const Scotab& offered, const Text& class_name, SelectionWork work) {
  run_dialog<SltcorScreen>(office, offered, class_name, work);
}

}  // namespace ostrel::courses
