/*
 * Carries a report from its template to the operator: find and read the form, write its headings,
 * save it under an unused name in the output folder and open it. A missing template or a file that
 * won't open brings in the clerk, while a cancelled choice or a folder that can't be made ends the
 * work with an exception.
 */
#include "framework/utility/documents.h"

#include "framework/utility/wording.h"
#include "platform/files/paths.h"

namespace ostrel {

namespace fs = std::filesystem;

fs::path output_folder(const Office& office) {
  const fs::path folder = office.app_root / "output";
  std::error_code error;
  // A folder that exists already is no error, so this can run before each output.
  fs::create_directories(folder, error);
  if (error) throw Failure(fmt::format("無法建立資料夾 {}", path_text(folder)));
  return folder;
}

fs::path fresh_output(const Office& office, std::string_view name, std::string_view extension) {
  std::string stem = fmt::format("{}-{}", name, office.today().text(""));
  // Drops the characters that Windows forbids in file names, so a title such as "A/B" gives "AB"
  // and not a subfolder.
  std::erase_if(stem,
                [](char each) { return std::string_view("/\\:*?\"<>|").find(each) != std::string::npos; });
  const fs::path folder = output_folder(office);
  // Takes the first free number from 1 up, so earlier outputs of the same day are kept.
  for (int copy = 1;; ++copy) {
    const fs::path file = folder / text_path(fmt::format("{}-{}{}", stem, copy, extension));
    if (!fs::exists(file)) return file;
  }
}

fs::path xlt_path(Office& office, std::string_view name) {
  const std::string file_name = fmt::format("{}.xml", name);
  auto file = find_resource(office.app_root, "templates", file_name);
  if (!file) file = office.clerk.choose({file_name, "*.xml", office.app_root});
  if (!file) throw Cancelled();
  return *file;
}

Workbook from_template(Office& office, std::string_view name) {
  return read_template(xlt_path(office, name));
}

void write_heading(Office& office, Sheet& sheet, std::string_view title, int date_column) {
  sheet.set(1, 1, fmt::format("{}{}", office.settings.get(setting::s_ttl).trimmed(), title));
  sheet.set(2, 1, term_title(office.term));
  sheet.set(2, date_column, roc_date::report_line(office.today()));
}

std::string school_title(Office& office, std::string_view title) {
  return fmt::format("{}{}", office.settings.get(setting::s_ttl).trimmed(), yrul_title(office.term, title));
}

void head_pages(Office& office, Sheet& sheet, std::string_view title, std::optional<Term> term) {
  sheet.page.header =
      "&C&B&16" + header_text(fmt::format("{}{}", office.settings.get(setting::s_ttl).trimmed(),
                                          term_title(term.value_or(office.term), title)));
}

std::string header_text(std::string text) {
  // Resumes two places on, past the pair just made; one place on it would find the inserted
  // ampersand again and never end. "R&D" becomes "R&&D".
  for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 2))
    text.insert(at, 1, '&');
  return text;
}

void hand_over(Office& office, const Workbook& book, std::string_view name) {
  const fs::path file = fresh_output(office, name, ".xlsx");
  write_xlsx(book, file);
  open_for_operator(office.clerk, file);
}

void open_for_operator(Clerk& clerk, const fs::path& file) {
  if (!clerk.open_document(file)) clerk.not_opened(file);
}

// For "a.xls" the second try is "a.xlsx"; for an extension other than .xls it is .xls. If neither
// file exists the typed name comes back, so a later error can speak of what was typed.
fs::path workbook_path(const Office& office, std::string_view typed) {
  const fs::path named = office.path(typed, ".xls");
  if (fs::exists(named)) return named;
  const bool is_old = upper(path_text(named.extension())) == ".XLS";
  const fs::path other = office.path(path_text(fs::path(named).replace_extension(is_old ? ".xlsx" : ".xls")));
  return fs::exists(other) ? other : named;
}

void tell_losses(Clerk& clerk, const std::string& losses) {
  if (!losses.empty()) clerk.tell(losses, Icon::exclamation);
}

}  // namespace ostrel
