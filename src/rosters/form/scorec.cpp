/*
 * Prints blank score sheets for the listed classes or writes teachers' workbooks for marked
 * courses, as the layout choice says. Beside the class list stands a grid of the courses that the
 * current class opens. follow_class links the two: it stores the class code and rewinds the grid,
 * whose query reads that code. The mark in the box is written to the selected courses and later
 * handed to write_scorebooks.
 */
#include "framework/panels/clmark_pick.h"
#include "framework/panels/list_tools.h"
#include "platform/files/paths.h"
#include "rosters/class_score_sheets.h"
#include "rosters/scorebooks.h"
#include "school/queries.h"
#include "scores/scorebook_import.h"

namespace ostrel::rosters {
namespace {

/// Blank score sheets of the listed classes, or the teachers' workbooks of their marked courses.
class ScorecScreen : public Screen {
 public:
  explicit ScorecScreen(Office& office) : Screen(office, "班級教師評量表列印作業") {
    hold<Class, Scou, Perdata, Scotab, Sltcor>();
    classes_.list.tip("選取班級右邊視窗會出現相對課程表");
    on_pick(classes_.list, [this] { follow_class(); });
    courses_.setObjectName("courses");
    courses_.select_many();
    const Action mark = [this] {
      // Iterates over copies, and each update sets the mark on its own row in the store.
      for (Scotab course : courses_.selected())
        store_.update(course, [this](Scotab& row) { row.ta_mark = mark_; });
    };
    lay_out(Row{classes_,
                Column{Label{"[班級開課表]"}.bold(), courses_,
                       Row{Check{"關聯", linked_}, Stretch{}, Box{"", mark_}.mask("!").named("mark"),
                           Button{"記", mark}},
                       Choice{"", kind_, {"學科", "實習", "軍護", "軍訓", "體育", "國防通識"}}.columns(3),
                       Choice{"", layout_, {"班級區分1", "班級區分2", "科目區分"}}.columns(1).tips(
                           {"只列印指定的班級(格式1)", "只列印指定的班級(格式2=標準式)",
                            "列印指定記號的科目成績表(內含T分數、Z分數等調整功能)"}),
                       Row{Box{"[♀]", girl_marker_}.mask("!").tip("女生記號"), Stretch{},
                           Button{"列印", [this] { print(); }}.tip("列印全班成績單(EXCEL格式)"),
                           CloseButton{"離開"}.tip("結束離開")}}});
    // Forced, so the grid starts on the list's current class.
    follow_class(true);
  }

 private:
  void follow_class(bool always = false) {
    // With "關聯" off, moving through the classes leaves the grid on the earlier class.
    if (!linked_ && !always) return;
    // Must come before the rewind, since the grid's query uses this code.
    courses_of_ = classes_.code();
    courses_.rewind();
  }

  void print() {
    const std::vector<Class> classes = classes_.found_shown();
    // The choice counts from 1, so its captions must keep the order of SheetKind's values.
    const auto kind = static_cast<SheetKind>(kind_);
    // Layouts 1 and 2 become one workbook in the other branch; 3 writes files and reports their
    // number and folder.
    if (layout_ == 3) {
      const int written = write_scorebooks(office_, classes, kind, mark_);
      // The table of kinds counts from 0: choice 3, "軍護", is entry 2.
      clerk_.tell(fmt::format("{}個評量表已存入{}", written,
                              path_text(office_.path(scores::scorebook_kinds.at(kind_ - 1).folder))));
    } else {
      hand_over(office_, class_score_sheets(office_, classes, kind, layout_, girl_marker_), "班級空白成績表");
    }
    classes_.show_marked();
    classes_.list.focus();
    // The list has just been changed, so the grid follows even with "關聯" off.
    follow_class(true);
  }

  bool linked_ = true;
  Text mark_ = "A", girl_marker_ = "*";
  int kind_ = 1, layout_ = 1;
  ClassCode courses_of_;
  ClmarkPick classes_{office_, {.heading = "[學年班級表]", .clearing_shown_only = true}};
  Grid<Scotab> courses_{
      office_,
      [this] { return offering_of(store_, courses_of_).all(); },
      {mark_column("記", &Scotab::ta_mark), column("序", &Scotab::ta_nno), column("代碼", &Scotab::ta_clno),
       column("課程名稱", &Scotab::ta_clna), column("教師", &Scotab::ta_sr_na)}};
};

const Offer<ScorecScreen> scorec{"scorec"};

}  // namespace
}  // namespace ostrel::rosters
