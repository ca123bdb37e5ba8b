/*
 * Prints the 全民英檢 roster as a workbook, so it uses the frame's lists and marks but not run_export
 * with its preview and text file. Blank marks select all the classes shown and all their members
 * who have not left.
 */
#include "exports/english_test.h"
#include "exports/form/export_frame.h"

namespace ostrel::exports {
namespace {

class EnglishTestScreen : public ExportFrame {
 public:
  explicit EnglishTestScreen(Office& office)
      : ExportFrame(office, "全民英檢名冊列印視窗",
                    {.purpose = "全民英檢名冊", .empty_marks_take_all = true}) {
    hold<Deptno>();
    lay_out_with({Stretch{},
                  Button{"列印(&P)", [this] { print(); }}.tip("會列印出指定的班級記號與學生記號(休退學除外)"),
                  CloseButton{"離開(&X)"}});
  }

 private:
  void print() {
    office_.settings.reload();
    const ExportWalk walk(store_, classes_.term().semester, classes_.shown(), choice());
    // Called only for its effect of ending the run when nobody is found; the roster takes the walk
    // itself.
    walk.found_members();
    Workbook book = english_test_roster(office_, walk);
    hand_over(office_, book, "全民英檢名冊");
    clerk_.tell("列印完畢!", Icon::information);
    classes_.list.focus();
  }
};

const Offer<EnglishTestScreen> screen{"css"};

}  // namespace
}  // namespace ostrel::exports
