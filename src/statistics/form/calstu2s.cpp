/*
 * Puts up the print dialog for special classes and builds the sheet from options_ at the press of
 * one button.
 */
#include "framework/utility/documents.h"
#include "statistics/form/frame_boxes.h"
#include "statistics/special_classes.h"

namespace ostrel::statistics {
namespace {

class Calstu2sScreen : public Screen {
 public:
  explicit Calstu2sScreen(Office& office) : Screen(office, "普通科特殊班概況列印視窗") {
    hold<Class, Scou, Perdata>();
    std::vector<Items> lines = frame_lines(options_.frame);
    // The choices are copied from special_kinds, so the list there decides what can be picked here
    // and in what order.
    lines.push_back(
        {Choice{"[種類]", options_.kind, Options(special_kinds.begin(), special_kinds.end())}.columns(3)});
    lines.push_back({Box{"[性質]", nature_}.mask("!")});
    lines.push_back({Row{Button{"列印(&P)", [this] { print(); }}, CloseButton{}}});
    lay_out(Form{lines});
  }

 private:
  void print() { hand_over(office_, special_class_overview(office_, options_), "特殊班概況"); }

  // office_ belongs to the base class, which is built first, so it can be used here.
  SpecialOptions options_{.frame = StatisticsFrame::of(office_)};
  Text nature_ = "B";  ///< shown for the office's own notes; the sheet has no cell for it
};

const Offer<Calstu2sScreen> calstu2s{"calstu2s"};

}  // namespace
}  // namespace ostrel::statistics
