/*
 * Asks for a student number and then a seat, and returns both as a new class member. Leaving the
 * number box looks the student up, which reveals the seat box, and leaving that one accepts the
 * dialog.
 */
#include "registry/form/insert_sc.h"

#include "framework/corvel/corvel.h"
#include "registry/form/masks.h"
#include "school/tables/students.h"

namespace ostrel::registry {
namespace {

class InsertScDialog : public Screen {
 public:
  explicit InsertScDialog(Office& office) : Screen(office, "新增編班") {
    hold<Perdata>();
    const Label name{[this] { return student_ ? student_->p_name : Text(); }};
    const Box seat = Box{"[請輸入座號]", seat_}.mask(seat_mask).on_leave([this] { accept(); });
    lay_out(Column{Row{Box{"[請輸入學號]", number_}.mask(student_number_mask).on_leave([this] { look_up(); }),
                       name.width(12)},
                   seat.visible_when([this] { return student_.has_value(); })});
  }

  std::optional<NewMember> answer() const {
    if (!student_ || seat_.blank()) return std::nullopt;
    return NewMember{student_->p_no, typed_seat(seat_)};
  }

 private:
  void look_up() {
    // The first condition keeps a blank entry from matching a record whose own number is blank. A
    // failed search empties student_, which hides the seat box again.
    student_ = store_.where(&Perdata::p_no, not_blank()).where(&Perdata::p_no, number_).first();
    if (!student_) throw Failure("找不到學號<" + number_ + ">，請重新輸入");
  }

  Text number_, seat_;
  std::optional<Perdata> student_;
};

}  // namespace

std::optional<NewMember> insert_sc(Office& office) {
  return run_dialog<InsertScDialog>(office);
}

}  // namespace ostrel::registry
