/*
 * Chooses the approval document text printed for a student and normalises the ending of a
 * department's name for the aid lists.
 */
#include "fees/aid_texts.h"

namespace ostrel::fees {

Text approval_of(const Studata& record) {
  if (!record.st_neadoc.none()) return record.st_neadoc;
  if (!record.st_indoc.none()) return record.st_indoc;
  return "申辦中";
}

Text department_with_suffix(const Text& name) {
  const Text trimmed = name.trimmed();
  return trimmed.ends_with("科") ? trimmed : trimmed + "科";
}

}  // namespace ostrel::fees
