/*
 * Asks for a new student's number, name and entry year and registers the student. The dialog
 * returns the number that was added, or a blank text when it was cancelled or the number already
 * existed.
 */
#include "framework/corvel/corvel.h"
#include "registry/form/dialogs.h"
#include "registry/form/masks.h"
#include "registry/records.h"

namespace ostrel::registry {
namespace {

class AddstuDialog : public Screen {
 public:
  explicit AddstuDialog(Office& office) : Screen(office, "新增學生視窗") {
    hold<Studata, Perdata>();
    lay_out(Column{Box{"學號", number_}.mask(student_number_mask), Box{"姓名", name_}.limit(10),
                   year_box("入學年度", entry_year_), Row{Stretch{}, Button{"新增", [this] { add(); }}}});
  }

  Text answer() const { return added_; }

 private:
  void add() {
    if (number_.blank()) return reject();
    // An emptied year box gives 0, which falls back to the year of the current term.
    if (register_student(store_, number_, name_, entry_year_ > 0 ? entry_year_ : office_.term.year)) {
      added_ = number_;
    } else {
      // added_ stays blank here, and the dialog still closes after the message.
      clerk_.stop("無法新增!，" + number_ + "的學號已經存在");
    }
    accept();
  }

  Text number_, name_, added_;
  int entry_year_ = office_.term.year;
};

}  // namespace

Text addstu(Office& office) {
  return run_dialog<AddstuDialog>(office);
}

}  // namespace ostrel::registry
