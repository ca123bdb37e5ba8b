/*
 * Writes a table in the chosen format; the two data formats report what writing lost, the workbook
 * is opened instead.
 */
#include "framework/utility/table_export.h"

#include "framework/utility/documents.h"
#include "platform/files/dbf.h"

namespace ostrel {

void export_table(Office& office, const Table& table, std::string_view stem, ExportFormat format) {
  const auto target = [&](std::string_view extension) {
    // The extension joins the stem before the path is resolved, so a stem "list.old" becomes
    // "list.old.dbf".
    return office.path(fmt::format("{}{}", stem, extension));
  };
  switch (format) {
    case ExportFormat::dbf: return tell_losses(office.clerk, write_dbf(table, target(".dbf")));
    case ExportFormat::text: return tell_losses(office.clerk, write_fixed_width_text(table, target(".txt")));
    case ExportFormat::workbook:
      write_xlsx(workbook_of(table), target(".xlsx"));
      return open_for_operator(office.clerk, target(".xlsx"));
  }
}

}  // namespace ostrel
