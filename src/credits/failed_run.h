#pragma once

#include "credits/class_walk.h"
#include "credits/failed_files.h"
#include "credits/fee_summary.h"
#include "credits/listing.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/replace.h"

/// What the make-up list and the failed-credit comparison have in common.
namespace ostrel::credits {

struct FailedRunOptions {
  Text stem;
  bool clear = true;  ///< else the rows are appended
  Text class_mark;    ///< blank for every class given
  Text student_mark;  ///< blank for the members without a mark
  bool with_leavers = true;
  Semester semester = Semester::first;
  bool to_workbook = true;
  bool sheet_per_class = false;
};

/// The file that a run writes, held against other PCs while the run lasts.
class RunFile {
 public:
  /// Asks `question` before a file is made anew; No is Cancelled.
  RunFile(Office& office, const FailedRunOptions& options, std::filesystem::path file, std::string question);

  const std::filesystem::path& path() const { return file_; }

  /// All or nothing. Returns where characters were lost, if any were.
  template <Declared Row>
  [[nodiscard]] std::string write(std::vector<Row> rows) const {
    if (anew_) return write_dbf(std::move(rows), file_);
    DbfEdits<Row> file(file_);
    for (Row& row : rows) file.add(std::move(row));
    return file.save();
  }

  /// The same into a staged copy of the file, which the caller commits with its transaction.
  template <Declared Row>
  [[nodiscard]] std::string write(std::vector<Row> rows, StagedFile& staged) const {
    if (anew_) return write_dbf(std::move(rows), staged);
    staged.write(read_file(file_));
    DbfEdits<Row> copy(staged.path());
    for (Row& row : rows) copy.add(std::move(row));
    return copy.save();
  }

 private:
  std::filesystem::path file_;
  bool anew_;
  Hold hold_;
};

/// Those that carry the mark, or all when it is blank; when none is left the run ends with NothingFound.
std::vector<Class> with_mark(std::vector<Class> classes, const Text& mark);

/// Meets the students of the run class by class, with the fields of their score records that `meet` reads,
/// and says on the status line where it is.
void walk_run(Office& office, std::span<const Class> classes, const FailedRunOptions& options,
              const Order<Stusco>& fields,
              const std::function<void(const Class&, const WalkedStudent&)>& meet);

/// A row of either file that says whose it is. The student has personal data.
template <class Row>
Row row_for(const Class& home, const WalkedStudent& student) {
  return {.cl_no = home.cl_no,
          .cl_na = home.cl_name,
          .p_id = student.personal->p_id,
          .st_no = student.number(),
          .sc_clno = student.member.sc_clno,
          .p_name = student.name(),
          .sc_quit = student.member.has_left() ? "退" : ""};
}

/// The rows of a run's file as a list, or as a sheet for each class, under the title on every page.
Workbook run_listing(Office& office, const Table& table, const Titles& titles, bool sheet_per_class,
                     std::string_view title);

/// "必", "選" or "零".
const char* type_word(int type, const char* otherwise);

/// Hands over the fee summary of a file: a line for each run of rows of one student.
void show_fee_summary(Office& office, std::span<const Ntgsco> rows);
void show_fee_summary(Office& office, std::span<const NtgscoB> rows, Semester semester);

}  // namespace ostrel::credits
