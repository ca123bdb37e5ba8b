#include "maintenance/predecessor_source.h"

#include "platform/files/paths.h"
#include "platform/text/failure.h"

namespace ostrel::maintenance {
namespace {

/// A file that holds rows beyond those its head counts was cut or written to by hand; reading the counted
/// ones alone would pass the others over without a word.
void require_whole(const DbfTable& table, const std::string& name) {
  const DbfHeader& header = table.header();
  const std::int64_t held =
      (static_cast<std::int64_t>(std::filesystem::file_size(table.file())) - header.size) / header.row_size();
  if (held != header.rows)
    throw Failure(fmt::format("舊系統的資料表 {} 的檔頭記載 {} 筆，檔案卻有 {} 筆資料，無法轉入", name,
                              header.rows, held));
}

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

std::string type_name(char letter) {
  switch (letter) {
    case 'M': return "備忘欄位(M)";
    case 'G': return "OLE 欄位(G)";
    case 'B': return "二進位欄位(B)";
    default: return fmt::format("{} 型態的欄位", letter);
  }
}

}  // namespace

SourceTable::SourceTable(const std::filesystem::path& folder, const std::string& name,
                         const std::vector<std::string>& fields, Notes& notes)
    : name_(name), table_(opened(folder, name)), notes_(notes) {
  require_whole(table_, name);
  for (const std::string& field : fields) {
    const std::optional<int> found = table_.column_named(field);
    if (!found) {
      const auto& others = table_.header().passed_over;
      const auto other = others.find(field);
      if (other == others.end()) throw Failure(fmt::format("舊系統的資料表 {} 缺少欄位 {}", name, field));
      throw Failure(
          fmt::format("舊系統的資料表 {} 的欄位 {} 型態不符：是{}", name, field, type_name(other->second)));
    }
    columns_.emplace(field, *found);
  }
}

int SourceTable::column(std::string_view field) const {
  const auto found = columns_.find(field);
  if (found == columns_.end()) throw Failure(fmt::format("程式錯誤：未檢查欄位 {}.{}", name_, field));
  return found->second;
}

std::string SourceTable::where(int row, std::string_view field) const {
  return fmt::format("{}的 {}", row_name(row), field);
}

std::string SourceTable::row_name(int row) const {
  return fmt::format("{} 第 {} 筆", name_, number_of(row));
}

RowId SourceTable::number_of(int row) const {
  return table_.id(row);
}

void note_repeated(const SourceTable& source, int row, int kept, std::string_view key, Notes& notes) {
  notes.push_back(fmt::format("{}{} 與第 {} 筆相同，未轉入；保留第 {} 筆", source.row_name(row), key,
                              source.number_of(kept), source.number_of(kept)));
}

Text SourceTable::text(int row, std::string_view field) const {
  const int at = column(field);
  if (table_.fields()[at].type != FieldType::text) return Text(trim(table_.raw(row, at)));
  Text text(to_text(table_.get(row, at)));
  const std::string_view raw = table_.raw(row, at);
  if (!big5::is_big5(raw.substr(0, raw.find('\0'))) && undecoded_.emplace(row, at).second)
    notes_.push_back(fmt::format("{}「{}」有不是 Big5 的字碼，以「?」轉入", where(row, field), text.str()));
  return text;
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
