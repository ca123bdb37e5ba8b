#pragma once

#include "rosters/roster_efile.h"
#include "school/tables.h"

namespace ostrel::statistics {

/// A member on the way into the registry upload file.
struct UploadStudent {
  Text department, number, name, id;
  int sex = 0;
  Date birth;
  Text qualification, junior_high;
  int category = 0;  ///< special identity, 0 for none
  int serial = 0;    ///< of the class
  char grade = ' ';
  int entry_year = 0;
  ApprovalDocument document;
};

/// The members still in these classes of the term, in class and seat order. One without personal data
/// or registry record is named in `missing`.
std::vector<UploadStudent> upload_students(Store& store, Term term, const std::vector<Class>& classes,
                                           Warnings& missing);

/// "115bst": the student file of the school year; its cover adds "c".
std::string registry_upload_name(Term term);

/// The student file in class serial and number order, and a cover record for each department and grade.
rosters::EfilePair registry_upload_files(Office& office, const std::vector<UploadStudent>& students);

/// Writes both files of these classes in place of the earlier ones and hands them to `review`; a class
/// serial that the file has no room for stops it before either file is touched.
void generate_registry_upload(Office& office, const std::vector<Class>& classes,
                              const rosters::Review& review);

}  // namespace ostrel::statistics
