/*
 * Provides the length check on leaving a code box, and the unit code box that ties a screen's
 * field to a shared setting.
 */
#include "exports/form/code_boxes.h"

#include "exports/ability_test.h"

namespace ostrel::exports {

void require_length(Clerk& clerk, Text& code, int least) {
  if (const std::string stop = too_short(code, least); !stop.empty()) {
    code = "???";
    clerk.tell(stop, Icon::stop);
  }
}

Box unit_code_box(Office& office, Text& code) {
  office.settings.reload();
  if (!office.settings.has(s_uschno)) office.settings.set(s_uschno, Text());
  code = office.settings.get(s_uschno);
  const Action leave = [&office, &code] {
    office.settings.reload();
    require_length(office.clerk, code, 3);
    office.settings.set(s_uschno, code);
  };
  return Box{"學校代碼", code}
      .fits(setting::limit_of(s_uschno))
      .tip("請詳見附件三「集體報名單位代碼表」")
      .on_leave(leave)
      .named("unit_code");
}

}  // namespace ostrel::exports
