#pragma once

#include "platform/store/record.h"
#include "school/score.h"
#include "school/tables/numbered.h"

/// Graduation standards, make-up exams and retakes.
namespace ostrel {

// clang-format off

/// A course of a class's graduation credit standard.
struct Grasco : Record {
  OSTREL_TABLE(Grasco, "grasco",
    (yr,       Text,       2),   // school year (year_digits)
    (dp_no,    Text,       3),
    (cr_no,    Text,       5),
    (cr_name,  Text,       16),
    (cr_wt1,   CreditText, 5),   // credits by grade
    (cr_wt2,   CreditText, 5),
    (cr_wt3,   CreditText, 5),
    (cr_mlslt, int,        1),   // course_type
    (cr_kind,  int,        1),   // course_kind
    (cl_no,    ClassCode,  8))
  static Order<Grasco> by_course() { return {&Grasco::cl_no, &Grasco::cr_no}; }
  static Indexes<Grasco> indexes() { return {by_course()}; }

  static auto credit_text_field(int grade) {
    return of_grade(grade, &Grasco::cr_wt1, &Grasco::cr_wt2, &Grasco::cr_wt3);
  }
  OSTREL_ACCESSOR(credit_text)
};

/// A candidate of a make-up exam.
struct Beditsco : Record {
  OSTREL_TABLE(Beditsco, "beditsco",
    (cr_no,   Text,      5),
    (cr_name, Text,      12),
    (cl_no,   ClassCode, 8),   // home class
    (sc_stno, Text,      8),   // student number
    (sc_clno, Text,      3),   // seat
    (p_name,  Text,      10),
    (osco,    int,       3),   // the semester score that failed
    (sco,     int,       3))   // make-up score; 0 until typed
  static Order<Beditsco> by_seat() { return {&Beditsco::cl_no, &Beditsco::sc_clno, &Beditsco::cr_no}; }
  static Order<Beditsco> by_student() { return {&Beditsco::sc_stno}; }
  static Order<Beditsco> by_course() { return {&Beditsco::cl_no, &Beditsco::cr_no}; }
  static Indexes<Beditsco> indexes() { return {by_course()}; }
};

/// The demand for a retake class.
struct Recour : Record {
  OSTREL_TABLE(Recour, "recour",
    (cr_name, Text, 20),
    (grade,   Text, 1),   // in which the course was failed
    (ul,      Text, 1),   // and the semester
    (d_wt,    int,  2),   // credits
    (rcnt,    int,  4))   // students
  static Order<Recour> by_course() { return {&Recour::cr_name, &Recour::grade, &Recour::ul}; }
};

/// A retake class.
struct Recrtab : Record {
  OSTREL_TABLE(Recrtab, "recrtab",
    (r_mark,  Text, 1),   // selection mark
    (r_no,    Text, 5),   // year_digits and a running number: "15001"
    (cr_name, Text, 20),
    (grade,   Text, 1),   // of the failed courses that it serves
    (ul,      Text, 1),   // and their semester
    (d_wt,    int,  2),   // credits
    (rcnt,    int,  4))   // students, as last counted
  static Order<Recrtab> by_code() { return {&Recrtab::r_no}; }
  static Indexes<Recrtab> indexes() { return {by_code()}; }
};

/// A student enrolled in a retake class.
struct Recrslt : Record {
  OSTREL_TABLE(Recrslt, "recrslt",
    (r_no,    Text,      5),  // retake class
    (sc_no,   ClassCode, 8),  // home class
    (sc_stno, Text,      8),  // student number
    (sc_clno, Text,      3),  // seat in the home class
    (cr_no,   Text,      5),  // the course, grade and semester whose retake cell gets the score
    (grade,   Text,      1),
    (ul,      Text,      1),
    (sco,     int,       3),  // retake score; 0 until entered
    (osco,    int,       3))  // the semester score before the retake
  static Order<Recrslt> by_number() { return {&Recrslt::r_no, &Recrslt::sc_stno}; }
  /// The order of the printed rosters.
  static Order<Recrslt> by_seat() { return {&Recrslt::r_no, &Recrslt::sc_no, &Recrslt::sc_clno}; }
  static Indexes<Recrslt> indexes() { return {by_number(), Order<Recrslt>{&Recrslt::sc_stno}}; }
};

// clang-format on

}  // namespace ostrel
