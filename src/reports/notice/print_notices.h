#pragma once

#include "reports/notice/gather.h"

namespace ostrel::reports {

struct NoticeOptions {
  enum class Heading { with_school = 1, without };

  NoticeContent content;
  bool recount = true;  ///< or print what the last run gathered
  PrintTo destination = PrintTo::preview;
  Heading heading = Heading::with_school;
  bool english = false;  ///< on the hour system's pre-printed form
  bool low60 = false;
  Date make_up_date;
  Text make_up_time = "上午8:30";

  bool announces_make_up() const { return low60 || content.with_year; }
};

enum class NoticeSystem { hours, credits };
enum class NoticePaper { preprinted, a4 };

void print_notices(Office& office, const std::vector<Class>& classes, NoticeSystem system, NoticePaper paper,
                   NoticeOptions options);

/// Gathers the notices and keeps them in place of the last run's, which a failure leaves whole.
Notices gather_and_keep(Office& office, const std::vector<Class>& classes, const NoticeContent& content);

}  // namespace ostrel::reports
