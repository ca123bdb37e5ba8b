#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The make-up exams of the current term, from the candidates to the semester totals.
namespace ostrel::credits {

Query<Beditsco> makeup_rows(Store& store, Term term);

/// Adds those candidates of the data folder's make-up file who are not there yet.
void fill_makeup_rows(Office& office);

/// A make-up score above the failed one becomes the semester total. Returns the number of make-up rows
/// for which a selection row was found.
int send_back_makeup_scores(Store& store, Term term);

/// A block for each class and course, on which the teacher enters the scores.
void print_makeup_lists(Office& office, std::span<const Class> classes);
void print_makeup_notice(Office& office);

}  // namespace ostrel::credits
