#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/queries.h"

/// How a class comes by its courses. None of these gives it a course twice.
namespace ostrel::courses {

/// Those of its department that plan credits for its grade and semester.
void load_planned_courses(Store& store, const ClassCode& code);

/// Returns the timetable's course codes that are not defined; the class gets those too, unmarked.
std::vector<Text> load_timetable_courses(Store& store, const ClassCode& code);

/// An undefined course is not added.
void add_course(Store& store, const ClassCode& code, const Text& course);

/// A2 to A6, with the members' selection rows.
void add_aggregate_courses(Store& store, const ClassCode& code);

enum class Teachers { left_out, copied };

void paste_courses(Store& store, const ClassCode& from, const ClassCode& to, Teachers teachers);

void renumber_courses(Store& store, const ClassCode& code);

/// Brings every class course of the term up to date with the course codes.
void refresh_offering(Store& store, Term term);

/// Makes a class course another course, together with its selection rows, whose number it returns.
int replace_course(Store& store, Scotab offered, const Text& course);

void set_sheet_form(Store& store, std::vector<Scotab> offered, int form);

Workbook offering_workbook(Office& office, const std::vector<Class>& classes);

}  // namespace ostrel::courses
