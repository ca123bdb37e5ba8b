/*
 * Lets the user pick classes and set what the term's score notices show, then prints them by the
 * hour or the credit system. The option groups are bound to options_, partly through the alias
 * content_, and each print button passes a copy of it to print_notices together with its system
 * and the paper chosen by mouse button.
 */
#include "framework/panels/class_tools.h"
#include "framework/panels/list_tools.h"
#include "framework/panels/roster_list.h"
#include "reports/notice/print_notices.h"

namespace ostrel::reports {
namespace {

class NoticeScreen : public Screen {
 public:
  explicit NoticeScreen(Office& office) : Screen(office, "學期個人成績通知單") {
    hold<Class, Scou, Perdata, Studata, Ent2, Stusco, Dscou, Awrec, Corse>();
    offer_teacher_picker(office, classes_);
    lay_out(Column{Row{classes_,
                       Column{roster_, Row{Box{"學生記號", content_.student_mark}.mask("!"), Stretch{},
                                           clear_student_marks_button(office).named("clear_student_marks")}},
                       Column{content_options(), make_up_options(), output_options()}},
                   Row{status_line(), Stretch{}, print_button("學時制(&P)", NoticeSystem::hours),
                       print_button("學分制(&S)", NoticeSystem::credits), CloseButton{}}});
  }

 private:
  Group content_options() {
    const Choice conduct{"", content_.conduct, {"百分制", "等級制"}};
    // The tips are attached by position: button 0 is the score choice and button 1 the graded one,
    // so a change in the order of the captions must be made here too.
    const auto buttons = conduct.widget().findChildren<QAbstractButton*>();
    buttons[0]->setToolTip("德行成績【百分制】是指最高分100分，59分以下為不及格!");
    buttons[1]->setToolTip("德行成績：90分以上為優等，80-89為甲等，70-79為乙等，60-69為丙等，59以下為丁等");
    return {"內容",
            Form{{Check{"重計", options_.recount}.tip("不打勾表示使用上次計算的結果"),
                  Check{"小數兩位", content_.two_decimals}.tip("為因應申請獎學金特別增【學期平均】兩位小數")},
                 {Check{"加印學年成績", content_.with_year}.tip("學時制需加印學年成績!"),
                  Check{"只印下學期", content_.second_semester_only}.tip("只列印指定的學期的學期科目成績")},
                 {Check{"不含改過遷善", content_.without_cancelled}.tip(
                      "在指定範圍內不列印出已經改過遷善的獎懲資料"),
                  Check{"附加英文", options_.english}},
                 {conduct}}};
  }

  Group make_up_options() {
    // Depends on a box in the other group as well: the date and time open for a make-up notice or
    // when the year's scores are printed.
    const Condition announced = [this] { return options_.announces_make_up(); };
    return {"補考", Column{Check{"不及格補考", options_.low60},
                           Box{"補考日期", options_.make_up_date}.enabled_when(announced),
                           Box{"補考時間", options_.make_up_time}.width(12).enabled_when(announced)}};
  }

  Group output_options() {
    return {"輸出", Column{Choice{"",
                                  options_.destination,
                                  {{"直接輸出", PrintTo::printer}, {"預覽列印", PrintTo::preview}}},
                           Choice{"", options_.heading, {"加印全銜", "不加印"}}}};
  }

  Button print_button(std::string_view caption, NoticeSystem system) {
    const auto printing_on = [this, system](NoticePaper paper) {
      return [this, system, paper] {
        // Without a recount print_notices prints the kept notices and ignores the classes, so the
        // plain pick is enough, even an empty one.
        const std::vector<Class> classes = options_.recount ? classes_.found_picked() : classes_.picked();
        print_notices(office_, classes, system, paper, options_);
      };
    };
    return Button{caption, printing_on(NoticePaper::preprinted)}
        .on_right_click(printing_on(NoticePaper::a4))
        .tip("左鍵：套表/右鍵：A4");
  }

  NoticeOptions options_;
  // An alias into options_, which must therefore be declared first; what the boxes write here
  // travels with options_ to the printing.
  NoticeContent& content_ = options_.content;
  ClmarkPick classes_{office_, {.mark_box = true}};
  RosterList roster_{office_, classes_, {.headings = {"記", "學號", "座", "姓名(* 女)", "退學"}}};
};

const Offer<NoticeScreen> u_scoprn{"u_scoprn"};

}  // namespace
}  // namespace ostrel::reports
