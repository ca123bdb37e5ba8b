#pragma once

#include "platform/store/record.h"
#include "school/documents.h"
#include "school/tables/numbered.h"

/// Who the students are, and what has become of them.
namespace ostrel {

// clang-format off

/// A student's personal data.
struct Perdata : Record {
  OSTREL_TABLE(Perdata, "perdata",
    (p_no,     Text, 8),   // student number
    (p_name,   Text, 10),
    (p_sex,    int,  1),   // sex_code
    (p_id,     Text, 10),  // national ID number
    (p_birth,  Date),
    (p_blood,  Text, 2),
    (p_bplace, Text, 10),  // birthplace
    (p_tel,    Text, 20),
    (p_add,    Text, 76),  // address
    (zip1,     Text, 5),   // its postal code
    (p_pname,  Text, 10),  // parent's name
    (p_rela,   Text, 4),   // relation: 父子, 母女…
    (p_task,   Text, 4),   // parent's occupation
    (p_ptel,   Text, 20),  // parent's telephone
    (p_padd,   Text, 76),  // parent's address
    (zip2,     Text, 5),   // its postal code
    (p_corp,   Text, 20),  // company (Corp::co_name)
    (p_mark,   Text, 1),   // selection mark
    (p_ename,  Text, 40))  // romanised name: "WANG,HSIAO-MING"
  static Order<Perdata> by_number() { return {&Perdata::p_no}; }
  static Indexes<Perdata> indexes() { return {by_number()}; }

  bool is_girl() const { return p_sex == sex_code::female; }
};

/// A student's registry record.
struct Studata : Record {
  OSTREL_TABLE(Studata, "studata",
    (st_no,     Text, 8),                // student number; begins with the entry year's last digit
    (st_year,   Text, 2),                // entry year (year_digits)
    (st_dept,   Text, 3),                // present department,
    (st_grade,  Text, 1),                // grade,
    (st_class,  Text, 1),                // class character
    (st_clno,   Text, 3),                // and seat
    (st_mark,   Text, 1),                // selection mark
    (st_name,   Text, 10),               // free text; the name is Perdata::p_name
    (st_code,   Text, 3),                // entry qualification; "001" is a junior-high graduate
    (st_entno1, Text, 18),               // identity, as text
    (st_entno2, Text, 1),                // identity for fee aid (Ent2)
    (st_entno3, Text, 1),                // identity whose pass marks apply (Ent2)
    (st_indate, Date),                   // entry approval
    (st_indoc,  ApprovalDocument, 30),
    (st_kbyear, Text, 2),                // year of junior-high graduation
    (st_kbsch,  Text, 30),               // junior high, or the school transferred from
    (st_kclass, Text, 10),               // class there
    (st_kcode,  int,  1),                // entry method: 1 甄選, 2 申請, 3 登記, 4 直升, 5 獨招, 6 其他
    (st_ksco,   int,  3),                // entry score
    (st_neano,  Text, 3),                // latest change code
    (st_neadoc, ApprovalDocument, 30),   // its approval
    (st_gdate1, Date),                   // graduation or completion approval
    (st_gdoc1,  ApprovalDocument, 30),
    (st_gpap1,  CertificateNumber, 30),
    (st_gdate2, Date),                   // qualification exam approval
    (st_gdoc2,  ApprovalDocument, 30),
    (st_gpap2,  CertificateNumber, 30),
    (st_ordu1,  Text, 2),                // class rank by grade, first semester; right-aligned
    (st_ordu2,  Text, 2),
    (st_ordu3,  Text, 2),
    (st_ordl1,  Text, 2),                // second semester
    (st_ordl2,  Text, 2),
    (st_ordl3,  Text, 2),
    (st_numu1,  Text, 2),                // class size at that rank, first semester
    (st_numu2,  Text, 2),
    (st_numu3,  Text, 2),
    (st_numl1,  Text, 2),                // second semester
    (st_numl2,  Text, 2),
    (st_numl3,  Text, 2),
    (st_ord,    Text, 2),                // recommendation rank percentile
    (st_yr1,    Text, 2),                // school year spent in each grade (year_digits)
    (st_yr2,    Text, 2),
    (st_yr3,    Text, 2),
    (st_yr4,    Text, 2),
    (st_ntg,    Text, 1))                // "1" must still retake, "2" may graduate, else not judged
  static Order<Studata> by_number() { return {&Studata::st_no}; }
  static Indexes<Studata> indexes() { return {by_number(), Order<Studata>{&Studata::st_year}}; }

  bool has_left(const Text& s_e_out) const { return !s_e_out.blank() && st_neano.left(1) == s_e_out; }
  /// 一年段修業.
  bool is_one_year_stage() const { return st_no.at(3) == 'B'; }
  /// The present department, grade and class as a class of this term.
  ClassCode class_in(Term term) const {
    return term.gvaryear() + st_dept.padded(3) + st_grade.padded(1) + st_class.padded(1) + term.gvarul();
  }

  static auto rank_field(int grade, Semester semester) {
    return of_semester(semester,
        of_grade(grade, &Studata::st_ordu1, &Studata::st_ordu2, &Studata::st_ordu3),
        of_grade(grade, &Studata::st_ordl1, &Studata::st_ordl2, &Studata::st_ordl3));
  }
  OSTREL_ACCESSOR(rank)

  static auto class_size_field(int grade, Semester semester) {
    return of_semester(semester,
        of_grade(grade, &Studata::st_numu1, &Studata::st_numu2, &Studata::st_numu3),
        of_grade(grade, &Studata::st_numl1, &Studata::st_numl2, &Studata::st_numl3));
  }
  OSTREL_ACCESSOR(class_size)

  static auto year_of_grade_field(int grade) {
    return of_grade(grade, &Studata::st_yr1, &Studata::st_yr2, &Studata::st_yr3, &Studata::st_yr4);
  }
  OSTREL_ACCESSOR(year_of_grade)
};

/// A status change. Of each pair of fields the first is the value before it, the second the value after.
struct Stue : Record {
  OSTREL_TABLE(Stue, "stue",
    (c_no,      Text, 8),               // student number; blank for a student new to the school
    (c_non,     Text, 8),               // the number that the change is applied to
    (c_name,    Text, 10),
    (c_namen,   Text, 10),
    (c_dept,    Text, 3),
    (c_deptn,   Text, 3),
    (c_grade,   Text, 1),
    (c_graden,  Text, 1),
    (c_class,   Text, 1),               // class character
    (c_classn,  Text, 1),
    (c_clno,    Text, 3),               // seat
    (c_clnon,   Text, 3),
    (c_sex,     int,  1),
    (c_sexn,    int,  1),
    (c_bdate,   Date),                  // birth
    (c_bdaten,  Date),
    (c_ido,     Text, 20),              // national ID number
    (c_idn,     Text, 20),
    (c_eno,     Text, 3),               // change code (Ecode)
    (c_edate,   Date),                  // date of the change
    (c_eyear,   Text, 3),               // year_digits and a period digit
    (c_edoc,    ApprovalDocument, 30),
    (c_mark,    Text, 1),
    (c_other,   Text, 20),              // remarks
    (c_othera,  Text, 20),
    (c_otherb,  Text, 20),
    (c_oschno,  Text, 6),               // the previous school: code (Schno),
    (c_osch,    Text, 30),              // name,
    (c_odeptno, Text, 3),               // department code,
    (c_odept,   Text, 14),              // department name,
    (c_ograde,  Text, 1),               // grade,
    (c_ono,     Text, 8),               // student number,
    (c_oul,     int,  1),               // semester
    (c_odoc,    ApprovalDocument, 30))  // and approval of the entry
  static Order<Stue> by_change_code() { return {&Stue::c_eno}; }
  static Order<Stue> by_number() { return {&Stue::c_non}; }
  static Indexes<Stue> indexes() {
    return {by_number(), Order<Stue>{&Stue::c_no}, Order<Stue>{&Stue::c_eyear}};
  }
};

/// A new student waiting to be imported.
struct Pertemp : Record {
  OSTREL_TABLE(Pertemp, "pertemp",
    (tp_year,   Text, 2),   // entry year
    (tp_dept,   Text, 3),
    (tp_grade,  Text, 1),
    (tp_class,  Text, 1),   // class character
    (tp_snum,   Text, 8),   // student number
    (tp_num,    Text, 3),   // seat
    (tp_name,   Text, 10),
    (tp_id,     Text, 10),  // national ID number
    (tp_sex,    int,  1),
    (tp_birth,  Date),
    (tp_parent, Text, 10),
    (tp_rela,   Text, 4),
    (tp_voca,   Text, 4),   // parent's occupation
    (tp_add,    Text, 76),
    (tp_tel,    Text, 20),
    (tp_kgra,   Text, 30),  // junior high school
    (tp_code,   Text, 3),   // entry qualification
    (tp_case,   Text, 18),  // identity, as text
    (tp_kgrayr, Text, 2),   // year of junior-high graduation
    (tp_incase, int,  1),   // entry method
    (tp_kclass, Text, 10),  // junior-high class
    (tp_corp,   Text, 20),  // company
    (tp_oadd,   Text, 10))  // birthplace
};

// clang-format on

}  // namespace ostrel
