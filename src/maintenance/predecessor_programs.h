#pragma once

#include "maintenance/predecessor_source.h"
#include "school/tables.h"

// The nine programs that take the predecessor system's tables in, each on the tables that the ones before
// it have filled. All work inside the import's one transaction.
namespace ostrel::maintenance {

struct ImportRun {
  Store& store;
  std::map<std::string, SourceTable, std::less<>> sources;
  Notes notes;
  int read = 0;  ///< of the program at work
  int written = 0;

  const SourceTable& source(std::string_view name) const { return sources.at(std::string(name)); }

  /// Empties a table that the program fills anew.
  template <Declared Row>
  void empty() {
    store.from<Row>().remove();
  }

  template <Declared Row>
  void insert(std::vector<Row>& rows) {
    store.insert_all(rows);
    written += static_cast<int>(rows.size());
  }
};

/// Only the cohorts that entered in school years 91 to 93 are taken.
inline bool taken(const Text& student_number) {
  return student_number.starts_with("1") || student_number.starts_with("2") ||
         student_number.starts_with("3");
}

/// The changeover term's class of a class number of the predecessor: department, grade, class character.
inline ClassCode class_code(const Text& class_number) {
  return ClassCode("93" + class_number.padded(5) + "1");
}

/// The date text yymmdd written yy/mm/dd, then the document text as it is stored.
inline ApprovalDocument document(const Text& date, const Text& text) {
  const Text day(date.padded(6));
  return ApprovalDocument(day.mid(1, 2) + "/" + day.mid(3, 2) + "/" + day.mid(5, 2) + text);
}

void import_classes(ImportRun& run);
void import_courses(ImportRun& run);
void import_students(ImportRun& run);
void import_scores(ImportRun& run);
void import_changes(ImportRun& run);
void import_absences(ImportRun& run);
void import_rewards(ImportRun& run);
void import_conduct(ImportRun& run);
void import_course_letters(ImportRun& run);

}  // namespace ostrel::maintenance
