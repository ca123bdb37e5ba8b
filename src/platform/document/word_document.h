#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

/// The texts that a document's fields take, by name.
using DocumentFields = std::map<std::string, std::string, std::less<>>;

/// A word-processor document as its template lays it out: the `word/document.xml` of one page, whose texts
/// hold fields such as "{school}", and in it one element, a table or a table row, marked `repeat="N"`. That
/// element is repeated for the records, N of them on a page, or all of a group on one page when N is 0.
/// Inside it the fields are the record's, "{p_name}"; an element that holds several records, such as a row of
/// labels, names those after the first "{2.p_name}", "{3.p_name}".
class DocumentTemplate {
 public:
  /// Throws Unreadable.
  explicit DocumentTemplate(const std::filesystem::path& file);

  /// The pages of each group of records, a group starting on a page of its own: the `word/document.xml` of
  /// the filled document. The heading's fields, and "{page}" and "{pages}", may stand anywhere. What XML
  /// cannot hold is left out of the texts (xml_text).
  std::string fill(const DocumentFields& heading, std::span<const std::vector<DocumentFields>> groups) const;

 private:
  std::filesystem::path file_;
  std::string xml_;
};

/// Writes a filled document as a .docx file, which the common word processors open.
void write_docx(std::string_view document_xml, const std::filesystem::path& file);

}  // namespace ostrel
