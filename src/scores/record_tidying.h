#pragma once

#include "scores/score_record.h"

/// Both return how many repeated rows they deleted.
namespace ostrel::scores {

/// Of the rows with one student and code the last remains, and its blanks are filled from the others.
/// `cohort` is the first character of the student numbers.
int merge_repeated_rows(Store& store, const Text& cohort);

/// Over all students: keeps the first of repeated rows, right-aligns the scores, and removes credits
/// that nothing earned and zeros that have no credits.
int tidy_score_records(Store& store);

}  // namespace ostrel::scores
