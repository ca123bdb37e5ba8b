#pragma once

#include "certificates/cohort.h"
#include "certificates/printing.h"

/// What the two recommendation transcripts share: their options, averages and workbook.
namespace ostrel::certificates {

struct TranscriptOptions {
  enum class Output { continuous = 1, laser, workbook };

  RegistryChoice choice;
  bool recount = false;
  PrintRange range;
  int semesters = 5;         ///< 學期數, 4 to 6
  bool square_root = false;  ///< Sqrt*10
  bool make_ups = false;     ///< 重修顯示
  Output output = Output::laser;
  PrintTo destination = PrintTo::preview;
};

/// The grades that take part: half the semesters, rounded up.
constexpr int grades_of(int semesters) {
  return (semesters + 1) / 2;
}

/// 4 from 90, 3 from 80, 2 from 70, 1 from 60, else 0.
int grade_point(const Number& score);

/// The averages of an area k over the first N semesters of a row's aggregate cells a{k}1 … a{k}3, whose
/// characters 1-3 hold the first semester and 4-6 the second. A score that is blank or begins with "-" is
/// not counted; those that have nothing to count stay blank.
struct AreaScores {
  AreaScores(const WorkRow& row, int area, int semesters);

  /// The mean of the counted scores to one decimal, in four characters ("85.3", "100").
  std::string avg4sems() const;
  /// The sum of the first N positions, a blank one as 0, divided by N, to `decimals` in `width`.
  std::string avg4sems_r(int width = 0, int decimals = 0) const;
  /// The mean of the counted scores' grade points to one decimal, written with two ("3.20").
  std::string avg4gra() const;
  /// The grade point of the counted scores' whole mean.
  std::string avg4gra1() const;

 private:
  std::vector<Number> counted_;
  Number sum_of_positions_;
  int semesters_;
};

/// The personal and registry fields, the grades' years, class sizes and ranks of the semesters that take
/// part, the percentile, the class (the second semester's first) and the changes. Returns the class found.
Cohort::FoundClass write_transcript_student(WorkRow& row, const Cohort& cohort, const Studata& student,
                                            const Perdata& personal, int semesters);

/// avg_a1 by `academic_mean`, avg_a2 … avg_a4 over all N positions and their grade points.
void write_transcript_averages(WorkRow& row, int semesters,
                               const std::function<std::string(const AreaScores&)>& academic_mean);

/// Builds when asked, then prints the rows through the layout, or fills the workbook.
void print_transcript(Office& office, const TranscriptOptions& options, const WorkTable& table,
                      const std::function<std::vector<WorkRow>()>& build, std::string_view layout,
                      const std::function<void(PrintRow&, const WorkRow&)>& page);

/// A number to `decimals`, with fewer where it would not fit in `width`.
std::string fitted_decimals(const Number& number, int width, int decimals);

/// Fills and hands over the workbook of ranks and averages, a sheet per class name.
void transcript_workbook(Office& office, std::vector<WorkRow> rows, const TranscriptOptions& options);

/// The heading of a transcript sheet: the year and the semesters in numerals, then the class.
std::string transcript_heading(int year, int semesters, std::string_view class_name);

}  // namespace ostrel::certificates
