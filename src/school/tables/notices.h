#pragma once

#include "platform/store/record.h"
#include "school/codes.h"

/// The semester score notices of the latest run, kept so that they can be printed again as they were.
namespace ostrel {

// clang-format off

/// One student's notice. Fields ending in u, l and t are of the first semester, the second and the year.
struct Notice : Record {
  OSTREL_TABLE(Notice, "tmp",
    (shape,      int,       1),    // which kind of form it was gathered for
    (first_slot, int,       7),    // its courses are these rows of NoticeSlot, counted from 0
    (slot_count, int,       2),
    (cl_no,      ClassCode, 8),
    (sc_clno,    Text,      3),    // seat
    (p_name,     Text,      10),
    (p_no,       Text,      8),    // student number
    (t_wt1,      Text,      2),    // credits earned
    (t_wt2,      Text,      2),
    (wa1u,       Text,      2),    // credits taken
    (wa1l,       Text,      2),
    (a1u, Text, 5), (a1l, Text, 5), (a1t, Text, 3),  // the aggregates A1 to A6
    (a2u, Text, 6), (a2l, Text, 6), (a2t, Text, 6),
    (a3u, Text, 3), (a3l, Text, 3), (a3t, Text, 3),
    (a4u, Text, 3), (a4l, Text, 3), (a4t, Text, 3),
    (a5u, Text, 3), (a5l, Text, 3), (a5t, Text, 3),
    (a6u, Text, 3), (a6l, Text, 3), (a6t, Text, 3),
    (a7,  Text, 1),                                  // promotion status
    (st_numu,  Text, 2),   (st_numl,  Text, 2),      // class size
    (st_ordu,  Text, 2),   (st_ordl,  Text, 2),      // class rank
    (commentu, Text, 100), (commentl, Text, 100),    // homeroom teacher's remark
    (aw1u, Text, 2), (aw1l, Text, 2),                // 大功
    (aw2u, Text, 2), (aw2l, Text, 2),                // 小功
    (aw3u, Text, 2), (aw3l, Text, 2),                // 嘉獎
    (pu1u, Text, 2), (pu1l, Text, 2),                // 大過
    (pu2u, Text, 2), (pu2l, Text, 2),                // 小過
    (pu3u, Text, 2), (pu3l, Text, 2),                // 警告
    (ab1u, Text, 3), (ab1l, Text, 3),                // absences of the kinds 1 to 4,
    (ab2u, Text, 3), (ab2l, Text, 3),
    (ab3u, Text, 3), (ab3l, Text, 3),
    (ab4u, Text, 3), (ab4l, Text, 3),
    (ab5u, Text, 3), (ab5l, Text, 3),                // 7 and 8 together,
    (ab6u, Text, 3), (ab6l, Text, 3),                // and 9
    (et_sco, Text, 2))                               // the student's own pass mark; blank for the usual
};

/// A course on a notice.
struct NoticeSlot : Record {
  OSTREL_TABLE(NoticeSlot, "tmp_slot",
    (cr_no,  Text, 5),
    (d_mslt, Text, 4),  // 必, 選 or 必零
    (w_u,    Text, 2),  // credits
    (s_u,    Text, 3),  // and score of the first semester
    (w_l,    Text, 2),  // of the second
    (s_l,    Text, 3),
    (s_t,    Text, 3))  // year score
};

// clang-format on

}  // namespace ostrel
