/*
 * Lets the user choose classes and a number of places from 1 to 20, at first 3, and passes both to
 * print_progress_awards when the print button is pressed.
 */
#include "framework/panels/class_print_screen.h"
#include "reports/progress_award.h"

namespace ostrel::reports {
namespace {

class ProawScreen : public ClassPrintScreen {
 public:
  explicit ProawScreen(Office& office) : ClassPrintScreen(office, "班級成績進步獎列印視窗") {
    hold<Class, Proaw, Perdata>();
    lay_out_beside_classes(
        {Spinner{"【指定名次】", places_, 1, 20}},
        {print_button([this](const auto& classes) { print_progress_awards(office_, classes, places_); })});
  }

 private:
  int places_ = 3;
};

const Offer<ProawScreen> proaw{"proaw"};

}  // namespace
}  // namespace ostrel::reports
