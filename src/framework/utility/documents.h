#pragma once

#include <optional>

#include "framework/utility/office.h"
#include "framework/utility/runs.h"
#include "platform/print/printout.h"
#include "platform/sheet/workbook.h"

/// How a report finds its form and reaches the operator:
///
///     Workbook book = from_template(office, "clstat");
///     ...
///     hand_over(office, book, "班級人數統計表");
namespace ostrel {

/// The template of this name. When it is missing the operator is asked for it, and backing out is Cancelled.
std::filesystem::path xlt_path(Office& office, std::string_view name);

Workbook from_template(Office& office, std::string_view name);

/// The heading of a sheet that goes to a person: the school and the title in A1, the term in A2, and the day
/// it is made in row 2 from `date_column` on.
void write_heading(Office& office, Sheet& sheet, std::string_view title, int date_column);

/// The school, the term in words and the title, as one line of a heading.
std::string school_title(Office& office, std::string_view title);

/// The text as a page's header shows it, where an ampersand begins a code.
std::string header_text(std::string text);

/// For a sheet whose first rows are its column headings: the school, the term and the title head every page
/// it prints on. The term is the office's unless the sheet is of another.
void head_pages(Office& office, Sheet& sheet, std::string_view title,
                std::optional<Term> term = std::nullopt);

/// `output` in the installation's folder, where the handed-over workbooks stay for the clerk to find again.
std::filesystem::path output_folder(const Office& office);

/// A file of the output folder that does not exist yet, named after `name` and today: "名單-1151015-2.xlsx".
std::filesystem::path fresh_output(const Office& office, std::string_view name, std::string_view extension);

/// Writes the workbook under a fresh name in the output folder, and opens it for the operator.
void hand_over(Office& office, const Workbook& book, std::string_view name);

/// When nothing can open the file, says which it is and where.
void open_for_operator(Clerk& clerk, const std::filesystem::path& file);

/// The workbook that a typed path means: as it is named or, failing that, with the other of the extensions
/// .xls and .xlsx.
std::filesystem::path workbook_path(const Office& office, std::string_view typed);

/// Passes on what the writers of Big5 files return, if they lost any character.
void tell_losses(Clerk& clerk, const std::string& losses);

}  // namespace ostrel
