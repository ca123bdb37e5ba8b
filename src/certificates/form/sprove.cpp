#include "certificates/suspension.h"
#include "framework/corvel/corvel.h"

namespace ostrel::certificates {
namespace {

/// Stays open for the next number; it changes nothing.
class SproveScreen : public Screen {
 public:
  explicit SproveScreen(Office& office) : Screen(office, "休學證明書列印", modeless) {
    hold<Stue, Deptno, Ecode>();
    lay_out(
        Column{Box{"請輸入學號", number_}.limit(8).width(10),
               Row{Stretch{}, Button{"列印(&P)", [this] { print_sprove(office_, number_); }}, CloseButton{}},
               status_line()});
  }

 private:
  Text number_;
};

const Offer<SproveScreen> menu_item{"sprove"};

}  // namespace
}  // namespace ostrel::certificates
