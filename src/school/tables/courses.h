#pragma once

#include "platform/store/record.h"
#include "school/score.h"
#include "school/tables/numbered.h"

/// The courses, which classes offer them, and who takes them.
namespace ostrel {

// clang-format off

/// A course. The aggregate codes "A1" to "A6" have rows too.
struct Corse : Record {
  OSTREL_TABLE(Corse, "corse",
    (cr_mark,    Text,       1),   // selection mark
    (cr_no,      Text,       5),   // department or "ZZZ", and two characters
    (cr_name,    Text,       20),
    (cr_wt1,     CreditText, 5),   // planned credits by grade
    (cr_wt2,     CreditText, 5),
    (cr_wt3,     CreditText, 5),
    (cr_wt4,     CreditText, 5),
    (cr_kind,    int,        1),   // course_kind
    (cr_mlslt,   int,        1),   // course_type
    (cr_name1,   Text,       8),   // short name
    (cr_namee,   Text,       60),  // English name
    (cr_sltkind, int,        1),   // timetabling priority: 1 軍訓, 2 音樂, 3 體育, 4 實習, 5 電腦
    (cr_sep,     int,        1),   // 1: may be split in the timetable
    (cr_arg,     Text,       10))  // best arrangement in the timetable
  static Order<Corse> by_code() { return {&Corse::cr_no}; }
  static Indexes<Corse> indexes() { return {by_code()}; }

  bool is_practice() const { return cr_kind == course_kind::practice; }

  static auto credit_text_field(int grade) {
    return of_grade(grade, &Corse::cr_wt1, &Corse::cr_wt2, &Corse::cr_wt3, &Corse::cr_wt4);
  }
  OSTREL_ACCESSOR(credit_text)
};

/// The codes that a course carries in the six semesters of study.
struct CorseR : Record {
  OSTREL_TABLE(CorseR, "corse_r",
    (cr_no,    Text, 5),
    (cr_no_r1, Text, 7),
    (cr_no_r2, Text, 7),
    (cr_no_r3, Text, 7),
    (cr_no_r4, Text, 7),
    (cr_no_r5, Text, 7),
    (cr_no_r6, Text, 7))
  static Order<CorseR> by_code() { return {&CorseR::cr_no}; }
  static Indexes<CorseR> indexes() { return {by_code()}; }

  static auto code_field(int semester_of_study) {
    return numbered("學期", semester_of_study, &CorseR::cr_no_r1, &CorseR::cr_no_r2, &CorseR::cr_no_r3,
                    &CorseR::cr_no_r4, &CorseR::cr_no_r5, &CorseR::cr_no_r6);
  }
  OSTREL_ACCESSOR(code)
};

/// A class course: a course that a class opens in its term.
struct Scotab : Record {
  OSTREL_TABLE(Scotab, "scotab",
    (ta_no,     ClassCode, 8),   // opening class
    (ta_clno,   Text,      5),   // course code
    (ta_clna,   Text,      16),  // course name
    (ta_wt,     Text,      2),   // credits in this term (credit_half)
    (ta_nno,    Text,      2),   // place in the class's list: "01"
    (ta_sr_no,  Text,      5),   // first teacher's code
    (ta_sr_na,  Text,      10),  // and name
    (ta_sr_no1, Text,      5),   // second teacher's
    (ta_sr_na1, Text,      10),
    (ta_memo,   Text,      2),   // course_kind digit, course_type digit
    (ta_mema,   Text,      6),   // their printed label, and the score-sheet form's letter
    (ta_mark,   Text,      1),   // selection mark; only marked courses are printed and transferred
    (ta_signal, Text,      5),   // character n is the digit n once exam n is handed in
    (framety,   int,       1))   // score-sheet form, 1 to 6; 0 for none
  static Order<Scotab> by_course() { return {&Scotab::ta_no, &Scotab::ta_clno}; }
  static Order<Scotab> by_sequence() { return {&Scotab::ta_no, &Scotab::ta_nno}; }
  static Indexes<Scotab> indexes() { return {by_course(), Order<Scotab>{&Scotab::ta_clno}}; }

  int credits() const { return ta_wt.number().to_int(); }
  int kind() const { return ta_memo.mid(1, 1).number().to_int(); }
  int type() const { return ta_memo.mid(2, 1).number().to_int(); }

  bool handed_in(int exam) const { return ta_signal.at(exam) != ' '; }
  void set_handed_in(int exam, bool handed) {
    ta_signal = ta_signal.padded(exam - 1) + (handed ? std::to_string(exam) : " ") + ta_signal.from(exam + 1);
  }
};

/// A selection row: one student in one class course, with the exam scores.
struct Sltcor : Record {
  OSTREL_TABLE(Sltcor, "sltcor",
    (cl_no,   ClassCode, 8),     // opening class: the home class or an elective group
    (cr_no,   Text,      5),     // course code
    (sc_stno, Text,      8),     // student number
    (ocl_no,  ClassCode, 8),     // home class
    (sc_clno, Text,      3),     // seat in this class course
    (sco1,    Number,    5, 1),  // by exam; 0 in a new row, no_score for none
    (sco2,    Number,    5, 1),
    (sco3,    Number,    5, 1),  // in an internship course, sco3 and sco4 are certified credits
    (sco4,    Number,    5, 1),
    (sco5,    Number,    5, 1),  // semester total
    (ord,     int,       3),     // rank in the class course
    (exam,    Text,      1))
  static Order<Sltcor> by_number() { return {&Sltcor::cl_no, &Sltcor::cr_no, &Sltcor::sc_stno}; }
  static Order<Sltcor> by_seat() { return {&Sltcor::cl_no, &Sltcor::cr_no, &Sltcor::sc_clno}; }
  static Order<Sltcor> by_student() { return {&Sltcor::sc_stno}; }
  static Order<Sltcor> by_home_class() { return {&Sltcor::ocl_no, &Sltcor::cr_no}; }
  static Indexes<Sltcor> indexes() { return {by_number(), by_student(), Order<Sltcor>{&Sltcor::ocl_no}}; }

  static auto score_field(int exam_number) {
    return numbered("考次", exam_number, &Sltcor::sco1, &Sltcor::sco2, &Sltcor::sco3, &Sltcor::sco4,
                    &Sltcor::sco5);
  }
  OSTREL_ACCESSOR(score)
};

// clang-format on

}  // namespace ostrel
