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

/// A student's absences of one day: each period holds the two-character code of the kind of absence
/// ("AC"), blank when present.
struct Absence : Record {
  OSTREL_TABLE(Absence, "absence",
    (ab_stno, Text, 8),   // student number
    (ab_date, Date),
    (ab_clno, Text, 5),   // department, grade and class character
    (ab_no,   Text, 6),
    (ab_seg1, Text, 2), (ab_seg2, Text, 2), (ab_seg3, Text, 2), (ab_seg4, Text, 2), (ab_seg5, Text, 2), (ab_seg6, Text, 2), (ab_seg7, Text, 2), (ab_seg8, Text, 2), (ab_seg9, Text, 2), (ab_segA, Text, 2), (ab_segB, Text, 2), (ab_segC, Text, 2), (ab_segD, Text, 2))
  static Order<Absence> by_day() { return {&Absence::ab_stno, &Absence::ab_date}; }
  static Indexes<Absence> indexes() { return {by_day()}; }
};

/// An award of a student, of which nothing is read.
struct Award : Record {
  OSTREL_TABLE(Award, "award",
    (aw_stno, Text, 8))  // student number
  static Indexes<Award> indexes() { return {Order<Award>{&Award::aw_stno}}; }
};

/// A class's week of lessons: for each day 1 to 5 and period 1 to 9 a course and its name.
struct Clsch : Record {
  OSTREL_TABLE(Clsch, "clsch",
    (ta_no, ClassCode, 8),
    (ta_sched11, Text, 8), (ta_schna11, Text, 16), (ta_sched12, Text, 8), (ta_schna12, Text, 16), (ta_sched13, Text, 8), (ta_schna13, Text, 16),
    (ta_sched14, Text, 8), (ta_schna14, Text, 16), (ta_sched15, Text, 8), (ta_schna15, Text, 16), (ta_sched16, Text, 8), (ta_schna16, Text, 16),
    (ta_sched17, Text, 8), (ta_schna17, Text, 16), (ta_sched18, Text, 8), (ta_schna18, Text, 16), (ta_sched19, Text, 8), (ta_schna19, Text, 16),
    (ta_sched21, Text, 8), (ta_schna21, Text, 16), (ta_sched22, Text, 8), (ta_schna22, Text, 16), (ta_sched23, Text, 8), (ta_schna23, Text, 16),
    (ta_sched24, Text, 8), (ta_schna24, Text, 16), (ta_sched25, Text, 8), (ta_schna25, Text, 16), (ta_sched26, Text, 8), (ta_schna26, Text, 16),
    (ta_sched27, Text, 8), (ta_schna27, Text, 16), (ta_sched28, Text, 8), (ta_schna28, Text, 16), (ta_sched29, Text, 8), (ta_schna29, Text, 16),
    (ta_sched31, Text, 8), (ta_schna31, Text, 16), (ta_sched32, Text, 8), (ta_schna32, Text, 16), (ta_sched33, Text, 8), (ta_schna33, Text, 16),
    (ta_sched34, Text, 8), (ta_schna34, Text, 16), (ta_sched35, Text, 8), (ta_schna35, Text, 16), (ta_sched36, Text, 8), (ta_schna36, Text, 16),
    (ta_sched37, Text, 8), (ta_schna37, Text, 16), (ta_sched38, Text, 8), (ta_schna38, Text, 16), (ta_sched39, Text, 8), (ta_schna39, Text, 16),
    (ta_sched41, Text, 8), (ta_schna41, Text, 16), (ta_sched42, Text, 8), (ta_schna42, Text, 16), (ta_sched43, Text, 8), (ta_schna43, Text, 16),
    (ta_sched44, Text, 8), (ta_schna44, Text, 16), (ta_sched45, Text, 8), (ta_schna45, Text, 16), (ta_sched46, Text, 8), (ta_schna46, Text, 16),
    (ta_sched47, Text, 8), (ta_schna47, Text, 16), (ta_sched48, Text, 8), (ta_schna48, Text, 16), (ta_sched49, Text, 8), (ta_schna49, Text, 16),
    (ta_sched51, Text, 8), (ta_schna51, Text, 16), (ta_sched52, Text, 8), (ta_schna52, Text, 16), (ta_sched53, Text, 8), (ta_schna53, Text, 16),
    (ta_sched54, Text, 8), (ta_schna54, Text, 16), (ta_sched55, Text, 8), (ta_schna55, Text, 16), (ta_sched56, Text, 8), (ta_schna56, Text, 16),
    (ta_sched57, Text, 8), (ta_schna57, Text, 16), (ta_sched58, Text, 8), (ta_schna58, Text, 16), (ta_sched59, Text, 8), (ta_schna59, Text, 16))
  static Indexes<Clsch> indexes() { return {Order<Clsch>{&Clsch::ta_no}}; }
};

/// A teacher's week of lessons, laid out as a class's.
struct Srsch : Record {
  OSTREL_TABLE(Srsch, "srsch",
    (ta_sr_no, Text, 5),  // teacher code
    (ta_sched11, Text, 8), (ta_schna11, Text, 16), (ta_sched12, Text, 8), (ta_schna12, Text, 16), (ta_sched13, Text, 8), (ta_schna13, Text, 16),
    (ta_sched14, Text, 8), (ta_schna14, Text, 16), (ta_sched15, Text, 8), (ta_schna15, Text, 16), (ta_sched16, Text, 8), (ta_schna16, Text, 16),
    (ta_sched17, Text, 8), (ta_schna17, Text, 16), (ta_sched18, Text, 8), (ta_schna18, Text, 16), (ta_sched19, Text, 8), (ta_schna19, Text, 16),
    (ta_sched21, Text, 8), (ta_schna21, Text, 16), (ta_sched22, Text, 8), (ta_schna22, Text, 16), (ta_sched23, Text, 8), (ta_schna23, Text, 16),
    (ta_sched24, Text, 8), (ta_schna24, Text, 16), (ta_sched25, Text, 8), (ta_schna25, Text, 16), (ta_sched26, Text, 8), (ta_schna26, Text, 16),
    (ta_sched27, Text, 8), (ta_schna27, Text, 16), (ta_sched28, Text, 8), (ta_schna28, Text, 16), (ta_sched29, Text, 8), (ta_schna29, Text, 16),
    (ta_sched31, Text, 8), (ta_schna31, Text, 16), (ta_sched32, Text, 8), (ta_schna32, Text, 16), (ta_sched33, Text, 8), (ta_schna33, Text, 16),
    (ta_sched34, Text, 8), (ta_schna34, Text, 16), (ta_sched35, Text, 8), (ta_schna35, Text, 16), (ta_sched36, Text, 8), (ta_schna36, Text, 16),
    (ta_sched37, Text, 8), (ta_schna37, Text, 16), (ta_sched38, Text, 8), (ta_schna38, Text, 16), (ta_sched39, Text, 8), (ta_schna39, Text, 16),
    (ta_sched41, Text, 8), (ta_schna41, Text, 16), (ta_sched42, Text, 8), (ta_schna42, Text, 16), (ta_sched43, Text, 8), (ta_schna43, Text, 16),
    (ta_sched44, Text, 8), (ta_schna44, Text, 16), (ta_sched45, Text, 8), (ta_schna45, Text, 16), (ta_sched46, Text, 8), (ta_schna46, Text, 16),
    (ta_sched47, Text, 8), (ta_schna47, Text, 16), (ta_sched48, Text, 8), (ta_schna48, Text, 16), (ta_sched49, Text, 8), (ta_schna49, Text, 16),
    (ta_sched51, Text, 8), (ta_schna51, Text, 16), (ta_sched52, Text, 8), (ta_schna52, Text, 16), (ta_sched53, Text, 8), (ta_schna53, Text, 16),
    (ta_sched54, Text, 8), (ta_schna54, Text, 16), (ta_sched55, Text, 8), (ta_schna55, Text, 16), (ta_sched56, Text, 8), (ta_schna56, Text, 16),
    (ta_sched57, Text, 8), (ta_schna57, Text, 16), (ta_sched58, Text, 8), (ta_schna58, Text, 16), (ta_sched59, Text, 8), (ta_schna59, Text, 16))
  static Indexes<Srsch> indexes() { return {Order<Srsch>{&Srsch::ta_sr_no}}; }
};

// clang-format on

}  // namespace ostrel
