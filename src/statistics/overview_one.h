#pragma once

#include "platform/sheet/workbook.h"
#include "statistics/class_walk.h"
#include "statistics/statistics_frame.h"

namespace ostrel::statistics {

/// The day school's sheets and the continuing-education school's differ in cells and in codes.
enum class SchoolFormat { day, continuing };

using BySex = std::array<int, 2>;
using ByGradeAndSex = std::array<BySex, 3>;

/// What the first class overview says of one department.
struct DepartmentOverview {
  Text department;
  std::array<int, 3> classes{};
  ByGradeAndSex enrolled{};
  BySex extended_study{};
  BySex graduates{};          ///< of last year's grade 3
  ByGradeAndSex repeaters{};  ///< of last year, by last year's grade

  int enrolled_students() const;
};

struct OverviewCount {
  SchoolFormat format = SchoolFormat::day;
  int year = 0;
  Text class_mark = "A";
  Semester roster = Semester::first;  ///< whose members the continuing school counts
  Text leaving_digit;                 ///< `s_e_out`
};

/// Each department of the marked classes, with this year's members who count as enrolled and last year's
/// graduates and repeaters. A member without personal data, registry record or sex is named in `missing`.
std::vector<DepartmentOverview> count_overview_one(Store& store, const OverviewCount& count,
                                                   Warnings& missing);

struct OverviewOptions {
  StatisticsFrame frame;
  Text nature = "B";  ///< 性質
};

/// The first class overview of the school year: a row for each department that has students.
Workbook overview_one(Office& office, SchoolFormat format, const OverviewOptions& options);

}  // namespace ostrel::statistics
