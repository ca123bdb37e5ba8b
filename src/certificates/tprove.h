#pragma once

#include "certificates/transcript.h"

/// The recommendation transcript of the hour system: the work table tprvtmp, a course a line.
namespace ostrel::certificates {

const WorkFields& tprvtmp_fields();
WorkTable tprvtmp(const Office& office);

/// So many courses are written; the rest of a longer record is left out.
inline constexpr int hour_course_slots = 32;

std::vector<WorkRow> build_tprvtmp(Office& office, const TranscriptOptions& options);

/// Builds when asked, and prints through the layout tprove or tprove_L, or fills the workbook.
void print_tprove(Office& office, const TranscriptOptions& options);

/// What the layouts print of a course text: its name and each grade's credits and three scores.
NamedValues hour_course(const Text& text, const Lookups& names);

}  // namespace ostrel::certificates
