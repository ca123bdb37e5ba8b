#include "rosters/documents.h"

#include "framework/utility/wording.h"

namespace ostrel::rosters {

DocumentFields document_fields(const ApprovalDocument& document) {
  if (document.none()) return {};
  return {.date = roc_date::digits(document.date()),
          .words = document.words(),
          .number = document.without_date().contains("字") ? document.serial() : Text()};
}

const ApprovalDocument& students_document(const Studata& student) {
  return student.st_neadoc.none() ? student.st_indoc : student.st_neadoc;
}

}  // namespace ostrel::rosters
