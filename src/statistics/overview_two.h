#pragma once

#include "statistics/overview_one.h"

namespace ostrel::statistics {

// clang-format off

/// A student whom the second overview visited, with the age level it counted.
struct Calstutmp : Record {
  OSTREL_TABLE(Calstutmp, "calstutmp",
    (grade,   Text, 1),
    (p_sex,   Text, 1),
    (sc_stno, Text, 8),
    (sc_clno, Text, 3),
    (p_name,  Text, 12),
    (p_birth, Text, 9),   // yyy/mm/dd
    (age_lev, Text, 5))
};

// clang-format on

/// What the second class overview counts over the whole school.
struct OverviewTwo {
  using ByAge = std::array<int, 15>;

  std::array<std::array<int, 5>, 3> classes{};     ///< by grade and size
  std::array<std::array<ByAge, 2>, 3> students{};  ///< by grade, sex and age
  std::array<ByAge, 2> extended_study{};           ///< by sex and age
  std::vector<Calstutmp> detail;
};

/// The marked classes by size, and this year's members who count as enrolled by grade, sex and age on
/// 31 August of `age_year`. A member without personal data, registry record, birth date or sex is named
/// in `missing`; only the last two are listed in the detail.
OverviewTwo count_overview_two(Store& store, const OverviewCount& count, int age_year, Warnings& missing);

struct OverviewTwoOptions {
  StatisticsFrame frame;
  Text nature = "B";
  bool general_programme = false;  ///< 普通科
  bool detail = false;             ///< also the detail of every student visited
};

struct OverviewTwoBooks {
  Workbook sheet;
  std::optional<Workbook> detail;  ///< read back from clstu2.dbf in the installation's folder
};

/// The second class overview of the school year, ages reckoned in the present ROC year.
OverviewTwoBooks overview_two(Office& office, SchoolFormat format, const OverviewTwoOptions& options);

}  // namespace ostrel::statistics
