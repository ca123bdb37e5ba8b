#include "platform/store/commands.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ostrel {
namespace {

/// The words of a line: runs of letters, digits and "_", lower-cased.
std::vector<std::string> words_of(const std::string& sql) {
  std::vector<std::string> words;
  std::string word;
  for (const char byte : sql + ' ') {
    const auto code = static_cast<unsigned char>(byte);
    if (std::isalnum(code) || byte == '_' || code >= 0x80) {
      word += static_cast<char>(std::tolower(code));
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  return words;
}

}  // namespace

std::string refusal(const std::string& sql) {
  const std::vector<std::string> words = words_of(sql);
  constexpr std::string_view allowed[]{"select", "insert", "update", "delete", "with"};
  const auto first =
      std::ranges::find_if(sql, [](char byte) { return !std::isspace(static_cast<unsigned char>(byte)); });
  const bool starts_with_word = first != sql.end() && std::isalpha(static_cast<unsigned char>(*first));
  if (words.empty() || !starts_with_word || std::ranges::count(allowed, words.front()) == 0)
    return "只能使用 SELECT、INSERT、UPDATE、DELETE 與 WITH 命令";
  return {};
}

std::string refusal_of(const std::string& table, const std::string& field, const CommandScope& scope) {
  if (scope.closed.contains(table)) return fmt::format("資料表 {} 存放登入帳號，不能以命令讀寫", table);
  if (!scope.tables.contains(table)) return fmt::format("命令只能讀寫本系統的資料表，不能讀寫 {}", table);
  std::vector<std::string> hidden;
  for (const auto& [owner, name] : scope.hidden)
    if (owner == table && (field.empty() || name == field)) hidden.push_back(table + "." + name);
  if (hidden.empty())
    return fmt::format(
        "命令視窗的帳號沒有資料表 {} 的權限，請由系統的帳號再執行一次 ostrel admin console-role", table);
  return fmt::format("欄位 {} 是密碼，不能以命令讀寫", fmt::join(hidden, "、"));
}

bool only_reads(const std::string& sql) {
  const std::vector<std::string> words = words_of(sql);
  return !words.empty() && words.front() == "select";
}

std::vector<std::string> tables_named(const std::string& sql, const CommandScope& scope) {
  std::vector<std::string> named;
  for (const std::string& word : words_of(sql)) {
    if (scope.tables.contains(word) && std::ranges::count(named, word) == 0) named.push_back(word);
  }
  return named;
}

}  // namespace ostrel
