/*
 * Prints an address book or address labels for the classes picked, with one button for each. Both
 * callbacks read the boxes when they run, so the current settings apply.
 */
#include "framework/panels/class_print_screen.h"
#include "rosters/address_book.h"

namespace ostrel::rosters {
namespace {

class CommuniScreen : public ClassPrintScreen {
 public:
  explicit CommuniScreen(Office& office) : ClassPrintScreen(office, "班級通訊聯絡表列印視窗") {
    hold<Class, Scou, Perdata>();
    const Print book = [this](const auto& classes) {
      hand_over(office_, address_book(office_, classes, run()), "班級學生通訊錄");
    };
    // Labels use neither the keyword nor the split by class, and the screen closes after them.
    const Print labels = [this](const auto& classes) {
      hand_over_labels(office_, address_labels(office_, classes, !without_left_));
      close();
    };
    lay_out_beside_classes({Check{"分班列印", by_class_}, Box{"[地址關鍵字]", keyword_}.width(20),
                            Check{"不含退學", without_left_}},
                           {print_button(book), print_button(labels, "列印標籤(&L)")});
  }

 private:
  // The box says "without those who left", the run "with", hence the negation.
  AddressRun run() const { return {.by_class = by_class_, .keyword = keyword_, .with_left = !without_left_}; }

  bool by_class_ = true;
  Text keyword_;
  bool without_left_ = true;
};

const Offer<CommuniScreen> communi{"communi"};

}  // namespace
}  // namespace ostrel::rosters
