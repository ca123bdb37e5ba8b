#pragma once

#include "platform/store/record.h"
#include "school/codes.h"

/// What the students of a term pay, and the subsidies they get.
namespace ostrel {

// clang-format off

/// A fee of one term.
struct Feebase : Record {
  OSTREL_TABLE(Feebase, "feebase",
    (fe_mark, Text, 1),   // blank: not given and not billed this term
    (fe_num,  Text, 2),   // "01" to "99"
    (fe_name, Text, 20),
    (fe_fee,  int,  6),   // amount
    (fe_yrul, Text, 3))   // school year (2) and semester
  static Order<Feebase> by_code() { return {&Feebase::fe_yrul, &Feebase::fe_num}; }
  static Indexes<Feebase> indexes() { return {by_code()}; }

  bool in_use() const { return !fe_mark.blank(); }
};

/// A fee that a student pays in the current term; the table holds one term at a time.
struct Smfeetmp : Record {
  OSTREL_TABLE(Smfeetmp, "smfeetmp",
    (sc_stno, Text, 8),
    (fe_num,  Text, 2))
  static Order<Smfeetmp> by_item() { return {&Smfeetmp::sc_stno, &Smfeetmp::fe_num}; }
  static Indexes<Smfeetmp> indexes() { return {by_item()}; }
};

/// A student's tuition subsidy under one paying body.
struct Feedata : Record {
  OSTREL_TABLE(Feedata, "feedata",
    (clno,   ClassCode, 8),
    (clname, Text,      8),   // department (4 bytes), grade numeral (2), class character (2)
    (pclno,  Text,      3),   // seat
    (pno,    Text,      8),   // student number
    (pname,  Text,      10),
    (fee,    int,       5),
    (neadoc, Text,      40),  // approval document
    (memo,   Text,      10))  // 台灣省, 台北市 or 高雄市
  static Order<Feedata> by_seat() { return {&Feedata::clno, &Feedata::pclno}; }
  static Indexes<Feedata> indexes() { return {by_seat(), Order<Feedata>{&Feedata::pno}}; }
};

// clang-format on

}  // namespace ostrel
