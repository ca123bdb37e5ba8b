/*
 * Judges whether students meet the graduation standard, and can fill in physical education credits
 * beforehand. The class list feeds the roster, where students are given marks, and the controls
 * fill options_. Both judge() and fill_credits() work on classes_.chosen() and the student mark in
 * options_, so the rows merely selected in the roster do not limit them.
 */
#include "credits/form/controls.h"
#include "credits/form/graduating_classes.h"
#include "credits/graduation.h"

namespace ostrel::credits {
namespace {

class JugGraScreen : public Screen {
 public:
  explicit JugGraScreen(Office& office) : Screen(office, "畢業判定作業視窗", modeless) {
    hold<Class, Studata, Ent2, Perdata, Stusco>();
    name_roster_columns(roster_, "座", "姓名*");
    lay_out(Row{classes_, roster_panel(),
                Column{Label{fmt::format("【{}】學年度畢業學分設定", office.term.year)}.bold(), standards(),
                       Check{"含體育", options_.physical_education},
                       Check{"忽略NTG", options_.ignore_retakes}.tip("忽略重補修事實"),
                       Row{Button{"加入體育學分數", [this] { fill_credits(); }}.tip(
                               "將右側指定的體育學分加至A3(成績限制)"),
                           Box{physical_credits_}.mask("9").named("physical_credits")},
                       Stretch{},
                       Row{Button{"判定", [this] { judge(); }}.tip(
                               "依設定的學分數來判斷學生是否合乎畢業標準，並將結果在EXCEL輸出"),
                           Button{QStyle::SP_MessageBoxQuestion, "help", "說明", [this] { explain(); }},
                           CloseButton{"離開"}.tip("結束離開")}}});
  }

 private:
  Column roster_panel() {
    // With no class listed there is no code to look up, so the button then does nothing.
    const Action edit_members = [this] {
      if (!classes_.pick.list.empty())
        browse(office_, members_of(store_, classes_.pick.code()).order_by(Scou::by_number()));
    };
    return {roster_,
            Row{Button{"作記", [this] { mark_selected_members(office_, roster_, mark_); }}
                    .on_right_click([this] { mark_selected_members(office_, roster_, {}); })
                    .tip("(左鍵:填上/右鍵：消除)指定的記號"),
                Box{mark_}.mask("!").named("mark"), clear_student_marks_button(office_),
                Button{"[編班]", edit_members}},
            Box{"學號記號", options_.student_mark}.mask("!").tip("空白表示全部的學生")};
  }

  Column standards() {
    // The two credit boxes count only while the classes' own standards are not used. They are
    // bound to settings of the current term rather than to options_.
    const Condition of_the_year = [this] { return !options_.class_standards; };
    return {Check{"班級預設", options_.class_standards}.tip("使用班級預設的畢業學分設定"),
            Box{"[必修學分]", saved(s_gsm(office_.term))}
                .mask("999")
                .tip("0：表示忽略")
                .enabled_when(of_the_year),
            Box{"[合計學分]", saved(s_gst(office_.term))}.mask("999").enabled_when(of_the_year)};
  }

  // The reminder comes first because the NTG flag that enters the verdict is written by the
  // comparison print on another screen. It only informs: judging goes ahead once the message is
  // closed.
  void judge() {
    clerk_.tell(
        "在執行這個動作之前，請確認【報表中心->各式成績單->不及格學分成績表->比對列印】"
        "(因為【NTG】(尚有科目需重補修)是在此判定(並寫入記號)，學籍表作業中亦可強迫更改【NTG】) 有確實執行!");
    judge_graduation(office_, classes_.chosen(), options_);
  }

  // Nothing is written unless the user agrees. The student mark narrows the students here just as
  // it does for judge().
  void fill_credits() {
    if (!clerk_.ask("您確定要新增體育(A3)學分數嗎?")) return;
    const int written =
        fill_physical_credits(office_, classes_.chosen(), options_.student_mark, physical_credits_);
    clerk_.tell(fmt::format("共新增{:6}--A3學分數", written), Icon::question);
  }

  void explain() {
    clerk_.tell(
        "本功能會依年度的設定畢業學分數，針對指定的班級與學生記號的學生做判斷，若合乎標準者，會在學籍資料的欄"
        "位中寫入【合格】字樣",
        Icon::information, "說明視窗");
  }

  // False keeps the list to the graduating grade and disables the buttons for grades 1 and 2.
  GraduatingClasses classes_{office_, false};
  // Built on classes_.pick, so classes_ has to be declared before it.
  RosterList roster_{office_, classes_.pick, {.seat_dialog = true}};
  GraduationOptions options_;
  Text mark_;
  int physical_credits_ = 2;
};

const Offer<JugGraScreen> jug_gra{"jug_gra"};

}  // namespace
}  // namespace ostrel::credits
