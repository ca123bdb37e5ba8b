/*
 * Puts up the print dialog of the first class overview: its boxes edit options_, and the two
 * format buttons differ just in the SchoolFormat they pass to overview_one.
 */
#include "framework/utility/documents.h"
#include "statistics/form/frame_boxes.h"
#include "statistics/overview_one.h"

namespace ostrel::statistics {
namespace {

class Calstu1Screen : public Screen {
 public:
  explicit Calstu1Screen(Office& office) : Screen(office, "學生概況表(一)列印視窗") {
    hold<Class, Scou, Perdata, Studata, Stue>();
    std::vector<Items> lines = frame_lines(options_.frame);
    lines.push_back({Box{"[性質]", options_.nature}.mask("!")});
    lines.push_back({Row{Button{"進學格式(95)", print(SchoolFormat::continuing)},
                         Button{"日校格式(95)", print(SchoolFormat::day)}, CloseButton{}}});
    lay_out(Form{lines});
  }

 private:
  // Captures this, so options_ is read when the button is pressed and holds what was typed by
  // then.
  Action print(SchoolFormat format) {
    return
        [this, format] { hand_over(office_, overview_one(office_, format, options_), "班級學生概況(一)"); };
  }

  OverviewOptions options_{.frame = StatisticsFrame::of(office_)};
};

const Offer<Calstu1Screen> calstu1{"calstu1"};

}  // namespace
}  // namespace ostrel::statistics
