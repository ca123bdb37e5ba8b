/*
 * Loads earlier scores into `osco`, shows them beside the retake score `sco`, and sends the retake
 * scores back to the school record. The score grid follows the class list, whose current code
 * selects its rows. Loading and sending back go by the office or its term, not by the class picked
 * on the screen.
 */
#include "credits/form/retake_list.h"
#include "credits/retake_scores.h"
#include "framework/panels/score_grid.h"

namespace ostrel::credits {
namespace {

Grid<Enrolment>::Columns columns_before_score() {
  auto columns = enrolment_columns();
  columns.push_back(column("原成績", &Recrslt::osco));
  return columns;
}

class ResltscoScreen : public Screen {
 public:
  explicit ResltscoScreen(Office& office)
      : Screen(office, fmt::format("重補修成績處理視窗({})", office.term.year), modeless) {
    hold<Recrtab, Recrslt, Stusco>();
    classes_.select_many();
    scores_.follow(classes_);
    lay_out(
        Column{Label{"本功能會將本年度有重補修成績的資料，依照開課的年級學期送回對應的學籍成績檔"},
               Row{classes_, scores_},
               Row{classes_.grade_button(), classes_.semester_button(), classes_.count_button(), Stretch{},
                   Button{"原成績", [this] { load(EarlierScore::semester); }}
                       .on_right_click([this] { load(EarlierScore::best_with_retake); })
                       .tip("找出原學籍成績(左鍵：原成績/右鍵：原成績與原補修成績取高分"),
                   Button{QStyle::SP_DialogApplyButton, "send_back",
                          "將本年度重補修成績送回學籍成績檔中(成績大於零才會處理)", [this] { send_back(); }},
                   source_file_button(office_), CloseButton{}}});
  }

 private:
  void load(EarlierScore which) {
    if (clerk_.ask("你確定要載入目前的學籍成績至本學年度的重補修作業的【原成績】欄嗎?"))
      clerk_.tell(fmt::format("共更新{:6}筆資料!", load_earlier_scores(store_, office_.term, which)));
  }

  void send_back() {
    clerk_.tell(fmt::format("共轉入{:6}筆重補修成績", send_back_retake_scores(office_)), Icon::question);
    // Without arguments this drops the name, grade and semester filters and rewinds the list.
    classes_.show_only();
  }

  RetakeClassList classes_{office_, false};
  // The source calls `classes_.code()`, so `classes_` is declared first; an empty class list gives
  // a blank code.
  ScoreGrid<Enrolment> scores_{office_, [this] { return enrolments_in(store_, classes_.code()); },
                               columns_before_score(), &Recrslt::sco};
};

const Offer<ResltscoScreen> resltsco{"resltsco"};

}  // namespace
}  // namespace ostrel::credits
