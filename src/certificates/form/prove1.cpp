/*
 * Shows the choices for a transfer, study or score certificate, among them paper, date and
 * destination, and passes them to print_prove1. The widgets are bound to options_, and print adds
 * the base class's choice_, range_ and recount_ at the last moment. The constructor sets year and
 * word before it lays out the boxes that show them.
 */
#include "certificates/prove1.h"

#include "certificates/form/certificate_screen.h"

namespace ostrel::certificates {
namespace {

class Prove1Screen : public CertificateScreen {
 public:
  // The default student lets the menu item build the screen from the office alone, which makes it
  // modeless; a number, as open_prove1 can pass, makes it modal.
  explicit Prove1Screen(Office& office, const Text& student = {})
      : CertificateScreen(office, "修、轉、退學證明書列印視窗", pprvtmp(office), student,
                          student.blank() ? modeless : modal) {
    options_.t_yy = std::to_string(office.term.year);
    reset_word();
    const Choice kinds{
        "",
        options_.kind,
        {{"轉學證明書", Kind::transfer}, {"修業證明書", Kind::study}, {"成績證明書", Kind::scores}}};
    const Choice papers{"", options_.continuous, {{"9x11\"(連續報表)", true}, {"B4-SIZE", false}}};
    // Index 1 is the B4 entry, the second in the list above, so the tooltip depends on the order
    // of the two.
    papers.widget().findChildren<QAbstractButton*>()[1]->setToolTip("請選用B4尺寸");
    lay_out(
        Column{Row{registry_boxes(false),
                   Column{Group{"[證書格式]", kinds.columns(1).on_change([this] { reset_word(); })},
                          Check{"抑制日期", options_.without_date}, Group{"[紙張]", papers.columns(1)},
                          Choice{"",
                                 options_.destination,
                                 {{"預覽列印", PrintTo::preview}, {"直接列印", PrintTo::printer}}}}},
               certificate_number(options_.t_yy, options_.t_word, options_.t_num),
               Row{range_boxes(), Stretch{}, Column{Button{"列印(&P)", [this] { print(); }}, CloseButton{}}},
               explanation(), status_line()});
  }

 private:
  void reset_word() {
    options_.t_word = certificate_word(office_.settings.get(setting::s_ttle3c), options_.kind);
  }

  void print() {
    options_.choice = choice_;
    options_.range = range_;
    options_.recount = recount_;
    print_prove1(office_, options_);
  }

  Prove1Options options_;
};

void open_prove1(Office& office, Text student) {
  Prove1Screen(office, student).run();
}

const Offer<Prove1Screen> menu_item{"prove1"};
const OfferJob door{form::prove1, open_prove1};

}  // namespace
}  // namespace ostrel::certificates
