#pragma once

#include "framework/utility/office.h"
#include "scores/promotion.h"
#include "scores/score_record.h"

/// What the editors do to one student's score record.
namespace ostrel::scores {

/// A row with its course's name, marked "+" for practice, "*" for elective and "@" for certified.
struct RecordLine : Stusco {
  Text exp_1;
};

std::vector<RecordLine> record_lines(Store& store, const Text& student);

/// The course's planned credits replace those that the student had in it.
void add_course_to_record(Store& store, const Text& student, const Text& course);

/// Gives the student the model's rows and their credits; those of the aggregates become blank.
void paste_credit_pattern(Store& store, const Text& model, const Text& student);

/// The planned credits, up to and including `last`, of the courses with this mark, or of all for a blank.
/// Asks before it replaces credits that differ.
void load_planned_credits(Office& office, const Text& student, Stage last, const Text& mark);

/// Without a status the cell is cleared. A student without the row A7 stays without.
void set_promotion(Store& store, const Text& student, int grade, std::optional<Promotion> status);

}  // namespace ostrel::scores
