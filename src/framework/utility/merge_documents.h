#pragma once

#include <optional>

#include "framework/utility/office.h"
#include "platform/document/word_document.h"

/// Documents for the word processor: labels, letters and rosters that the program fills from a run's rows
/// itself, since a word processor merges a .dbf only through a data source that someone sets up by hand.
/// A school that keeps its own document under the same name in the installation's folder gets that one
/// opened as it stands, to merge with the run's source:
///
///     write_dbf(rows, source);
///     hand_over_document(office, {.name = "victim"}, heading, {records});
namespace ostrel {

struct MergeDocument {
  std::string name;           ///< of the school's own, without its extension: "fee_inv1"
  std::string template_name;  ///< of the one that ships, in `documents/`; the name when empty
};

/// The school's own document of that name in the installation's folder, as .doc, .docx or .odt.
std::optional<std::filesystem::path> own_document(const Office& office, std::string_view name);

/// What every document heads its pages with: "{school}", "{term}" ("115學年度第1學期") and "{date}" (today).
DocumentFields document_heading(Office& office, Term term);

/// Opens the school's own document or, failing that, fills the shipped one with the groups of records, each
/// starting a page, and opens it from the output folder.
void hand_over_document(Office& office, const MergeDocument& document, const DocumentFields& heading,
                        const std::vector<std::vector<DocumentFields>>& groups);

}  // namespace ostrel
