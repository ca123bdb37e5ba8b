/*
 * Builds the small controls and the removal question that several credit screens share.
 */
#include "credits/form/controls.h"

#include "credits/fee_summary.h"

namespace ostrel::credits {

Row credit_price_boxes(Screen& screen) {
  return {Box{"學分費(一般)", screen.saved(s_scofee1)}.fits(setting::range_of(s_scofee1)),
          Box{"(實習)", screen.saved(s_scofee2)}.fits(setting::range_of(s_scofee2))};
}

Button source_file_button(Office& office, Action then) {
  // The office is captured by reference and must outlive the button, while `then` is copied into
  // it.
  return {QStyle::SP_DialogOpenButton, "choose", "開啟來源檔案", [&office, then] {
            // The choice is stored before `then` runs, so that `then` can read the new file name
            // through s_sour.
            set_s_sour(office, choose_failed_credit_file(office));
            then();
          }};
}

void name_roster_columns(RosterList& roster, std::string seat, std::string name) {
  // The two given captions land in columns 2 and 3, between the fixed ones in 0, 1 and 4.
  for (int column = 0;
       const std::string& heading : {std::string("記"), std::string("學號"), seat, name, std::string("退")})
    roster.set_heading(column++, heading);
}

bool confirm_removal(Clerk& clerk) {
  return clerk.ask("您確定要刪除嗎?");
}

}  // namespace ostrel::credits
