/*
 * Offers a window that prints the lists of students due for make-up exams or retained, in detail
 * or as a fee summary. The controls are bound to one PromotionListOptions, and both print buttons
 * pass that same object on together with the classes they are given. What is set on screen at the
 * moment of the click therefore decides the printout.
 */
#include "credits/form/controls.h"
#include "credits/promotion_lists.h"
#include "framework/panels/class_print_screen.h"

namespace ostrel::credits {
namespace {

class BlscoScreen : public ClassPrintScreen {
 public:
  explicit BlscoScreen(Office& office) : ClassPrintScreen(office, "補考、留級名單列印視窗") {
    using enum PromotionListOptions::Status;
    hold<Class, Scou, Perdata, Stusco, Corse>();
    // Reads options_ whenever it is asked, so the date and time boxes open for make_up and close
    // for retained.
    const Condition sits_exam = [this] { return options_.status == make_up; };
    lay_out_beside_classes(
        {Choice{"[名單]", options_.status, {{"補考", make_up}, {"留級", retained}}},
         Box{"補考日期", options_.exam_date}.enabled_when(sits_exam),
         Box{"補考時間", options_.exam_time}.width(12).enabled_when(sits_exam),
         Box{"女生記號", options_.girl_marker}.mask("!"), credit_price_boxes(*this)},
        {print_button([this](const auto& classes) { print_promotion_details(office_, classes, options_); },
                      "明細列印(&P)")
             .tip("本學期不級格科目成績名細，備註欄為學年平均(不包含已退學)"),
         print_button([this](const auto& classes) { print_promotion_fees(office_, classes, options_); },
                      "總表列印(&T)")
             .tip("所有留級、補考人員繳費總表(不包含已退學)")});
  }

 private:
  PromotionListOptions options_;
};

const Offer<BlscoScreen> blsco{"blsco"};

}  // namespace
}  // namespace ostrel::credits
