#pragma once

#include "platform/store/record.h"
#include "school/tables/numbered.h"

/// The tables that give codes their names.
namespace ostrel {

// clang-format off

/// A county or city.
struct County : Record {
  OSTREL_TABLE(County, "county",
    (ct_no,   Text, 2),
    (ct_name, Text, 10))
  static Order<County> by_code() { return {&County::ct_no}; }
  static Order<County> by_name() { return {&County::ct_name}; }
  static Indexes<County> indexes() { return {by_code()}; }
};

/// A senior school that students transfer from.
struct Schno : Record {
  OSTREL_TABLE(Schno, "schno",
    (code, Text, 6),
    (name, Text, 30))
  static Order<Schno> by_code() { return {&Schno::code}; }
  static Indexes<Schno> indexes() { return {by_code()}; }
};

/// A junior high school.
struct Kbsch : Record {
  OSTREL_TABLE(Kbsch, "kbsch",
    (code, Text, 6),
    (name, Text, 30))
  static Order<Kbsch> by_code() { return {&Kbsch::code}; }
  static Indexes<Kbsch> indexes() { return {by_code()}; }
};

/// A postal code.
struct Zip : Record {
  OSTREL_TABLE(Zip, "zip",
    (zip_no,   Text, 5),
    (zip_name, Text, 20))  // county or city, and district
  static Order<Zip> by_code() { return {&Zip::zip_no}; }
  static Order<Zip> by_name() { return {&Zip::zip_name}; }
  static Indexes<Zip> indexes() { return {by_code()}; }
};

/// A company that takes the students of industry-school classes.
struct Corp : Record {
  OSTREL_TABLE(Corp, "corp",
    (co_no,    Text, 5),
    (co_name,  Text, 20),
    (co_aname, Text, 40))  // full title
  static Order<Corp> by_code() { return {&Corp::co_no}; }
  static Indexes<Corp> indexes() { return {by_code()}; }
};

/// A kind of status change.
struct Ecode : Record {
  OSTREL_TABLE(Ecode, "ecode",
    (code, Text, 3),   // its first digit is compared with s_e_out and s_e_new
    (name, Text, 30))
  static Order<Ecode> by_code() { return {&Ecode::code}; }
  static Indexes<Ecode> indexes() { return {by_code()}; }
};

/// A department.
struct Deptno : Record {
  OSTREL_TABLE(Deptno, "deptno",
    (dp_no,    Text, 3),   // never begins with "A"
    (dp_name,  Text, 20),
    (dp_srtna, Text, 8),   // short name
    (dp_cno,   Text, 6),   // unified code
    (dp_mark,  Text, 1),
    (code42,   Text, 3),   // code in the technical-college recommendation file
    (dp_bno,   Text, 4),   // code for guaranteed admission
    (dp_ename, Text, 60))  // English name
  static Order<Deptno> by_code() { return {&Deptno::dp_no}; }
  static Indexes<Deptno> indexes() { return {by_code()}; }
};

/// The title of a practice cadre.
struct Stutaskw : Record {
  OSTREL_TABLE(Stutaskw, "stutaskw",
    (tk_no,   Text, 1),   // as in Scou::sc_taskw
    (tk_name, Text, 16))
  static Order<Stutaskw> by_code() { return {&Stutaskw::tk_no}; }
  static Indexes<Stutaskw> indexes() { return {by_code()}; }
};

/// A special identity.
struct Ent2 : Record {
  OSTREL_TABLE(Ent2, "ent2",
    (et_num,  Text, 1),   // as in Studata::st_entno2 and st_entno3
    (et_name, Text, 16),
    (et_rat1, Text, 10),  // tuition aid
    (et_rat2, Text, 10),  // miscellaneous-fee aid
    (et_sco1, int,  2),   // pass mark by grade; 0 for the usual one (see jug_pass)
    (et_sco2, int,  2),
    (et_sco3, int,  2))
  static Order<Ent2> by_code() { return {&Ent2::et_num}; }

  static auto pass_mark_field(int grade) {
    return of_grade(grade, &Ent2::et_sco1, &Ent2::et_sco2, &Ent2::et_sco3);
  }
  OSTREL_ACCESSOR(pass_mark)
};

/// One reading of a Chinese character, for romanised names.
struct Cncvt : Record {
  OSTREL_TABLE(Cncvt, "cncvt",
    (phon,   Text, 8),  // in phonetic symbols
    (cword,  Text, 2),  // the character
    (eword,  Text, 6),  // romanised
    (eword1, Text, 6))  // in capitals, as names use it; "??" while unknown
  static Order<Cncvt> by_character() { return {&Cncvt::cword}; }
  static Indexes<Cncvt> indexes() { return {by_character()}; }
};

// clang-format on

}  // namespace ostrel
