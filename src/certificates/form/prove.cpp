/*
 * Lets a clerk choose the kind, number, students and range of a certificate and hands them to
 * print_prove. The boxes write straight into options_, while the base class keeps choice_, range_
 * and recount_ of its own, which print copies over just before printing. open_prove opens the same
 * screen for a given student.
 */
#include "certificates/prove.h"

#include "certificates/form/certificate_screen.h"

namespace ostrel::certificates {
namespace {

class ProveScreen : public CertificateScreen {
 public:
  explicit ProveScreen(Office& office, const Text& student = {})
      : CertificateScreen(office, "轉學、修業、成績證明書列印視窗", prvtmp(office), student,
                          student.blank() ? modeless : modal) {
    options_.t_yy = std::to_string(office.term.year);
    reset_word();
    const Options kinds{{"轉學證明書", Kind::transfer},
                        {"修業證明書", Kind::study},
                        {"成績證明書", Kind::scores},
                        {"空白", Kind::blank}};
    const Choice conduct{"德行成績採用", options_.graded_conduct, {{"百分制", false}, {"等級制", true}}};
    // Tooltips go on by position, in the order of the entries above, so a new or moved entry needs
    // these indexes changed too.
    const auto buttons = conduct.widget().findChildren<QAbstractButton*>();
    buttons[0]->setToolTip("【百分制】是指最高分100分，59分以下為不及格!");
    buttons[1]->setToolTip("90分以上為優等，80-89為甲等，70-79為乙等，60-69為丙等，59以下為丁等");
    lay_out(Column{
        Row{registry_boxes(true),
            Column{Group{"[證書格式]", Choice{"", options_.kind, kinds}.columns(2).on_change([this] {
                           // The second group follows the first, so kind1 has to be chosen after
                           // kind; the next change of kind overwrites it.
                           options_.kind1 = options_.kind;
                           reset_word();
                         })},
                   Group{"[效力比照]",
                         Choice{"", options_.kind1, kinds}.columns(2).on_change([this] { reset_word(); })},
                   conduct}},
        certificate_number(options_.t_yy, options_.t_word, options_.t_num),
        Row{range_boxes(), Stretch{}, Column{Button{"列印(&P)", [this] { print(); }}, CloseButton{}}},
        explanation(), status_line()});
  }

 private:
  // The word follows kind, never kind1, and a new choice in either group replaces what was typed
  // in the box.
  void reset_word() {
    options_.t_word = certificate_word(office_.settings.get(setting::s_ttle3c), options_.kind);
  }

  void print() {
    options_.choice = choice_;
    options_.range = range_;
    options_.recount = recount_;
    print_prove(office_, options_);
  }

  ProveOptions options_;
};

void open_prove(Office& office, Text student) {
  ProveScreen(office, student).run();
}

const Offer<ProveScreen> menu_item{"prove"};
const OfferJob door{form::prove, open_prove};

}  // namespace
}  // namespace ostrel::certificates
