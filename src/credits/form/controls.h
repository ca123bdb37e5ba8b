#pragma once

#include "credits/failed_files.h"
#include "framework/panels/list_tools.h"
#include "framework/panels/roster_list.h"

/// Small pieces that several of these screens carry.
namespace ostrel::credits {

/// "學分費(一般)" and "(實習)"
Row credit_price_boxes(Screen& screen);

/// Asks for a failed-credit file, makes it the one that the retake screens work on, and runs `then`.
Button source_file_button(
    Office& office, Action then = [] {});

/// "記", "學號", the two given, "退"
void name_roster_columns(RosterList& roster, std::string seat, std::string name);

bool confirm_removal(Clerk& clerk);

template <Declared Rec>
void remove_rows(Store& store, const std::vector<Rec>& rows) {
  Edits<Rec> edits(store, rows);
  for (const Rec& row : edits) edits.remove(row);
  edits.save();
}

}  // namespace ostrel::credits
