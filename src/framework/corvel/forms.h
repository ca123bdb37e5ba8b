#pragma once

#include "framework/corvel/directory.h"
#include "school/tables/classes.h"
#include "school/tables/staff.h"

/// The dialogs that screens of other folders open: `form::sc_clno(office_)`.
namespace ostrel::form {

// The shell

/// Whether this teacher's password was given.
inline Door<bool(Text teacher)> chkpwd1;

// Basic data

/// A student's personal data; returns the number it was left on.
inline Door<Text(Text student)> perdata;
/// Adds a class.
inline Door<void()> appclass;
/// The course codes.
inline Door<void()> corse;

// Registry

inline Door<void()> clstat;
/// A homeroom teacher.
inline Door<std::optional<Sir>()> sirno1;
/// A seat, or a blank.
inline Door<Text()> sc_clno;

// Courses

/// The code of a course, or a blank. It offers a department's and the common ones, or all for a blank.
inline Door<Text(Text department)> corselst;

// Scores

struct StuscoResult {
  Text student;         ///< the one it was left on
  bool loaded = false;  ///< another number's score record was loaded into this student's
};

/// A student's score record.
inline Door<StuscoResult(Text student)> stusco;
/// Imports the portal's score table.
inline Door<void()> dnwebsco;
/// Asks for the print options, and makes the score sheets of the current exam for these classes.
inline Door<void(std::vector<Class> classes)> class_score_sheets;
/// The same with the year scores of the hour system.
inline Door<void(std::vector<Class> classes)> class_year_sheets;

// Credits

/// Carries an earlier term's graduation standards into this one.
inline Door<void()> grayrul;

// Reports

// Certificates

/// The certificates of a student under the credit system, and under the hour system.
inline Door<void(Text student)> prove, prove1;

}  // namespace ostrel::form
