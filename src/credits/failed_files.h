#pragma once

#include "framework/utility/office.h"
#include "school/codes.h"

/// The failed-credit file and the make-up file: .dbf files that several PCs and other programs work on.
namespace ostrel::credits {

/// In `cr_kind`.
inline constexpr const char* practice_word = "實";

// clang-format off

/// A course and semester that a student still has to retake.
struct Ntgsco : Record {
  OSTREL_TABLE(Ntgsco, "ntgsco",
    (cl_no,    ClassCode, 8),     // home class
    (cl_na,    Text,      8),
    (cr_no,    Text,      5),
    (cr_na,    Text,      16),
    (cr_kind,  Text,      2),     // "實" or "-"
    (d_wt,     int,       2),     // the credits of the standard
    (p_id,     Text,      10),
    (st_no,    Text,      8),
    (sc_clno,  Text,      3),     // seat
    (p_name,   Text,      10),
    (sco,      Number,    5, 1),  // semester score
    (mark,     int,       1),     // 1: chosen for a retake
    (rsco,     Number,    5, 1),  // make-up or retake score
    (mark1,    int,       1),     // 1: paid
    (cr_mlslt, Text,      2),     // "必", "選" or "零"
    (grade,    Text,      1),
    (ul,       Text,      1),
    (spc,      Text,      8),     // special identity and its pass mark
    (sc_quit,  Text,      2),     // "退"
    (zip,      Text,      5),
    (tel,      Text,      10),
    (address,  Text,      60),
    (memo,     Text,      10))
  static Order<Ntgsco> by_student() { return {&Ntgsco::st_no, &Ntgsco::cr_no}; }

  bool chosen() const { return mark == 1; }
  bool paid() const { return mark1 == 1; }
  Text chosen_word() const { return chosen() ? "已選" : ""; }
  Text paid_word() const { return paid() ? "已繳" : ""; }
  bool is_practice() const { return cr_kind.contains(practice_word); }
};

/// A course of one semester in which a student sits the make-up exam.
struct NtgscoB : Record {
  OSTREL_TABLE(NtgscoB, "ntgsco_b",
    (cl_no,    ClassCode, 8),     // home class
    (cl_na,    Text,      8),
    (cr_no,    Text,      5),     // blank for a code that is no course
    (cr_na,    Text,      16),
    (ta_sr_no, Text,      5),     // teacher
    (ta_sr_na, Text,      16),
    (cr_kind,  Text,      2),
    (d_wt,     int,       2),
    (p_id,     Text,      10),
    (st_no,    Text,      8),
    (sc_clno,  Text,      3),
    (p_name,   Text,      10),
    (sco,      Number,    5, 1),  // semester score
    (mslt,     Text,      2),     // "必", "選" or "零"
    (rsco,     Number,    5, 1),  // make-up score
    (mark1,    int,       1),
    (spc,      Text,      8),
    (sc_quit,  Text,      2))
};

// clang-format on

// A stem is the path of a failed-credit file without its extension.

Text usual_stem(const Office& office);
std::filesystem::path failed_credit_file(const Office& office, const Text& stem);
std::filesystem::path makeup_file(const Office& office, const Text& stem);

/// Keeps the file open against other PCs, as a table is.
[[nodiscard]] Hold hold_file(Store& store, const std::filesystem::path& file, Access access);

/// The stem of the file that the retake screens work on; the usual one is saved while there is none.
Text s_sour(Office& office);
/// The same, the usual one while there is none, without saving anything.
Text s_sour_or_usual(const Office& office);
/// Takes a path with or without the extension.
void set_s_sour(Office& office, const Text& path);
/// Asks the clerk for a failed-credit file and gives its stem; backing out is Cancelled.
Text choose_failed_credit_file(Office& office);

}  // namespace ostrel::credits
