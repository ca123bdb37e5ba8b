#pragma once

#include "framework/utility/office.h"

/// Between the school year's retake enrolments and the score records. An enrolment whose grade names no
/// cell of the record is passed over. Both return the number of rows written.
namespace ostrel::credits {

enum class EarlierScore { semester, best_with_retake };

int load_earlier_scores(Store& store, Term term, EarlierScore which);

/// Writes every positive score into its retake cell; asks before it adds a row to a record.
int send_back_retake_scores(Office& office);

}  // namespace ostrel::credits
