/*
 * Asks for a seat number in a single box and returns it through typed_seat(). Leaving the box
 * accepts the dialog, so no button is needed.
 */
#include "framework/corvel/corvel.h"
#include "registry/form/masks.h"
#include "school/codes.h"

namespace ostrel::registry {
namespace {

class ScClnoDialog : public Screen {
 public:
  explicit ScClnoDialog(Office& office) : Screen(office, "安排座號") {
    lay_out(Row{Box{"座號", seat_}.mask(seat_mask).on_leave([this] { accept(); }), Label{"按 Enter 完成"}});
  }

  Text answer() const { return typed_seat(seat_); }

 private:
  Text seat_;
};

const Offer<ScClnoDialog> door{form::sc_clno};

}  // namespace
}  // namespace ostrel::registry
