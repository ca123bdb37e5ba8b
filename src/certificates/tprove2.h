#pragma once

#include "certificates/transcript.h"

/// The recommendation transcript of the credit system: the work table tprvtmp2.
namespace ostrel::certificates {

const WorkFields& tprvtmp2_fields();
WorkTable tprvtmp2(const Office& office);

std::vector<WorkRow> build_tprvtmp2(Office& office, const TranscriptOptions& options);

/// Builds when asked, and prints through the layout tprove2 or fills the workbook.
void print_tprove2(Office& office, const TranscriptOptions& options);

}  // namespace ostrel::certificates
