#pragma once

#include "sample_school/cohort.h"
#include "sample_school/term_rows.h"

/// The rows that describe a class and its members in one term, scores apart.
namespace ostrel::sample {

Class class_row(const Department& department, const ClassCode& code, int head_count);

Scotab class_course(const Department& department, const ClassCode& code, const Corse& course, int place);

/// The graduation standard and the courses of the subject ranking.
void add_standards(TermRows& rows, const Department& department, const ClassCode& code);

void add_exam_day(TermRows& rows, const ClassCode& code);

/// The conduct row, and now and then a reward or a penalty.
void add_conduct(TermRows& rows, Dice& dice, Term term, const Class& home, const Student& student,
                 int conduct);

}  // namespace ostrel::sample
