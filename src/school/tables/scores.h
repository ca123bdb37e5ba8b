#pragma once

#include "platform/store/record.h"
#include "school/score.h"
#include "school/tables/numbered.h"

/// The score record, and what its tools and rankings keep.
namespace ostrel {

// clang-format off

/// A row of a student's score record: one course, or one aggregate (school/codes.h), over all grades.
struct Stusco : Record {
  OSTREL_TABLE(Stusco, "stusco",
    (d_no,     Text,       8),  // student number
    (d_clano,  Text,       5),  // course code
    (d_mslt,   Text,       1),  // course_type digit; blank when unknown
    (d_wt1,    CreditText, 5),  // credits by grade
    (d_wt2,    CreditText, 5),
    (d_wt3,    CreditText, 5),
    (d_wt4,    CreditText, 5),
    (d_scou1,  Score,      5),  // first-semester score by grade
    (d_scou2,  Score,      5),
    (d_scou3,  Score,      5),
    (d_scou4,  Score,      5),
    (d_scol1,  Score,      5),  // second-semester score
    (d_scol2,  Score,      5),
    (d_scol3,  Score,      5),
    (d_scol4,  Score,      5),
    (d_scoub1, Score,      5),  // make-up or retake score of the first semester
    (d_scoub2, Score,      5),
    (d_scoub3, Score,      5),
    (d_scoub4, Score,      5),
    (d_scolb1, Score,      5),  // of the second semester
    (d_scolb2, Score,      5),
    (d_scolb3, Score,      5),
    (d_scolb4, Score,      5),
    (d_scot1,  Score,      5),  // year score; in A7: 1 升級, 2 補考, 3 留級, 4 退學, 5 留查
    (d_scot2,  Score,      5),
    (d_scot3,  Score,      5),
    (d_scot4,  Score,      5),
    (d_grasco, Score,      5))  // graduation score
  static Order<Stusco> by_student() { return {&Stusco::d_no, &Stusco::d_clano}; }
  static Indexes<Stusco> indexes() { return {by_student(), Order<Stusco>{&Stusco::d_clano}}; }

  static auto credit_text_field(int grade) {
    return of_grade(grade, &Stusco::d_wt1, &Stusco::d_wt2, &Stusco::d_wt3, &Stusco::d_wt4);
  }
  OSTREL_ACCESSOR(credit_text)

  static auto score_field(int grade, Semester semester) {
    return of_semester(semester,
        of_grade(grade, &Stusco::d_scou1, &Stusco::d_scou2, &Stusco::d_scou3, &Stusco::d_scou4),
        of_grade(grade, &Stusco::d_scol1, &Stusco::d_scol2, &Stusco::d_scol3, &Stusco::d_scol4));
  }
  OSTREL_ACCESSOR(score)

  static auto retake_score_field(int grade, Semester semester) {
    return of_semester(semester,
        of_grade(grade, &Stusco::d_scoub1, &Stusco::d_scoub2, &Stusco::d_scoub3, &Stusco::d_scoub4),
        of_grade(grade, &Stusco::d_scolb1, &Stusco::d_scolb2, &Stusco::d_scolb3, &Stusco::d_scolb4));
  }
  OSTREL_ACCESSOR(retake_score)

  static auto year_score_field(int grade) {
    return of_grade(grade, &Stusco::d_scot1, &Stusco::d_scot2, &Stusco::d_scot3, &Stusco::d_scot4);
  }
  OSTREL_ACCESSOR(year_score)

  bool is_aggregate() const { return ostrel::is_aggregate(d_clano); }
  int type() const { return d_mslt.number().to_int(); }
  int credits(int grade, Semester semester) const { return credit_text(grade).credits(semester); }
  /// By the semester score or by the make-up or retake score.
  bool passed(int grade, Semester semester, int pass_mark) const {
    return score(grade, semester).number() >= pass_mark || retake_score(grade, semester).number() >= pass_mark;
  }
};

/// A course code to be replaced in the score records.
struct Tconvert : Record {
  OSTREL_TABLE(Tconvert, "tconvert",
    (old,  Text, 5),
    (new_, Text, 5))  // the column is "new"
  static Order<Tconvert> by_old_code() { return {&Tconvert::old}; }
};

/// A member's class ranks at the first two exams, for the progress award.
struct Proaw : Record {
  OSTREL_TABLE(Proaw, "proaw",
    (cl_no,   ClassCode, 8),
    (sc_stno, Text,      8),  // student number
    (sc_clno, Text,      3),  // seat
    (ord1,    int,       2),  // rank at exam 1; 0 for none
    (ord2,    int,       2))  // at exam 2
  static Order<Proaw> by_number() { return {&Proaw::cl_no, &Proaw::sc_stno}; }
  static Indexes<Proaw> indexes() { return {by_number()}; }
};

/// A course that counts in a class's subject ranking.
struct Crtable : Record {
  OSTREL_TABLE(Crtable, "crtable",
    (yr,       Text,       2),   // school year (year_digits)
    (dp_no,    Text,       3),
    (cl_no,    ClassCode,  8),
    (cr_no,    Text,       5),
    (cr_name,  Text,       20),
    (cr_wt1,   CreditText, 5),   // credits by grade
    (cr_wt2,   CreditText, 5),
    (cr_wt3,   CreditText, 5),
    (cr_mlslt, int,        1),   // course_type
    (cr_kind,  int,        1),   // course_kind
    (cr_kind1, int,        1))   // ranking category: 1 國, 2 英, 3 數, 4 專, 5 實
  static Order<Crtable> by_course() { return {&Crtable::cl_no, &Crtable::cr_no}; }
  static Indexes<Crtable> indexes() { return {by_course()}; }

  static auto credit_text_field(int grade) {
    return of_grade(grade, &Crtable::cr_wt1, &Crtable::cr_wt2, &Crtable::cr_wt3);
  }
  OSTREL_ACCESSOR(credit_text)
};

// clang-format on

}  // namespace ostrel
