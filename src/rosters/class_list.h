#pragma once

#include <functional>

#include "framework/utility/documents.h"
#include "framework/utility/list_sheet.h"
#include "rosters/members.h"

namespace ostrel::rosters {

/// A member as a class list prints them.
struct ListedMember {
  const RosterStudent& student;
  Text name;  ///< after the girl marker or a blank, or "??--??" without personal data
  bool quit() const { return student.member.has_left(); }
};

/// A list of each class on a sheet of its own, the members in seat order, those who have left included:
/// the title after the term in row 1, "班級：<name>" in row 2, and the 合計人數 line of those still there.
struct ClassListForm {
  const char* template_name;
  std::string_view title;
  std::vector<int> title_columns{1};
  std::vector<int> class_columns{1};
  /// Writes row 2 and the column headings in place of "班級：<name>" in the class columns.
  std::function<void(Sheet&, const Class&)> heading;
  std::vector<int> totals_columns{1};
  TotalsPlace totals{.first_row = 5, .template_row = 60};
  std::function<void(Sheet&, int row, const ListedMember&)> write;
};

Workbook class_list(Office& office, std::span<const Class> classes, const ClassListForm& form,
                    const Text& girl_marker);

/// "退學" for a member who has left.
Text quit_mark(const ListedMember& member);

}  // namespace ostrel::rosters
