/*
 * Puts one screen in front of two transcript printers. The subclasses supply the caption, the work
 * table, the hours flag and a print function, and TranscriptScreen does the rest. Choices go
 * straight into options_; print then adds the base's choice_, range_ and recount_ and calls
 * through print_. Neither screen takes a student number, so both are modeless.
 */
#include "certificates/form/certificate_screen.h"
#include "certificates/tprove.h"
#include "certificates/tprove2.h"

namespace ostrel::certificates {
namespace {

using Output = TranscriptOptions::Output;

/// The two recommendation transcripts: the hour system's shows make-up scores in place of failed ones on
/// request and prints also on continuous forms; the credit system's has room for them.
class TranscriptScreen : public CertificateScreen {
 public:
  using Print = void (*)(Office&, const TranscriptOptions&);

  TranscriptScreen(Office& office, std::string_view caption, const WorkTable& table, bool hours,
                   Print printer)
      : CertificateScreen(office, caption, table, {}, modeless), print_(printer) {
    const Choice kinds{"",
                       options_.output,
                       {{"連續列表機(9x11\")", Output::continuous},
                        {"雷射列表機(B4)", Output::laser},
                        {"轉出至EXCEL(名次、百分等第)", Output::workbook}}};
    const auto buttons = kinds.widget().findChildren<QAbstractButton*>();
    // Without hours the continuous form stays in its place but disabled, so the positions used for
    // the tooltip do not shift.
    buttons[0]->setEnabled(hours);
    buttons[1]->setToolTip("請選用B4尺寸");
    // The items are gathered in a list first because their number depends on hours: four with it,
    // three without.
    Items scores{Spinner{"學期數(4-6)", options_.semesters, 4, 6},
                 Check{"Sqrt*10", options_.square_root}.tip("特殊計算模式(秘密)")};
    if (hours) scores.push_back(Check{"重修顯示", options_.make_ups}.tip("將重修成績放置於原成績位置"));
    scores.push_back(
        Choice{"", options_.destination, {{"預覽列印", PrintTo::preview}, {"直接列印", PrintTo::printer}}});
    lay_out(
        Column{Row{registry_boxes(false), Column(scores)}, Group{"[證書格式]", kinds.columns(3)},
               Row{range_boxes(), Stretch{}, Column{Button{"列印(&P)", [this] { print(); }}, CloseButton{}}},
               explanation(), status_line()});
  }

 private:
  void print() {
    options_.choice = choice_;
    options_.range = range_;
    options_.recount = recount_;
    print_(office_, options_);
  }

  Print print_;
  TranscriptOptions options_;
};

// Fixes the arguments of the shared screen, so that the menu item has a type built from the office
// alone.
class TproveScreen : public TranscriptScreen {
 public:
  explicit TproveScreen(Office& office)
      : TranscriptScreen(office, "四技二專推甄成績單列印視窗", tprvtmp(office), true, print_tprove) {}
};

class Tprove2Screen : public TranscriptScreen {
 public:
  explicit Tprove2Screen(Office& office)
      : TranscriptScreen(office, "四技二專推甄成績單列印視窗(學分制)", tprvtmp2(office), false,
                         print_tprove2) {}
};

const Offer<TproveScreen> hours_item{"tprove"};
const Offer<Tprove2Screen> credits_item{"tprove2"};

}  // namespace
}  // namespace ostrel::certificates
