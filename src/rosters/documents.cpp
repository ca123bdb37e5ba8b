/*
 * Splits an approval document into date, words and number, and picks which of a student's two
 * documents counts.
 */
#include "rosters/documents.h"

#include "framework/utility/wording.h"

namespace ostrel::rosters {

DocumentFields document_fields(const ApprovalDocument& document) {
  if (document.none()) return {};
  // The document is taken apart once: the upload files split every student's.
  const DatedText split = DatedText::split(document.view());
  const std::string_view rest = split.rest;
  // Without "字" this is npos, and substr(0, npos) then keeps the whole rest as the words, while
  // the number stays blank.
  const auto mark = rest.find("字");
  const Date day = split.date();
  return {.date = roc_date::digits(day),
          .words = trim(rest.substr(0, mark)),
          .number = mark == std::string_view::npos ? Text() : document.serial(),
          .day = day};
}

const ApprovalDocument& students_document(const Studata& student) {
  return student.st_neadoc.none() ? student.st_indoc : student.st_neadoc;
}

}  // namespace ostrel::rosters
