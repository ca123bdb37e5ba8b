#pragma once

#include "framework/corvel/grid.h"
#include "school/tables.h"

/// What the screens that keep the class table share.
namespace ostrel::basic {

inline Options teacher_options(Store& store) {
  return coded_options(store.from<Sir>().order_by(Sir::by_code()).all(), &Sir::sr_no, &Sir::sr_name);
}

/// A code that no teacher has leaves the name as it is.
inline void set_homeroom_teacher(Store& store, Class& row, const Text& code) {
  row.cl_sirno = code;
  if (const auto teacher = store.where(&Sir::sr_no, code).first()) row.cl_sir = teacher->sr_name.trimmed();
}

/// Its members and courses stay.
inline void delete_current_class(Clerk& clerk, Grid<Class>& classes) {
  if (classes.empty() || !clerk.ask("您確定要刪除嗎", Icon::information)) return;
  const int above = classes.position() - 1;
  classes.remove_current();
  classes.go_to(above);
}

}  // namespace ostrel::basic
