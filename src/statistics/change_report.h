#pragma once

#include <set>

#include "framework/utility/runs.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"
#include "statistics/statistics_frame.h"

namespace ostrel::statistics {

/// The day school, the continuing-education school and the practical-skills classes report their changes
/// on sheets of their own, by code schemes of their own.
enum class ChangeSheet { day, continuing, practical };

struct ChangeReportOptions {
  StatisticsFrame frame;
  Semester semester = Semester::first;
  Text school_name;
  bool general_programme = false;  ///< the day school's sheet for 普通科
};

/// The first and the last day whose changes a semester reports.
std::pair<Date, Date> change_window(Term term);

/// The sheet row that counts a change (for the two-row sheets, the boys' row); none for a code the sheet
/// does not report.
std::optional<int> change_row(ChangeSheet sheet, const Stue& change);

/// Boys and girls of grades 1 to 3 and, on the day school's sheet, in extended study, for each sheet row.
class ChangeCounts {
 public:
  /// The column of extended study, where the day school's grade 5 counts.
  static constexpr int extended_study = 5;

  void add(int row, int grade, int sex) { ++counts_[row][slot(grade)][sex - 1]; }
  int at(int row, int grade, int sex) const;

 private:
  static int slot(int grade) { return grade == extended_study ? 3 : grade - 1; }

  std::map<int, std::array<std::array<int, 2>, 4>> counts_;
};

/// Counts each change in its row, by its new grade and sex; on the day school's sheet a student with an
/// extended-study record counts as one, and so does a grade 5. A change whose sex or grade has no column
/// is named in `unfit` and not counted.
ChangeCounts count_changes(ChangeSheet sheet, const std::vector<Stue>& changes,
                           const std::set<Text>& extended_students, Warnings& unfit);

/// The changes of the semester in the marked classes, on the authority's sheet. A blank sex or grade is
/// offered a value first, and each answer Yes is stored at once.
Workbook change_report(Office& office, ChangeSheet sheet, const ChangeReportOptions& options);

}  // namespace ostrel::statistics
