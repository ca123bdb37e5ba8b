#pragma once

#include "framework/utility/office.h"
#include "registry/new_student_files.h"

namespace ostrel::registry {

/// The check-digit rule of national ID numbers. A blank passes.
bool chk_id(const Text& id);

/// Puts the rows into `pertemp` in place of what it held, and passes the complaints on.
void stage_new_students(Office& office, NewStudents students);

struct ImportOptions {
  Term term;                     ///< of the memberships
  bool birthplace = true;        ///< whether the source gave it
  std::set<RowId> rejected_ids;  ///< the rows whose ID numbers are not to be stored
};

/// Makes or updates each student's registry record, personal data and membership, all or nothing. Returns
/// how many were new to the registry.
int import_students(Store& store, const std::vector<Pertemp>& students, const ImportOptions& options);

/// Imports what `pertemp` holds: asks about each wrong ID number, and afterwards lists the rejected ones.
void transfer_staged_students(Office& office, ImportOptions options);

}  // namespace ostrel::registry
