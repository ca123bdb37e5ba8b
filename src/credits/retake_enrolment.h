#pragma once

#include "credits/failed_files.h"
#include "framework/utility/roster.h"

/// Who sits in which retake class.
namespace ostrel::credits {

/// An enrolment with what lists show beside it; each is blank when its row is gone.
struct Enrolment : Recrslt {
  Text home_class;  ///< its name, or else its code
  Text p_name;
  int sex = 0;
  std::optional<Recrtab> retake_class;
};

Query<Recrslt> enrolments_of_year(Store& store, Term term);

/// By home class and seat.
std::vector<Enrolment> enrolments_in(Store& store, const Text& retake_class);
/// Of every year, by retake class.
std::vector<Enrolment> enrolments_of_student(Store& store, const Text& student);

int enrolled_credits(std::span<const Enrolment> enrolments);
/// Seven lines for a message.
std::string enrolment_details(Store& store, const Enrolment& enrolment);

// These two pass over a failed course that the class already has, and return the number of rows added.

int place_in_class(Store& store, const Recrtab& retake_class, std::span<const Ntgsco> failed);
/// Each row into every class of its subject.
int place_by_subject(Store& store, std::span<const Recrtab> classes, std::span<const Ntgsco> failed);

/// A retake class, and the cell of the score record that gets the retake score.
struct EnrolmentTarget {
  Text r_no, cr_no, grade, ul;
};

/// Adds those who are not yet in the class, and returns their number.
int enrol_members(Store& store, const EnrolmentTarget& target, std::span<const RosterMember> members);

/// Also points those who are already in the class to this cell. A blank part of `target` is a Failure.
void enrol_specially(Store& store, const EnrolmentTarget& target, std::span<const RosterMember> members);

}  // namespace ostrel::credits
