/*
 * Finds an office document in the installation folder, or asks the operator for it, and opens it.
 */
#include "fees/merge_documents.h"

#include "framework/utility/documents.h"
#include "platform/files/paths.h"

namespace ostrel::fees {

std::filesystem::path merge_document(Office& office, std::string_view file_name) {
  const std::filesystem::path file = office.app_root / text_path(file_name);
  if (std::filesystem::exists(file)) return file;
  const auto chosen = office.clerk.choose({std::string(file_name), "*.doc *.DOC", office.app_root});
  // Throwing here means that open_merge_document opens nothing once the operator backs out.
  if (!chosen) throw Cancelled();
  return *chosen;
}

void open_merge_document(Office& office, std::string_view file_name) {
  open_for_operator(office.clerk, merge_document(office, file_name));
}

}  // namespace ostrel::fees
