#pragma once

#include "framework/utility/office.h"

namespace ostrel::fees {

/// A word-processor main document of the office's own, in the installation's folder; when it is missing
/// the operator is asked for it, and backing out is Cancelled.
std::filesystem::path merge_document(Office& office, std::string_view file_name);

/// Finds the document and opens it for the operator, who merges and prints it.
void open_merge_document(Office& office, std::string_view file_name);

}  // namespace ostrel::fees
