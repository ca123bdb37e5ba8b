#pragma once

#include "platform/store/record.h"
#include "school/codes.h"
#include "school/tables/numbered.h"

/// The classes of every term, and who sits in them.
namespace ostrel {

// clang-format off

/// A class in one term.
struct Class : Record {
  OSTREL_TABLE(Class, "class",
    (cl_no,    ClassCode, 8),
    (cl_name,  Text,      8),   // department (4 bytes), grade numeral (2), class character (2)
    (cl_sir,   Text,      10),  // homeroom teacher's name
    (cl_sirno, Text,      5),   // and code
    (cl_numu,  int,       2),   // head count, first semester
    (cl_numl,  int,       2),   // second semester
    (cl_mark,  Text,      1),   // "A" on a new row; unread
    (cl_mark1, Text,      1),   // the selection mark of the class lists
    (cl_mark2, Text,      1),   // that of the practice-cadre and internship screens
    (cl_kind,  int,       1),   // 1 to 6 as s_dir; 7 國中技藝
    (cl_fee,   int,       5),   // hourly fee
    (cl_rm,    Text,      6),   // classroom
    (cl_exp,   Text,      10),  // programme, or the continuing school's class type
    (cl_gra1,  int,       3),   // required credits for graduation
    (cl_gra2,  int,       3),   // total credits for graduation
    (t_page,   int,       3))   // serial number
  static Order<Class> by_code() { return {&Class::cl_no}; }
  /// Grade, department, class character: the order of every class list.
  static Order<Class> gradept() {
    return {slice(&Class::cl_no, 6, 1), slice(&Class::cl_no, 3, 3), slice(&Class::cl_no, 7, 1), &Class::cl_no};
  }
  static Indexes<Class> indexes() { return {by_code()}; }

  static auto head_count_field(Semester semester) {
    return of_semester(semester, &Class::cl_numu, &Class::cl_numl);
  }
  OSTREL_ACCESSOR(head_count)
};

/// A student's place in a home class in one term: a row of `scou` (first semesters) or `scol` (second).
/// Read with `memberships` or `members_of` (school/queries.h), as `store.from<Scou>()` is `scou` alone.
/// A new row goes to the table of its class code's semester.
struct Scou : Record {
  OSTREL_TABLE(Scou, "scou",
    (sc_no,      ClassCode, 8),
    (sc_stno,    Text,      8),  // student number
    (sc_clno,    Text,      3),  // seat
    (sc_mark,    Text,      1),  // selection mark
    (sc_quit,    Text,      1),  // "Y": left school in this term
    (sc_grpno,   Text,      8),  // club
    (sc_grpclno, Text,      3),  // seat in the club
    (sc_taskw,   Text,      1))  // practice cadre (Stutaskw)
  static constexpr const char* twin_name = "scol";
  bool in_twin() const { return sc_no.semester() == Semester::second; }

  static Order<Scou> by_seat() { return {&Scou::sc_no, &Scou::sc_clno}; }
  static Order<Scou> by_number() { return {&Scou::sc_no, &Scou::sc_stno}; }
  static Order<Scou> by_student() { return {&Scou::sc_stno}; }
  static Indexes<Scou> indexes() { return {by_number(), by_student()}; }

  bool has_left() const { return sc_quit == "Y"; }
};

// clang-format on

}  // namespace ostrel
