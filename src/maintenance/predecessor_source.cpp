#include "maintenance/predecessor_source.h"

#include "platform/files/paths.h"
#include "platform/text/failure.h"

namespace ostrel::maintenance {
namespace {

DbfTable opened(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path file = resolve_path(folder, name + ".dbf");
  if (!std::filesystem::is_regular_file(file))
    throw Failure(fmt::format("找不到舊系統的資料表 {}({})", name, path_text(file)));
  try {
    return DbfTable(file);
  } catch (const Failure& reason) {
    throw Failure(fmt::format("無法讀取舊系統的資料表 {}：{}", name, reason.what()));
  }
}

}  // namespace

SourceTable::SourceTable(const std::filesystem::path& folder, const std::string& name,
                         const std::vector<std::string>& fields)
    : name_(name), table_(opened(folder, name)) {
  for (const std::string& field : fields) {
    const std::optional<int> found = table_.column_named(field);
    if (!found) throw Failure(fmt::format("舊系統的資料表 {} 缺少欄位 {}", name, field));
    columns_.emplace(field, *found);
  }
}

int SourceTable::column(std::string_view field) const {
  const auto found = columns_.find(field);
  if (found == columns_.end()) throw Failure(fmt::format("程式錯誤：未檢查欄位 {}.{}", name_, field));
  return found->second;
}

std::string SourceTable::where(int row, std::string_view field) const {
  return fmt::format("{} 第 {} 筆的 {}", name_, table_.id(row), field);
}

Text SourceTable::text(int row, std::string_view field) const {
  const int at = column(field);
  if (table_.fields()[at].type == FieldType::text) return Text(to_text(table_.get(row, at)));
  return Text(trim(table_.raw(row, at)));
}

Number SourceTable::number(int row, std::string_view field, Notes& notes) const {
  const Text shown = text(row, field).trimmed();
  if (shown.blank()) return 0;
  if (const std::optional<Number> read = Number::parse(shown.view())) return *read;
  notes.push_back(fmt::format("{}「{}」不是數字，以 0 轉入", where(row, field), shown.str()));
  return 0;
}

Date SourceTable::date(int row, std::string_view field, Notes& notes) const {
  const int at = column(field);
  if (const Value value = table_.get(row, at); std::holds_alternative<Date>(value))
    return std::get<Date>(value);
  const Text shown = text(row, field).trimmed();
  if (shown.blank()) return {};
  const bool digits =
      shown.width() == 6 && std::ranges::all_of(shown.view(), [](char c) { return c >= '0' && c <= '9'; });
  const Date day = digits ? Date::roc(shown.mid(1, 2).number().to_int(), shown.mid(3, 2).number().to_int(),
                                      shown.mid(5, 2).number().to_int())
                          : Date();
  if (day.blank())
    notes.push_back(fmt::format("{}「{}」不是日期，以空白轉入", where(row, field), shown.str()));
  return day;
}

Text count_text(Number count, int width, const std::string& where, Notes& notes) {
  const std::string text = count.rounded().text(width);
  if (std::ssize(text) <= width) return Text(text);
  notes.push_back(fmt::format("{}「{}」超過 {} 位數，未轉入", where, text, width));
  return {};
}

}  // namespace ostrel::maintenance
