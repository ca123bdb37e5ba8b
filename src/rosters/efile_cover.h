#pragma once

#include "rosters/roster_efile.h"

namespace ostrel::rosters {

/// The cover record of every upload pair: one record per department, or per department and grade.
namespace cover {

enum Field {
  school_code,       // 學校代碼
  school_year,       // 學年度
  semester,          // 學期
  grade,             // 年級
  number_start,      // 學號前二碼
  roster_kind,       // 名冊別: 1 new students, 3 status changes, 4 graduates
  department,        // 科別代碼
  approved_classes,  // 核定班數
  opened_classes,    // 實招班數
  admitted,          // 實招新生
  before,            // 原有學生
  added,             // 新增學生
  removed,           // 註銷學生
  corrected,         // 更正學生
  now,               // 現有學生
  graduated,         // 畢業學生
  reported_on,       // 填報日期
  approved_on,       // 學籍核准日
  document_words,    // 備查文字
  document_number,   // 備查文號
  class_type,        // 班別代碼
  remark,            // 備註
  count
};

}  // namespace cover

using CoverRecord = std::vector<std::string>;

std::vector<EfileField> efile_cover_fields();

/// With the fields that every roster fills alike: the school's code, the kind, the department and the
/// date of the report.
CoverRecord efile_cover(const Office& office, std::string_view kind, const Text& department);

/// What a department's cover counts of one roster record.
struct CoverSource {
  Text department;
  int serial;       ///< of the class the student was taken from
  Text class_type;  ///< `cl_exp` of that class
};

/// One record per department, of sources in department and serial order. The classes count from 1 and
/// grow where the serial differs from the row before; `fill` adds what the roster's cover holds besides.
std::vector<CoverRecord> department_covers(
    const Office& office, std::string_view kind, const std::vector<CoverSource>& sources,
    const std::function<void(CoverRecord&, int classes, int rows)>& fill);

}  // namespace ostrel::rosters
