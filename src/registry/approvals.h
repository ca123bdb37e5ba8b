#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::registry {

enum class Approval {
  entry = 1,
  graduation,
  qualification,
  one_year_stage,
  graduation_certificates,
  qualification_certificates,
  one_year_stage_certificates
};

struct ApprovalOptions {
  Approval kind = Approval::entry;
  int year = 0;  ///< of graduation for graduations and qualifications, else of entry
  Text text;     ///< the document, or the first certificate number
  Date date;
  Text department;  ///< blank for all
};

/// What the operator is offered to fill in.
Text preset_text(Approval kind, const Settings& settings);

/// Writes the document to a cohort, or numbers its certificates and clears those of the students who get
/// none. All or nothing. Returns how many students got the document or a number.
int record_approval(Office& office, const ApprovalOptions& options);

}  // namespace ostrel::registry
