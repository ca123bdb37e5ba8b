#pragma once

#include "platform/sheet/workbook.h"
#include "statistics/class_walk.h"
#include "statistics/statistics_frame.h"

/// The grade-1 students of a school year by how they came in, who they are, where they live, and
/// whether they came straight from junior high.
namespace ostrel::statistics {

/// 職日格式, 普科格式, 綜高格式 and 進校格式: each counts other students and fills its own sheet.
enum class EntryFormat { vocational, general, comprehensive, continuing };

inline constexpr int entry_methods = 6, identity_groups = 4;

/// 1 一般生, 2 原住民, 3 身心障礙生 or 4 其他, by the first word of the identity text that applies.
int identity_group(const Text& identity);

/// 1 to 6; none, or one outside them, is 6 (其他).
int entry_method(int st_kcode);

/// The students of one entry method and identity group.
struct EntryCell {
  /// By [not local][not fresh][female]: 0 is local, fresh and male.
  std::array<std::array<std::array<int, 2>, 2>, 2> students{};

  int local(int sex = -1) const { return of(0, -1, sex); }
  int non_local(int sex = -1) const { return of(1, -1, sex); }
  int fresh(int sex) const { return of(-1, 0, sex); }
  int not_fresh(int sex) const { return of(-1, 1, sex); }
  int all(int sex = -1) const { return of(-1, -1, sex); }

 private:
  /// -1 for either.
  int of(int place, int school, int sex) const;
};

using EntryCounts = std::array<std::array<EntryCell, identity_groups>, entry_methods>;

/// A department with its selected classes, and the students of its grade 1 that count.
struct EntryGroup {
  Text department;
  int classes = 0;
  EntryCounts counts{};
  std::array<int, 2> by_sex{};  ///< males and females
};

struct EntryCount {
  EntryFormat format = EntryFormat::vocational;
  int year = 0;
  Text class_mark = "A";
  Semester roster = Semester::first;  ///< the office's, whatever the year
  Text county;                        ///< an address with it is local
  Text entry_digit;                   ///< `s_e_new`
};

/// What the count leaves to the operator, in the order the members were met.
struct EntryNotice {
  enum class Kind { no_registry, no_method };
  Kind kind;
  Scou member;
};

struct EntryTally {
  std::vector<EntryGroup> groups;  ///< each department with a selected class, in class-code order
  std::vector<EntryNotice> notices;

  int classes() const;
  EntryCounts whole_school() const;
};

/// The grade-1 classes of the year that carry the mark, a class once however many of its semester rows do.
std::vector<MarkedDepartment> entry_departments(Store& store, int year, const Text& mark);
/// Their rows, each semester's, for the operator to check before 綜高格式 counts.
Query<Class> entry_class_rows(Store& store, int year, const Text& mark);

/// The school's county, which the screen keeps.
inline const Setting<Text> S_NCOUNTY{"S_NCOUNTY"};

/// The setting, or while there is none the county or city that the school's address begins with.
Text school_county(const Settings& settings);

EntryTally count_entry_methods(Store& store, const EntryCount& count);

struct EntryOptions {
  StatisticsFrame frame;
  Text county;
  Text school_name;
};

/// Counts and fills the format's sheet. A member without registry record is asked about, and the
/// operator may have the member's roster row deleted. An empty county is refused.
Workbook entry_method_sheet(Office& office, EntryFormat format, const EntryOptions& options);

}  // namespace ostrel::statistics
