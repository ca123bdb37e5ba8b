#pragma once

#include "framework/corvel/corvel.h"
#include "framework/panels/clmark_pick.h"

namespace ostrel::rosters {

/// The class list of a roster of the year's second semester, whatever the office's term is. `disabled` names
/// the buttons that stand in the row but are never enabled.
inline ClmarkOptions second_semester_classes(std::string disabled) {
  return {.semester = Semester::second,
          .all_tip = "所有班級全選",
          .grades_mark_this_term = true,
          .clearing_shown_only = true,
          .disabled_buttons = std::move(disabled)};
}

/// The list beside its never-enabled 包含成績 box, whose tick says whether the roster carries the scores, and
/// the print and close buttons.
inline Row second_semester_roster(ClmarkPick& classes, bool& with_scores, Action print) {
  return Row{
      classes,
      Column{
          Check{"包含成績", with_scores}.tip("列印欄位包含智、德、體、群、實、軍(僅日校)").enabled_when([] {
            return false;
          }),
          Stretch{}, Button{"列印(&P)", std::move(print)}.tip("將資料轉出至MS-EXCEL"),
          CloseButton{}.tip("不玩了!")}};
}

}  // namespace ostrel::rosters
