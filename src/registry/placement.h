#pragma once

#include "school/queries.h"

/// The batch work of the roster screens. Each function that returns a number returns the rows it counted.
namespace ostrel::registry {

/// Writes each member's department, grade, class, seat and mark into the registry record, where there is one.
int send_back_placement(const Query<Scou>& members);

/// Gives the registry record of every member of these classes the class's mark.
int send_back_class_marks(Store& store, Term term, const std::vector<Class>& classes, bool clear_first);

/// Puts zeros before the seats that are shorter.
int fill_seats(const Query<Scou>& members, int digits);

/// Deletes the term's memberships that lack their class, personal data or registry record.
int tidy_memberships(Store& store, Term term);

/// Moves every member of the term who carries the mark of one of these classes into it, and seats them in
/// the order of their numbers. Of classes with the same mark, the last takes them all.
void merge_classes(Store& store, Term term, const std::vector<Class>& classes);

}  // namespace ostrel::registry
