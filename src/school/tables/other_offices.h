#pragma once

#include "platform/store/record.h"
#include "school/codes.h"
#include "school/tables/numbered.h"

/// The tables that the school's other programs keep. This one only reads them.
namespace ostrel {

// clang-format off

/// A class course in the academic-affairs timetable.
struct Timetable : Record {
  OSTREL_TABLE(Timetable, "table",
    (ta_no,     ClassCode, 8),
    (ta_clno,   Text,      5),  // course code
    (ta_sr_no,  Text,      5),  // first teacher
    (ta_sr_no1, Text,      5))  // second teacher
  static Order<Timetable> by_course() { return {&Timetable::ta_no, &Timetable::ta_clno}; }
  static Indexes<Timetable> indexes() { return {by_course(), Order<Timetable>{&Timetable::ta_clno}}; }
};

/// The courses in which a class is examined on one day.
struct Exam : Record {
  OSTREL_TABLE(Exam, "exam",
    (date,   Date),
    (cl_no,  ClassCode, 8),
    (cr_no1, Text,      5),
    (cr_no2, Text,      5),
    (cr_no3, Text,      5),
    (cr_no4, Text,      5),
    (cr_no5, Text,      5),
    (cr_no6, Text,      5),
    (cr_no7, Text,      5),
    (cr_no8, Text,      5))
  static Indexes<Exam> indexes() { return {Order<Exam>{&Exam::cl_no}}; }

  std::array<Text, 8> courses() const {
    return {cr_no1, cr_no2, cr_no3, cr_no4, cr_no5, cr_no6, cr_no7, cr_no8};
  }
};

/// A student's conduct in one term: a row of `dscou` (first semesters) or `dscol` (second). Read with
/// `conduct_rows` (school/queries.h). Its numbers are right-aligned texts, blank for none.
struct Dscou : Record {
  OSTREL_TABLE(Dscou, "dscou",
    (ds_no,    ClassCode, 8),
    (ds_stno,  Text,      8),    // student number
    (ds_clno,  Text,      3),    // seat
    (ds_bas,   Text,      2),    // base score
    (ds_abs1,  Text,      3),    // absences by kind
    (ds_abs2,  Text,      3),
    (ds_abs3,  Text,      3),
    (ds_abs4,  Text,      3),
    (ds_abs5,  Text,      3),
    (ds_abs6,  Text,      3),
    (ds_abs7,  Text,      3),
    (ds_abs8,  Text,      3),
    (ds_abs9,  Text,      3),
    (ds_aw1,   Text,      2),    // merits
    (ds_aw2,   Text,      2),
    (ds_aw3,   Text,      2),
    (ds_pu1,   Text,      2),    // demerits
    (ds_pu2,   Text,      2),
    (ds_pu3,   Text,      2),
    (ds_xabs,  Text,      1),
    (ds_add,   Text,      1),
    (ds_other, Text,      1),
    (ds_sco,   Text,      3),    // conduct score
    (ds_scot,  Text,      3),
    (ds_dsco,  Text,      3),    // 德行
    (ds_dscot, Text,      3),
    (ds_gp,    Text,      3),    // 群育
    (ds_cmt,   Text,      200),  // homeroom teacher's remark
    (ds_cmtno, Text,      20))
  static constexpr const char* twin_name = "dscol";
  bool in_twin() const { return ds_no.semester() == Semester::second; }

  static Order<Dscou> by_number() { return {&Dscou::ds_no, &Dscou::ds_stno}; }
  static Order<Dscou> by_student_and_grade() { return {&Dscou::ds_stno, slice(&Dscou::ds_no, 6, 1)}; }
  static Indexes<Dscou> indexes() { return {by_number(), Order<Dscou>{&Dscou::ds_stno}}; }

  static auto absences_field(int kind) {
    return numbered("假別", kind, &Dscou::ds_abs1, &Dscou::ds_abs2, &Dscou::ds_abs3, &Dscou::ds_abs4,
                    &Dscou::ds_abs5, &Dscou::ds_abs6, &Dscou::ds_abs7, &Dscou::ds_abs8, &Dscou::ds_abs9);
  }
  OSTREL_ACCESSOR(absences)
};

/// A reward or a penalty.
struct Awrec : Record {
  OSTREL_TABLE(Awrec, "awrec",
    (a_no,     Text, 6),   // year_digits, semester and a running number: "151007"
    (a_stno,   Text, 8),   // student number
    (a_date,   Date),
    (a_ddate,  Date),
    (a_clno,   Text, 8),   // class
    (a_clnano, Text, 5),   // department, grade and class character
    (a_clna,   Text, 8),   // class name
    (a_name,   Text, 10),  // student's name
    (a_beca,   Text, 60),  // reason
    (a_lsch,   Text, 1),
    (a_cancel, Date),      // struck out on this day (改過遷善); blank while it stands
    (a_itema1, Text, 1),   // how many 大功
    (a_itema2, Text, 1),   // 小功
    (a_itema3, Text, 1),   // 嘉獎
    (a_itemb1, Text, 1),   // 大過
    (a_itemb2, Text, 1),   // 小過
    (a_itemb3, Text, 1))   // 警告
  static Order<Awrec> by_student() { return {&Awrec::a_stno, &Awrec::a_no}; }
  static Indexes<Awrec> indexes() { return {by_student()}; }
};

// clang-format on

}  // namespace ostrel
