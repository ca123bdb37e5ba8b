/*
 * Rewrites single fields over many records. Each tool hands repair_each a function that changes
 * one row and returns how much that counts; repair_each sums the results and saves all edits
 * together. A repair that returns 0 has left its row as it was.
 */
#include "registry/record_repairs.h"

namespace ostrel::registry {
namespace {

/// `repair` changes a row and says how much it counts.
template <Declared Row>
int repair_each(const Query<Row>& rows, std::invocable<Row&> auto repair) {
  auto edits = rows.edit();
  int count = 0;
  for (Row& row : edits) count += repair(row);
  edits.save();
  return count;
}

template <Declared Row>
int complete(const Query<Row>& rows, ApprovalDocument Row::*document) {
  const int room = field_of(document).width;
  return repair_each(rows.where(document, containing("第")), [&](Row& row) {
    // Trailing blanks are trimmed before the width is measured, so they do not use up the room for
    // "號".
    const Text completed = (row.*document).trimmed() + "號";
    if ((row.*document).ends_with("號") || completed.width() > room) return 0;
    row.*document = completed;
    return 1;
  });
}

/// A tie keeps the decade.
int nearest_year_ending_in(int digit, int year, int latest) {
  // Digit 9 near year 101 starts as 109, is more than five away and becomes 99. Digit 1 near 98
  // starts as 91 and becomes 101, or falls back to 91 if `latest` is 99.
  int nearest = year - year % 10 + digit;
  if (nearest - year > 5) nearest -= 10;
  if (year - nearest > 5) nearest += 10;
  while (nearest > latest) nearest -= 10;
  return nearest;
}

}  // namespace

Query<Studata> cohort_of(Store& store, const Text& student) {
  return store.from<Studata>().where(slice(&Studata::st_no, 1, 1), student.left(1));
}

int fill_grade_years(const Query<Studata>& records) {
  return repair_each(records.where(&Studata::st_year, not_blank()), [](Studata& record) {
    const int present_grade = record.st_grade.number().to_int();
    if (present_grade > 3) return 0;
    int filled = 0;
    for (int grade = 1; grade <= present_grade; ++grade) {
      Text& year = record.year_of_grade(grade);
      // A year of a single character counts as missing and is written anew; one of two or more is
      // kept, right or wrong.
      if (year.trimmed().width() >= 2) continue;
      // An entry year of 95 gives 97 for grade 3.
      year = year_digits(record.st_year.number().to_int() + grade - 1);
      ++filled;
    }
    return filled;
  });
}

int double_county_character(const Query<Studata>& records) {
  return repair_each(records, [](Studata& record) {
    Text& school = record.st_kbsch;
    // In "臺中縣立" the "立" stands in columns 7 and 8. Columns 5 and 6 belong to both pieces joined
    // below, which doubles the "縣". Afterwards "立" has moved on, so a second run changes nothing.
    if (school.mid(7, 2) != "立") return 0;
    school = school.left(6) + school.from(5);
    return 1;
  });
}

int realign_entry_years(Store& store, int current_year) {
  return repair_each(store.from<Studata>().only({&Studata::st_no, &Studata::st_year}), [&](Studata& record) {
    const char first = record.st_no.at(1);
    const std::optional<int> year = year_from_digits(record.st_year, current_year);
    // Rows with an unreadable year or a number that does not begin with a digit are passed over,
    // as are those that already agree.
    if (!year || !is_digit(first) || first == record.st_year.at(2)) return 0;
    record.st_year = year_digits(nearest_year_ending_in(first - '0', *year, current_year + 1));
    return 1;
  });
}

int complete_documents(const Query<Studata>& records, ApprovalDocument Studata::*document) {
  return complete(records, document);
}

int complete_documents(const Query<Stue>& changes, ApprovalDocument Stue::*document) {
  return complete(changes, document);
}

}  // namespace ostrel::registry
