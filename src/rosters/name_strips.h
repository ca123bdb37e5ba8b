#pragma once

#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::rosters {

enum class StripFormat {
  simple = 1,           ///< 簡式
  full,                 ///< 複式, with the student numbers
  new_student_receipt,  ///< 新生印領清冊
  graduate_receipt,     ///< 畢業生印領清冊, with the certificate numbers
  english_names         ///< 英文姓名校正名冊, with the romanised names, ID numbers and birth dates
};

/// For each class a sheet of its members in seat order, those who have left included and marked.
Workbook class_name_strips(Office& office, std::span<const Class> classes, StripFormat format,
                           const Text& girl_marker);

}  // namespace ostrel::rosters
