#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"
#include "school/tables/notices.h"

namespace ostrel::reports {

/// Notices gathered for one of these do not fit the layouts of another.
enum class NoticeShape { hours_preprinted = 1, hours_a4, credits };

/// Who gets a notice, and what it shows.
struct NoticeContent {
  enum class Conduct { score = 1, graded };

  NoticeShape shape = NoticeShape::credits;
  Text student_mark;  ///< a blank picks the unmarked members
  bool with_year = false;
  bool second_semester_only = false;
  bool without_cancelled = true;  ///< rewards and penalties that were struck out
  Conduct conduct = Conduct::score;
  bool two_decimals = false;

  bool by_hours() const { return shape != NoticeShape::credits; }
  int slot_limit() const { return by_hours() ? 22 : 30; }
};

struct Notices {
  std::vector<Notice> students;  ///< by class code and seat
  std::vector<NoticeSlot> slots;
  /// The students whose first-semester conduct row is missing.
  std::vector<Scou> without_conduct;

  std::span<const NoticeSlot> slots_of(const Notice& notice) const {
    return std::span(slots).subspan(notice.first_slot, notice.slot_count);
  }
};

Notices notice_gather(Office& office, std::vector<Class> classes, const NoticeContent& content);

/// 優, 甲, 乙, 丙 or 丁; nothing for a blank.
std::string_view conduct_grade(const Score& score);

}  // namespace ostrel::reports
