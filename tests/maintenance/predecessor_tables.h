/*
 * Declares row types with the field names and widths of the predecessor's dBase tables, so that
 * the import tests can write those files. A test fills such rows and passes them to write_dbf(),
 * with the table name as the file name. The import then finds fields by these names, so a changed
 * name or type here changes what the tests feed it.
 */
#pragma once

#include "platform/files/dbf_rows.h"
#include "platform/store/record.h"

// The predecessor system's tables, as small fixtures write them.
namespace ostrel::maintenance::predecessor {

// clang-format off

struct Clclas : Record {
  OSTREL_TABLE(Clclas, "clclas", (clas_no, Text, 5), (clas_name, Text, 12))
};

struct Clcos : Record {
  OSTREL_TABLE(Clcos, "clcos", (cos_no, Text, 5), (cos_name, Text, 20))
};

struct Clstdn : Record {
  // Dates are six digits, year, month and day, as in 770315. They are text, so a test can also
  // store an impossible one such as 781340.
  OSTREL_TABLE(Clstdn, "clstdn",
    (stdn_no, Text, 6), (stdn_name, Text, 10), (sex, Text, 1), (birthday, Text, 6), (pr_name, Text, 10),
    (rela_ship, Text, 4), (pr_occup, Text, 4), (address, Text, 40), (id_no, Text, 10), (tel, Text, 12),
    (er_q, Text, 3), (er_docd, Text, 6), (er_docu, Text, 20), (gd_docd, Text, 6), (gd_docu, Text, 20),
    (gd_ctna, Text, 6), (gd_schna, Text, 10), (clas_no, Text, 5), (seat_no, Text, 2))
};

/// Lacks the seat.
struct ClstdnWithoutSeat : Record {
  // Declares the same table name as Clstdn, so its file takes the place of the complete one. Apart
  // from seat_no the fields have to stay in step with Clstdn, or the import could stop at another
  // field.
  OSTREL_TABLE(ClstdnWithoutSeat, "clstdn",
    (stdn_no, Text, 6), (stdn_name, Text, 10), (sex, Text, 1), (birthday, Text, 6), (pr_name, Text, 10),
    (rela_ship, Text, 4), (pr_occup, Text, 4), (address, Text, 40), (id_no, Text, 10), (tel, Text, 12),
    (er_q, Text, 3), (er_docd, Text, 6), (er_docu, Text, 20), (gd_docd, Text, 6), (gd_docu, Text, 20),
    (gd_ctna, Text, 6), (gd_schna, Text, 10), (clas_no, Text, 5))
};

struct Clscore : Record {
  // In the expected rows the first digit after hour or score picks the numbered field and the
  // second digit its half: hour11 and hour12 make d_wt1, hour21 begins d_wt2. The scores keep one
  // decimal, as in 90.4.
  OSTREL_TABLE(Clscore, "clscore",
    (stdn_no, Text, 6), (cos_no, Text, 5),
    (hour11, Text, 2), (hour21, Text, 2), (hour31, Text, 2), (hour12, Text, 2), (hour22, Text, 2), (hour32, Text, 2),
    (score11, Number, 5, 1), (score21, Number, 5, 1), (score31, Number, 5, 1),
    (score12, Number, 5, 1), (score22, Number, 5, 1), (score32, Number, 5, 1))
};

struct Cltran : Record {
  OSTREL_TABLE(Cltran, "cltran",
    (stdn_no, Text, 6), (yrsm, Text, 3), (mod_no, Text, 3), (mod_date, Text, 6), (mod_docd, Text, 6),
    (mod_docu, Text, 20), (odata1, Text, 10), (odata2, Text, 6))
};

struct Cldlv : Record {
  // The counts are text here, unlike those of Clsbgrp, which lets a test write an x where a number
  // belongs.
  OSTREL_TABLE(Cldlv, "cldlv",
    (stdn_no, Text, 6), (lv_date, Text, 6), (s_lv, Text, 3), (f_lv, Text, 3), (p_lv, Text, 3), (n_lv, Text, 3),
    (l_knt, Text, 3))
};

struct Cldbnp : Record {
  OSTREL_TABLE(Cldbnp, "cldbnp",
    (stdn_no, Text, 6), (yrsm, Text, 3), (bnp_date, Text, 6), (bnp_desc, Text, 30), (ccl_date, Text, 6),
    (bnp_code, Text, 1), (bnp_qty1, Number, 2), (bnp_qty2, Number, 2), (bnp_qty3, Number, 2))
};

struct Clsbgrp : Record {
  // tp1 and tp2 hold the two-character codes whose texts stand in Cltp.
  OSTREL_TABLE(Clsbgrp, "clsbgrp",
    (stdn_no, Text, 6), (gdsm, Text, 2), (clas_no, Text, 5), (seat_no, Text, 2),
    (good1, Number, 2), (good2, Number, 2), (good3, Number, 2), (bad1, Number, 2), (bad2, Number, 2), (bad3, Number, 2),
    (n_lv, Number, 3), (l_knt, Number, 3), (s_lv, Number, 3), (p_lv, Number, 3), (f_lv, Number, 3), (pb_lv, Number, 3),
    (nolvadd, Number, 1), (base_sco, Number, 2), (techadj, Number, 1), (hnadd, Number, 1), (tp1, Text, 2), (tp2, Text, 2))
};

struct Clscort : Record {
  OSTREL_TABLE(Clscort, "clscort",
    (stdn_no, Text, 6), (gdsm, Text, 2), (scored, Number, 5, 1), (scoreg, Number, 5, 1), (scorez, Number, 5, 1))
};

struct Cltp : Record {
  OSTREL_TABLE(Cltp, "cltp", (tp_no, Text, 2), (tp_name, Text, 20))
};

// clang-format on

}  // namespace ostrel::maintenance::predecessor
