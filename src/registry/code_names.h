#pragma once

#include "school/tables.h"

/// The names that screens show beside codes: nothing for a blank code, and "查無代碼" for an unknown one.
namespace ostrel::registry {

template <Declared Row>
Text name_of_code(Store& store, Text Row::*key, Text Row::*name, const Text& code) {
  if (code.blank()) return {};
  const std::optional<Row> row = store.where(key, code).first();
  return row ? (*row).*name : Text("查無代碼");
}

inline Text fdcode(Store& store, const Text& change_code) {
  return name_of_code(store, &Ecode::code, &Ecode::name, change_code);
}

inline Text fddept(Store& store, const Text& department) {
  return name_of_code(store, &Deptno::dp_no, &Deptno::dp_name, department);
}

inline Text fd_sch(Store& store, const Text& school) {
  return name_of_code(store, &Schno::code, &Schno::name, school).trimmed();
}

}  // namespace ostrel::registry
