#pragma once

#include "school/tables.h"

/// What the rosters and upload files take from approval documents.
namespace ostrel::rosters {

/// An approval document as the upload files carry it.
struct DocumentFields {
  std::string date;  ///< yymmdd, or yyymmdd from the year 100 on
  Text words;        ///< what stands before "字", or the whole text after the date without one
  Text number;       ///< from "字第" to "號" or the end; blank without "字"
  Date day;          ///< of `date`
};

/// Three blanks for a blank or unfilled document.
DocumentFields document_fields(const ApprovalDocument& document);

/// The latest change's document, or the admission document while that is blank or unfilled.
const ApprovalDocument& students_document(const Studata& student);

}  // namespace ostrel::rosters
