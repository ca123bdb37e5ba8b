#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/utility/office.h"
#include "platform/text/failure.h"

// The readers of files that an installation works on, each fed from the file that libFuzzer has written.
namespace ostrel::fuzzing {

using Path = std::filesystem::path;

/// As the portal merge opens, appends to and patches the portal's class and perdata tables.
void use_portal_tables(const Path& file);
/// As the retake screens read and mark the failed-credit file, and the make-up list reads and adds to its
/// own.
void use_failed_credits(const Path& file);
/// As the refill of the readings reads the definition workbook, here an .xls.
void use_readings_xls(const Path& file);
/// The same with the input as the sheet of an .xlsx.
void use_readings_sheet(const Path& file);
/// As the score definition screens open a chosen .dbf and import it, into each of the two tables.
void use_definitions(const Path& file);
/// As the backup adds the day's data to an archive of that name that is already there.
void use_archive(const Path& file);
/// As an installation opens on a store file restored from a backup, and as its tables are copied to a server.
void use_restored_store(const Path& file);

/// One installation for the whole run, in the first semester of 115, with tables in memory.
Office& office();
/// Says no to every question and is shown nothing.
Clerk& silent_clerk();

/// Once a reader has taken a file and written to it, the file must read again: a Failure then is a finding.
template <class Step>
auto must_succeed(Step step) {
  try {
    return step();
  } catch (const Failure& failure) {
    std::fputs(failure.what(), stderr);
    std::abort();
  }
}

/// Copies a file over another, again where libFuzzer's timer has interrupted the copy.
void copy_over(const Path& from, const Path& to);

/// Puts `sheet` into a copy of the sound workbook as its first sheet; false if the archive refuses it.
bool wrap_sheet(const Path& sheet, const Path& workbook);

/// Sound inputs for a reader of this file, written into `folder`.
void write_office_seeds(std::string_view reader, const Path& folder);
void write_store_seeds(std::string_view reader, const Path& folder);

}  // namespace ostrel::fuzzing
