/*
 * Prints the receipt list for qualification certificates. The button collects the receipts of the
 * classes shown, makes the sheet from them, hands it over and returns the focus to the class list.
 */
#include "framework/utility/documents.h"
#include "rosters/form/second_semester_roster.h"
#include "rosters/receipt_roster.h"

namespace ostrel::rosters {
namespace {

class Gradoc2Screen : public Screen {
 public:
  explicit Gradoc2Screen(Office& office) : Screen(office, "資格考證明具領名冊列印視窗") {
    hold<Class, Scou, Studata, Perdata>();
    const Action print = [this] {
      hand_over(office_, certificate_receipt_sheet(office_, certificate_receipts(office_, classes_.shown())),
                "資格考驗證明書具領名冊");
      classes_.list.focus();
    };
    // The shared layout wants a score flag, though the printing above does not read it.
    lay_out(second_semester_roster(classes_, with_scores_, print));
  }

 private:
  ClmarkPick classes_{office_, second_semester_classes("12A")};
  bool with_scores_ = false;  ///< never enabled here
};

const Offer<Gradoc2Screen> gradoc2{"gradoc2"};

}  // namespace
}  // namespace ostrel::rosters
