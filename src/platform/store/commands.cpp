#include "platform/store/commands.h"

#include <algorithm>
#include <cctype>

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

std::string refusal(const std::string& sql, const CommandScope& scope) {
  const std::vector<std::string> words = words_of(sql);
  constexpr std::string_view allowed[]{"select", "insert", "update", "delete", "with"};
  const auto first =
      std::ranges::find_if(sql, [](char byte) { return !std::isspace(static_cast<unsigned char>(byte)); });
  const bool starts_with_word = first != sql.end() && std::isalpha(static_cast<unsigned char>(*first));
  if (words.empty() || !starts_with_word || std::ranges::count(allowed, words.front()) == 0)
    return "只能使用 SELECT、INSERT、UPDATE、DELETE 與 WITH 命令";
  for (const auto& [table, field] : scope.hidden) {
    if (std::ranges::count(words, field) > 0) return "欄位 " + field + " 是密碼，不能以命令讀寫";
  }
  return {};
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
