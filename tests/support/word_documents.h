#pragma once

#include <filesystem>
#include <string>

namespace ostrel::testing {

/// A .docx file's text as a reader of its own takes it from the XML: a line a paragraph outside tables and a
/// line a table row, its cells parted by "|" and a cell's paragraphs by "/", and "==" where a page begins.
std::string document_text(const std::filesystem::path& file);

/// The parts of a .docx or .xlsx file that a strict XML 1.0 parser refuses, a line each with the reason;
/// empty when every part parses.
std::string unparsed_parts(const std::filesystem::path& file);

}  // namespace ostrel::testing
