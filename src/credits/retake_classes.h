#pragma once

#include "credits/failed_files.h"
#include "school/tables.h"

/// The demand for retakes, and the classes that are opened to meet it.
namespace ostrel::credits {

using setting::s_only_rfee;

/// What a retake class serves, across departments and course codes.
struct RetakeSubject {
  Text name, grade, ul;

  friend auto operator<=>(const RetakeSubject&, const RetakeSubject&) = default;
};

inline RetakeSubject subject_of(const Ntgsco& row) {
  return {row.cr_na.trimmed(), row.grade, row.ul};
}

/// Of a demand row or a retake class.
RetakeSubject subject_of(const auto& row) {
  return {row.cr_name.trimmed(), row.grade, row.ul};
}

/// Adds a demand row for each subject that has none, and counts the students of the rows that are `shown`.
void compute_demand(Store& store, std::span<const Ntgsco> failed, bool only_paid,
                    const std::function<bool(const Recour&)>& shown);

/// Those of the term's school year, in the order of their codes.
Query<Recrtab> retake_classes(Store& store, Term term);

/// One above the year's highest, be that only in the enrolments that a deleted class left behind.
/// A Failure after 999.
Text next_retake_code(Store& store, Term term);

/// A class for each row. When the year's codes run out, those opened so far stay and it ends in a Failure.
void open_retake_classes(Store& store, Term term, std::span<const Recour> demand);

/// A blank name or a code that is in use is a Failure.
void add_retake_class(Store& store, Recrtab row);

void count_enrolments(Store& store, Term term);

}  // namespace ostrel::credits
