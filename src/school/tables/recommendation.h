#pragma once

#include "platform/store/record.h"

/// Where the scores of the recommendation files come from: a row names a place of the record and the
/// course whose scores fill it.
namespace ostrel {

// clang-format off

/// A score of the required-subject file.
struct Uvcode : Record {
  OSTREL_TABLE(Uvcode, "uvcode",
    (uvcode, Text, 2),   // slot: "03" to "76"
    (name,   Text, 20),  // its label
    (cr_no,  Text, 5),   // course code, or an aggregate row ("A2" is conduct); blank: no score
    (grade,  int,  1),   // 1 to 4
    (sem,    int,  1),   // 1 the first semester, another the second
    (mark,   Text, 1))
  static Order<Uvcode> by_slot() { return {&Uvcode::uvcode}; }
  static Indexes<Uvcode> indexes() { return {by_slot()}; }
};

/// A block of the elective-subject file: a course's name and its four semester scores of grades 1 and 2.
struct Uvcodes : Record {
  OSTREL_TABLE(Uvcodes, "uvcodes",
    (uvcode, Text, 2),   // slot of the block's name: "03", "08" … "48"
    (name,   Text, 20),  // its label
    (cr_no,  Text, 5),   // course code; blank: no scores
    (mark,   Text, 1))
  static Order<Uvcodes> by_slot() { return {&Uvcodes::uvcode}; }
  static Indexes<Uvcodes> indexes() { return {by_slot()}; }
};

// clang-format on

}  // namespace ostrel
