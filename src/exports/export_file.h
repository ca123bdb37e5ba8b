#pragma once

#include "framework/utility/office.h"
#include "platform/store/table.h"

namespace ostrel::exports {

/// Where the file named so goes: the installation's data folder.
std::filesystem::path export_file(const Office& office, const std::string& name);

/// "系統會先預覽資料，然後輸出文字檔<…>", naming the file where it is written; the recommendation files'
/// notice leaves the 「<」 open.
std::string preview_first(const std::filesystem::path& file, bool closed = true);

/// Writes the records as fixed-width Big5 lines in place of an earlier file, which stays when the
/// writing fails; tells what characters Big5 lacks.
void write_export(Office& office, const Table& records, const std::filesystem::path& file);

}  // namespace ostrel::exports
