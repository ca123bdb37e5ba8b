/*
 * Puts up the print dialog of the second class overview, whose format buttons make one counted
 * sheet and, on request, a second workbook that lists students one by one.
 */
#include "framework/utility/documents.h"
#include "statistics/form/frame_boxes.h"
#include "statistics/overview_two.h"

namespace ostrel::statistics {
namespace {

class Calstu2Screen : public Screen {
 public:
  explicit Calstu2Screen(Office& office) : Screen(office, "學生概況表(二)列印視窗") {
    hold<Class, Scou, Perdata, Studata, Stue>();
    std::vector<Items> lines = frame_lines(options_.frame);
    lines.push_back({Choice{"[種類]", programme_, {"職業類科", "普通科"}}});
    lines.push_back({Box{"[性質]", options_.nature}.mask("!")});
    lines.push_back({Check{"流覽名細", options_.detail}});
    lines.push_back({Row{Button{"日校格式(95)", print(SchoolFormat::day)},
                         Button{"進校格式(95)", print(SchoolFormat::continuing)}, CloseButton{}}});
    lay_out(Form{lines});
  }

 private:
  Action print(SchoolFormat format) {
    return [this, format] {
      // programme_ numbers the choices from 1, so 2 means 普通科; the flag is set at each press,
      // before overview_two picks its template by it.
      options_.general_programme = programme_ == 2;
      const OverviewTwoBooks books = overview_two(office_, format, options_);
      hand_over(office_, books.sheet, "班級學生概況(二)");
      // overview_two fills detail just when options_.detail is set, so the optional is tested
      // before it is dereferenced.
      if (books.detail) hand_over(office_, *books.detail, "clstu2");
    };
  }

  OverviewTwoOptions options_{.frame = StatisticsFrame::of(office_)};
  int programme_ = 1;
};

const Offer<Calstu2Screen> calstu2{"calstu2"};

}  // namespace
}  // namespace ostrel::statistics
