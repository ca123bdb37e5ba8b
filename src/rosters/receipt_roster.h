#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::rosters {

/// A row of the roster on which students sign for their qualification certificates.
struct Gradoc2 {
  Text dp_no, st_no, p_name, p_id;
  Date p_birth;
  CertificateNumber st_gpap2;
  ApprovalDocument st_neadoc;  ///< the student's document
};

/// The second-semester members of the classes, without those who have withdrawn or left school, by
/// department and student number. Those without personal data or registry record are told in one message.
std::vector<Gradoc2> certificate_receipts(Office& office, const std::vector<Class>& classes);

/// A sheet for each department.
Workbook certificate_receipt_sheet(Office& office, const std::vector<Gradoc2>& rows);

}  // namespace ostrel::rosters
