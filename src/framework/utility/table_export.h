#pragma once

#include "framework/utility/office.h"
#include "platform/store/table.h"

namespace ostrel {

enum class ExportFormat { dbf = 1, workbook, text };

/// Writes the table to `stem` plus the format's extension, in place of any older file. A workbook is then
/// opened for the operator.
void export_table(Office& office, const Table& table, std::string_view stem, ExportFormat format);

}  // namespace ostrel
