#pragma once

#include "credits/failed_files.h"
#include "platform/files/dbf.h"
#include "platform/print/printout.h"

/// Which failed courses a student takes again and has paid for, and the papers that go with that.
namespace ostrel::credits {

/// The failed-credit file as a retake screen has it open. One that cannot be read is reported to the clerk,
/// and has no rows.
class FailedCreditFile {
 public:
  FailedCreditFile(Office& office, const Text& stem, Access access);

  /// As the file now is, by student and course.
  std::vector<Ntgsco> read();
  /// Writes these marks of rows that `read` gave, and nothing else, so the marks of other PCs stay.
  void set_marks(std::span<const Ntgsco> rows, std::initializer_list<int Ntgsco::*> marks, bool on);

 private:
  Hold hold_;
  std::optional<DbfTable> table_;
};

int chosen_credits(std::span<const Ntgsco> rows);

/// The first of `wanted`, up to one that takes `chosen` credits over the limit and that the clerk refuses.
std::vector<Ntgsco> within_limit(Clerk& clerk, std::vector<Ntgsco> wanted, int chosen, int limit);

/// For the student of the first row: those of his rows that are chosen and paid.
Printout fee_receipt(Office& office, std::span<const Ntgsco> listed);

enum class RetakeRows { chosen = 1, not_chosen, paid, unpaid, all };

std::vector<Ntgsco> narrowed(std::vector<Ntgsco> rows, RetakeRows which);

void export_retakes(Office& office, std::span<const Ntgsco> rows);
Printout retakes_by_student(Office& office, std::span<const Ntgsco> rows);
Printout retakes_by_class(Office& office, std::vector<Ntgsco> rows);

}  // namespace ostrel::credits
