/*
 * Holds the sheets of a workbook and keeps their names legal and unique. New sheets come in
 * through insert, which copies an original and has rename settle the copy's name; clone and the
 * later calls of next_sheet both go that way. Sheets sit behind unique_ptr, so selected_ and
 * latest_in_series_ stay valid while the vector grows, and remove resets them when their sheet
 * goes. keep_as_template gives the sheets copies of themselves, from which next_sheet makes its
 * series.
 */
#include "platform/sheet/workbook.h"

#include <algorithm>

#include "platform/sheet/plain_list.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

std::string legal_name(std::string_view wanted, std::string_view suffix) {
  constexpr std::size_t longest = 31;  // in UTF-16 units
  std::string name;
  // The suffix is counted first, so the cut falls on the wanted name: 31 letters with " (2)" give
  // the first 27 letters and then the suffix.
  std::size_t length = suffix.size();
  for (const std::string_view character : big5::characters(trim(wanted))) {
    // Four bytes in UTF-8 mean a character beyond U+FFFF, which takes two units in UTF-16.
    length += character.size() == 4 ? 2 : 1;
    if (length > longest) break;
    const bool control = static_cast<unsigned char>(character.front()) < ' ';
    name += control || character.find_first_of("[]:*?/\\") == 0 ? "_" : character;
  }
  if (name.empty()) name = "Sheet";
  if (name.front() == '\'') name.front() = '_';
  if (name.back() == '\'') name.back() = '_';
  return name.append(suffix);
}

/// Whether two names are the same in any letter case, as spreadsheet programs take them.
bool same_letters(std::string_view one, std::string_view other) {
  const auto upper_case = [](char each) {
    return each >= 'a' && each <= 'z' ? char(each - 'a' + 'A') : each;
  };
  return std::ranges::equal(one, other, {}, upper_case, upper_case);
}

}  // namespace

Workbook::Workbook(const std::vector<std::string>& sheet_names) {
  for (const std::string& name : sheet_names) add_sheet(name);
  // With an empty list of names there is no sheet 1, and at throws a Failure.
  selected_ = &at(1);
}

std::vector<std::string> Workbook::sheet_names() const {
  std::vector<std::string> names;
  for (const auto& sheet : sheets_) names.push_back(sheet->name());
  return names;
}

Sheet& Workbook::at(int number) const {
  if (number < 1 || number > size()) throw Failure(fmt::format("活頁簿沒有第 {} 張工作表。", number));
  return *sheets_[number - 1];
}

Sheet& Workbook::named(std::string_view name) const {
  if (Sheet* sheet = find(name)) return *sheet;
  throw Failure(fmt::format("活頁簿沒有工作表「{}」。", name));
}

Sheet* Workbook::find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(sheets_, [&](const auto& sheet) { return same_letters(sheet->name(), name); });
  return found == sheets_.end() ? nullptr : found->get();
}

Workbook::Sheets::iterator Workbook::position_of(const Sheet& sheet) {
  return std::ranges::find(sheets_, &sheet, [](const auto& own) -> const Sheet* { return own.get(); });
}

Sheet& Workbook::insert(Sheets::iterator before, const Sheet& original, std::string_view name) {
  Sheet& sheet = **sheets_.insert(before, std::make_unique<Sheet>(original));
  rename(sheet, name);
  return sheet;
}

Sheet& Workbook::next_sheet(std::string_view name) {
  if (!latest_in_series_) {
    if (!selected_->unfilled_) keep_as_template();
    rename(*selected_, name);
    return *(latest_in_series_ = selected_);
  }
  const auto unfilled = latest_in_series_->unfilled_;
  // The local shared_ptr keeps the template alive during the copy.
  latest_in_series_ = &insert(position_of(*latest_in_series_) + 1, *unfilled, name);
  // The template has no template of its own, so the copy must be handed one for the next call to
  // find.
  latest_in_series_->unfilled_ = unfilled;
  return *latest_in_series_;
}

Sheet& Workbook::clone(const Sheet& original, std::string_view name) {
  return insert(sheets_.end(), original, name);
}

void Workbook::rename(Sheet& sheet, std::string_view name) {
  // A workbook of a sheet a course has a thousand sheets: the names are compared as they stand.
  const auto taken = [&](std::string_view wanted) {
    return std::ranges::any_of(sheets_, [&](const auto& other) {
      return other.get() != &sheet && same_letters(other->name(), wanted);
    });
  };
  const std::string wanted = legal_name(name, "");
  std::string free = wanted;
  // The number goes on the wanted name afresh: "商一", then "商一 (2)", then "商一 (3)", never "商一 (2)
  // (3)".
  for (int number = 2; taken(free); ++number) free = legal_name(wanted, fmt::format(" ({})", number));
  sheet.name_ = std::move(free);
}

void Workbook::remove(const Sheet& sheet) {
  const auto position = position_of(sheet);
  if (size() == 1 || position == sheets_.end()) return;
  // Compared before the erase, which ends the life of the sheet that the reference names.
  const bool was_selected = selected_ == &sheet;
  if (latest_in_series_ == &sheet) latest_in_series_ = nullptr;
  sheets_.erase(position);
  if (was_selected) selected_ = &at(1);
}

void Workbook::keep_as_template() {
  for (const auto& sheet : sheets_) {
    // Cleared before copying, or the new template would hold on to the one before it, and so on
    // down a chain.
    sheet->unfilled_.reset();
    sheet->unfilled_ = std::make_shared<Sheet>(*sheet);
  }
}

Workbook workbook_of(const Table& table) {
  Workbook book(std::vector{table.name()});
  Sheet& sheet = book.sheet();
  const std::span<const Field> fields = table.fields();
  for (int column = 0; const Field& field : fields) sheet.set(1, ++column, field.name);
  // Row by row, as a stored table is read a page at a time.
  for (int row = 0; row < table.size(); ++row) {
    for (int column = 0; column < std::ssize(fields); ++column)
      if (!fields[column].secret) sheet.set(row + 2, column + 1, table.get(row, column));
  }
  dress_as_list(sheet);
  return book;
}

}  // namespace ostrel
