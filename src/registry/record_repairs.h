#pragma once

#include "school/tables.h"

/// The tools that rewrite one field over many records. Each returns what it counted.
namespace ostrel::registry {

/// The students whose numbers begin with the same character as this one.
Query<Studata> cohort_of(Store& store, const Text& student);

/// Fills the missing school years of the grades up to the present one, from the entry year.
int fill_grade_years(const Query<Studata>& records);

/// "臺中縣立…" becomes "臺中縣縣立…".
int double_county_character(const Query<Studata>& records);

/// Moves each entry year that does not end in the first digit of the student's number to the nearest year
/// that does, and is at most one after `current_year`.
int realign_entry_years(Store& store, int current_year);

/// Appends "號" to a document that has a "第" but does not end in "號", if the field has room.
int complete_documents(const Query<Studata>& records, ApprovalDocument Studata::*document);
int complete_documents(const Query<Stue>& changes, ApprovalDocument Stue::*document);

}  // namespace ostrel::registry
