#pragma once

#include "framework/utility/office.h"
#include "school/queries.h"

/// The exam scores in the selection rows. What returns a number returns how many rows it changed.
namespace ostrel::scores {

/// A selection row as the entry grid shows it.
struct ExamEntry : Sltcor {
  Text home_class;
  Text name;
};

std::vector<ExamEntry> exam_entries(Store& store, const ClassCode& opening_class, const Text& course,
                                    bool by_number);

/// Four lines: passes, failures, their total and the mean.
std::string exam_statistics(const std::vector<ExamEntry>& entries, int exam);

/// Hands over the list of the current exam's scores.
void print_exam_list(Office& office, const Text& course, const std::vector<ExamEntry>& entries);

enum class ConductScore { conduct, group };

/// Takes the current exam's scores of a class course from the student-affairs office's table.
void load_conduct_scores(Office& office, const ClassCode& opening_class, const Text& course,
                         ConductScore which);

/// Within the target's class, for the students who take both courses.
void paste_scores(Store& store, const Text& source_course, const Scotab& target, int exam);
void swap_scores(Store& store, const Text& source_course, const Scotab& target, int exam);

/// Gives `no_score` to the rows of the class courses that hold nothing but zeros.
int void_untyped_courses(Store& store, const std::vector<Class>& classes, int exam);
int void_scores(const Query<Sltcor>& rows, int exam);

int copy_exam(Store& store, const std::vector<Class>& classes, int from_exam, int to_exam);

/// Every score of the term between 0 and the pass mark becomes the pass mark.
int raise_exam_failures(Store& store, Term term, int exam);

inline Query<Sltcor> selections_opened_by(Store& store, const std::vector<Class>& classes) {
  return store.where(&Sltcor::cl_no, one_of(classes, &Class::cl_no));
}

}  // namespace ostrel::scores
