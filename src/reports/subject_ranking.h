#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::reports {

// clang-format off
/// A member's standing in one course of the class's template. The field names are the dump's headings.
struct Ordnum : Record {
  OSTREL_TABLE(Ordnum, "ordnum",
    (班級代碼, Text,   8),
    (班級名稱, Text,   8),
    (科目代碼, Text,   5),
    (科目名稱, Text,   20),
    (種類,     Text,   2),     // one of `ranking_categories`, or blank
    (學號,     Text,   8),
    (座號,     Text,   3),
    (姓名,     Text,   10),
    (學期數,   int,    1),     // the semesters counted,
    (學分數,   int,    3),     // their credits
    (成績,     Number, 6, 2),  // and their mean score
    (人數,     int,    3),     // members who have the course
    (名次,     int,    3),     // by the sum of the scores
    (序,       int,    2))     // the member's place by mean rank; 0 beyond those kept
};
// clang-format on

/// Crtable::cr_kind1 counts these from 1.
inline constexpr std::array ranking_categories{"國", "英", "數", "專", "實"};

struct SubjectRankingOptions {
  int semesters = 5;
  int places = 99;
};

/// By student number, and then by course code.
std::vector<Ordnum> rank_subjects(Office& office, const Class& of, const SubjectRankingOptions& options);

/// Writes and opens the dump of those who have a place, and then a workbook with a sheet for each class.
void print_subject_ranking(Office& office, const std::vector<Class>& classes,
                           const SubjectRankingOptions& options);

}  // namespace ostrel::reports
