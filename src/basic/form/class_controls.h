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

}  // namespace ostrel::basic
