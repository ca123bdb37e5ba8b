#pragma once

#include "framework/utility/office.h"

/// Reads the teachers' score workbooks back.
namespace ostrel::scores {

/// Where one kind of workbook is kept, and where things stand in it. Columns count from 1; 0 is none.
struct ScorebookKind {
  const char* name;
  const char* folder;
  int first_row;
  int seat_column;  ///< the name stands to its right
  std::array<int, 5> exam_columns;
  int adjusted_total_column = 0;
};

/// Every kind's workbook also carries each student's number, in a hidden column headed 學號, so that a score
/// reaches the student named on its row whatever the seats have become.
inline constexpr int scorebook_number_column = 38;  // AL

inline constexpr std::array<ScorebookKind, 5> scorebook_kinds{{
    {"學科", "score1", 7, 2, {16, 17, 0, 0, 22}, 24},
    {"實習", "score2", 8, 2, {0, 0, 0, 0, 33}},
    {"軍護", "scorem1", 7, 1, {8, 8, 0, 0, 37}},
    {"軍訓", "scorem2", 7, 1, {9, 9, 0, 0, 24}},
    {"體育", "scoreg1", 6, 1, {6, 6, 0, 0, 22}},
}};

/// What to do where there is a score already, which 0 and `no_score` are not.
enum class Overwrite { never = 1, always, ask };

struct ScorebookImport {
  int kind = 1;  ///< its place in `scorebook_kinds`, from 1
  int exam = 1;
  Overwrite overwrite = Overwrite::never;
  bool quiet = true;  ///< about seats that match nobody
};

/// Every workbook in the kind's folder. One that cannot be read is reported and passed over. A row with a
/// student number is that student's only when its name is theirs; the rows refused so are told whatever
/// `quiet` says, once for each workbook. A score that the entry grid would not take (150, -5, "abc", a
/// date, a time of day, TRUE) or a formula saved without its result is not written, and is told with the
/// sheets that list no student, whatever `quiet` says.
void import_scorebooks(Office& office, const ScorebookImport& options);

}  // namespace ostrel::scores
