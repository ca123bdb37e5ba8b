/*
 * Gives a run its printable document. A file the school keeps under the document's name is opened
 * as it is; otherwise the shipped XML template is filled with the heading and record groups,
 * written as .docx and opened.
 */
#include "framework/utility/merge_documents.h"

#include "framework/utility/documents.h"
#include "framework/utility/wording.h"
#include "platform/files/paths.h"

namespace ostrel {

namespace fs = std::filesystem;

std::optional<fs::path> own_document(const Office& office, std::string_view name) {
  // The order decides when several exist: a .doc hides a .docx of the same name.
  for (const char* extension : {".doc", ".docx", ".odt"}) {
    const fs::path file = resolve_path(office.app_root, fmt::format("{}{}", name, extension));
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    if (std::error_code unreadable; fs::is_regular_file(file, unreadable)) return file;
  }
  return std::nullopt;
}

DocumentFields document_heading(Office& office, Term term) {
  const Date today = office.today();
  return {{"school", office.settings.get(setting::s_ttl).trimmed().str()},
          {"term", term_title(term)},
          {"date", fmt::format("{}年{}月{}日", today.roc_year(), today.month(), today.day())}};
}

void hand_over_document(Office& office, const MergeDocument& document, const DocumentFields& heading,
                        const std::vector<std::vector<DocumentFields>>& groups) {
  // Returns before the template is looked up, so heading and groups go unused and a missing
  // template does not matter.
  if (const auto own = own_document(office, document.name)) return open_for_operator(office.clerk, *own);
  const std::string template_name = document.template_name.empty() ? document.name : document.template_name;
  const auto shipped = find_resource({}, "documents", template_name + ".xml");
  if (!shipped)
    throw Failure(fmt::format("找不到文件範本 {}.xml，請將學校自己的 {}.doc 放在 {}。", template_name,
                              document.name, path_text(office.app_root)));
  const fs::path file = fresh_output(office, document.name, ".docx");
  write_docx(DocumentTemplate(*shipped).fill(heading, groups), file);
  open_for_operator(office.clerk, file);
}

}  // namespace ostrel
