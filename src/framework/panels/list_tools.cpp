/*
 * Lets screens react to the operator's choice of a row, and clears student marks after a question.
 */
#include "framework/panels/list_tools.h"

#include "school/queries.h"

namespace ostrel {

void on_pick(GridView& list, const Action& action) {
  // The focus test drops moves made by code while the operator works elsewhere; clicks are
  // connected separately below.
  list.on_move = [&list, action] {
    if (list.hasFocus() && !list.empty()) action();
  };
  list.on_double_click = action;
  QObject::connect(&list, &QAbstractItemView::clicked, &list, [&list, action] { react_from(list, action); });
}

Button clear_student_marks_button(Office& office, Icon icon) {
  const Action clear = [&office, icon] {
    // Only memberships that carry a mark are written.
    if (office.clerk.ask("確定要消除所有學生記號", icon))
      memberships(office.store, office.term.semester)
          .where(&Scou::sc_mark, not_blank())
          .set(&Scou::sc_mark, "");
  };
  return Button{"消記", clear}.tip("消除所有學生記號");
}

}  // namespace ostrel
