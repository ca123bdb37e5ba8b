/*
 * Puts up the print dialog of the student change report: three buttons share options_ and differ
 * in the ChangeSheet they pass to change_report.
 */
#include "framework/utility/documents.h"
#include "statistics/change_report.h"
#include "statistics/form/frame_boxes.h"

namespace ostrel::statistics {
namespace {

class CalstueScreen : public Screen {
 public:
  explicit CalstueScreen(Office& office) : Screen(office, "異動報告列印窗") {
    hold<Class, Stue>();
    std::vector<Items> lines = frame_lines(options_.frame);
    lines.push_back({Choice{"[學期]", options_.semester, {"上學期", "下學期"}}});
    lines.push_back({Box{"[學校名稱]", options_.school_name}.width(20)});
    lines.push_back({Choice{"[種類]", programme_, {"職業類科", "普通科"}}});
    lines.push_back(
        {Row{Button{"日校", print(ChangeSheet::day)}, Button{"進修", print(ChangeSheet::continuing)},
             Button{"實技", print(ChangeSheet::practical)}, CloseButton{}}});
    lay_out(Form{lines});
  }

 private:
  Action print(ChangeSheet sheet) {
    return [this, sheet] {
      // The choice is held as a number and becomes a flag just before the report is built; 2 is
      // 普通科.
      options_.general_programme = programme_ == 2;
      hand_over(office_, change_report(office_, sheet, options_), "學生異動報告");
    };
  }

  // Semester and school name start from the current term and the settings; edits stay in this
  // screen, as nothing here writes them back.
  ChangeReportOptions options_{.frame = StatisticsFrame::of(office_),
                               .semester = office_.term.semester,
                               .school_name = office_.settings.get(setting::s_ttle3c)};
  int programme_ = 1;
};

const Offer<CalstueScreen> calstue{"calstue"};

}  // namespace
}  // namespace ostrel::statistics
