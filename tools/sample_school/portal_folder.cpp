/*
 * Creates the portal's folder and writes its tables as dBASE files that have columns but no rows.
 * Each file takes its name from the table name of its record type.
 */
#include "sample_school/portal_folder.h"

#include "platform/files/dbf_rows.h"
#include "school/tables.h"

namespace ostrel::sample {
namespace {

// clang-format off

/// The portal's accounts, in the portal's own layout.
struct PortalUser : Record {
  OSTREL_TABLE(PortalUser, "usrtable",
    (usrname, Text,   10),
    (passwd,  Text,   10),
    (p_id,    Text,   10),
    (p_name,  Text,   12),
    (level,   Text,   1),
    (cnt,     Number, 6))
};

// clang-format on

template <Declared... Rows>
void write_empty(const std::filesystem::path& folder) {
  ((void)write_dbf(std::vector<Rows>{}, folder / (std::string(Rows::table_name) + ".dbf")), ...);
}

}  // namespace

void lay_out_portal_folder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // The student course table is written here under its own name and again below as dscol.dbf, with
  // the same columns.
  write_empty<PortalUser, Awrec, Absence, Dscou, Clsch, Srsch>(folder);
  (void)write_dbf(std::vector<Dscou>{}, folder / "dscol.dbf");
}

}  // namespace ostrel::sample
