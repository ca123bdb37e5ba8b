/*
 * Judges SQL typed by the operator from its words and marks, without a full parse, and words the
 * refusals. `refusal` looks at how a line begins and at the names it spells; the other readers
 * pick out table and WITH names. Two scanners serve them: a plain one that splits words wherever
 * they stand, and a finer one that knows quotes and comments. The functions keep no state, and the
 * messages about reach draw on the CommandScope they are given.
 */
#include "platform/store/commands.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ostrel {
namespace {

// Bytes from 0x80 up count as letters, so a name in UTF-8 Chinese stays one word. The cast
// matters: isalnum is undefined for a negative char.
bool is_word_byte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return std::isalnum(code) || byte == '_' || code >= 0x80;
}

std::string lowered(std::string text) {
  for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return text;
}

/// The words of a line: runs of letters, digits and "_", lower-cased.
std::vector<std::string> words_of(const std::string& sql) {
  std::vector<std::string> words;
  std::string word;
  // The added space ends a word that runs to the end of the line.
  for (const char byte : sql + ' ') {
    if (is_word_byte(byte)) {
      word += byte;
    } else if (!word.empty()) {
      words.push_back(lowered(std::exchange(word, {})));
    }
  }
  return words;
}

// Writes the code point in one to four bytes: 0x8CC7 gives E8 B3 87.
void append_utf8(std::string& to, char32_t code) {
  if (code < 0x80) {
    to += static_cast<char>(code);
  } else if (code < 0x800) {
    to += static_cast<char>(0xC0 | (code >> 6));
    to += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    to += static_cast<char>(0xE0 | (code >> 12));
    to += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    to += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    to += static_cast<char>(0xF0 | (code >> 18));
    to += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    to += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    to += static_cast<char>(0x80 | (code & 0x3F));
  }
}

/// The letters of a quoted name U&"...", whose escapes begin with `escape`: "\0071" or "\+000071".
std::string unescaped(std::string_view quoted, char escape) {
  std::string letters;
  for (std::size_t at = 0; at < quoted.size(); ++at) {
    // A plus sign after the escape character announces six digits instead of four.
    const std::size_t digits = quoted.substr(at + 1).starts_with('+') ? 6 : 4;
    const std::size_t from = at + 1 + (digits == 6);
    // substr throws when it starts past the end, hence the min; a cut-off escape then shows as too
    // few digits.
    const std::string_view hex = quoted.substr(std::min(from, quoted.size()), digits);
    if (quoted[at] != escape || hex.size() < digits || !std::ranges::all_of(hex, [](char byte) {
          return std::isxdigit(static_cast<unsigned char>(byte));
        })) {
      // No complete escape begins here, so the character stands for itself, and a doubled escape
      // character counts once.
      letters += quoted[at];
      if (quoted[at] == escape && at + 1 < quoted.size() && quoted[at + 1] == escape) ++at;
      continue;
    }
    append_utf8(letters, static_cast<char32_t>(std::stoul(std::string(hex), nullptr, 16)));
    // Stops on the last digit, as the loop steps on: for "\0071" at 0, `from` is 1 and `at`
    // becomes 4.
    at = from + digits - 1;
  }
  return letters;
}

/// A name of a line, lower-cased and out of its quotes, or a mark of one character.
struct Token {
  std::string text;
  bool quoted = false;

  // A quoted word is a name even when it is spelled like a keyword, so "with" in quotes does not
  // match.
  bool is(std::string_view word) const { return !quoted && text == word; }
  // `quoted` comes first because a quoted name may be empty, and front() needs a character.
  bool names() const { return quoted || is_word_byte(text.front()); }
};

/// The names and marks of a line in order, without its texts between '' and its comments.
std::vector<Token> tokens_of(const std::string& sql) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < sql.size();) {
    const char byte = sql[at];
    const std::string_view rest = std::string_view(sql).substr(at);
    const char quote = byte == '[' ? ']' : byte;
    if (std::isspace(static_cast<unsigned char>(byte))) {
      ++at;
    } else if (rest.starts_with("--") || rest.starts_with("/*")) {
      const std::string_view end = rest.starts_with("--") ? "\n" : "*/";
      // An unclosed comment runs to the end of the line. Taking the min before adding keeps npos
      // from wrapping round to a small position.
      at = std::min(sql.find(end, at + 2), sql.size()) + end.size();
    } else if (is_word_byte(byte)) {
      std::size_t end = at;
      while (end < sql.size() && is_word_byte(sql[end])) ++end;
      tokens.push_back({lowered(sql.substr(at, end - at))});
      at = end;
    } else if (std::string_view("'\"]`").find(quote) != std::string_view::npos) {
      std::string letters;
      for (++at; at < sql.size(); ++at) {
        // A quote that is doubled stands for itself; a bracket closes at the first ].
        const bool doubled = quote != ']' && at + 1 < sql.size() && sql[at + 1] == quote;
        // Of a doubled quote the first is skipped and the second kept: "a""b" gives a"b. Without a
        // closing quote the name takes all that is left.
        if (sql[at] == quote && !doubled) break;
        if (sql[at] == quote) ++at;
        letters += sql[at];
      }
      ++at;
      // A text between '' yields no token at all, so its words cannot pass for names.
      if (quote != '\'') tokens.push_back({lowered(std::move(letters)), true});
    } else {
      tokens.push_back({std::string(1, byte)});
      ++at;
    }
  }
  return tokens;
}

}  // namespace

std::set<std::string> CommandScope::holding() const {
  std::set<std::string> tables;
  for (const auto& [table, field] : hidden)
    if (!closed.contains(table)) tables.insert(table);
  return tables;
}

// An empty result means that the line may go on.
std::string refusal(const std::string& sql) {
  const std::vector<std::string> words = words_of(sql);
  constexpr std::string_view allowed[]{"select", "insert", "update", "delete", "with"};
  const auto first =
      std::ranges::find_if(sql, [](char byte) { return !std::isspace(static_cast<unsigned char>(byte)); });
  // words_of skips marks, so the first word alone would let "(select 1)" through; the first
  // character that is no space must be a letter too.
  const bool starts_with_word = first != sql.end() && std::isalpha(static_cast<unsigned char>(*first));
  if (words.empty() || !starts_with_word || std::ranges::count(allowed, words.front()) == 0)
    return "只能使用 SELECT、INSERT、UPDATE、DELETE 與 WITH 命令";
  // A name of the program's own, declared by the line, could pass for one of its guards.
  for (const std::string& name : names_spelled(sql))
    if (name.starts_with(own_prefix)) return fmt::format("命令不能使用本系統自用的名稱 {}", name);
  return {};
}

std::string refusal_of(const std::string& table, const std::string& field, const CommandScope& scope) {
  // Closed tables are tested first, so that they get their own reason whether or not `tables`
  // lists them.
  if (scope.closed.contains(table)) return fmt::format("資料表 {} 存放登入帳號，不能以命令讀寫", table);
  if (!scope.tables.contains(table)) return fmt::format("命令只能讀寫本系統的資料表，不能讀寫 {}", table);
  std::vector<std::string> hidden;
  for (const auto& [owner, name] : scope.hidden)
    if (owner == table && (field.empty() || name == field)) hidden.push_back(table + "." + name);
  // The table is open and no hidden field matches, which leaves missing rights of the role as the
  // reason to give.
  if (hidden.empty())
    return fmt::format(
        "命令視窗的帳號沒有資料表 {} 的權限，請由系統的帳號再執行一次 ostrel admin console-role", table);
  return fmt::format("欄位 {} 是密碼，不能以命令讀寫", fmt::join(hidden, "、"));
}

std::string refusal_of_rows(const std::string& table, const CommandScope& scope) {
  const std::string said = fmt::format(
      "資料表 {} 的每一筆資料都存有密碼，命令只能改它的其他欄位，"
      "不能刪除、取代或重新編號其中的資料",
      table);
  const auto keeper = scope.kept_in.find(table);
  return keeper == scope.kept_in.end() ? said : fmt::format("{}；請在「{}」中處理", said, keeper->second);
}

std::string missing_name(std::string_view kind, std::string_view name) {
  return fmt::format("資料庫中沒有這一行所寫的{} {}，請檢查拼法", kind, name);
}

std::string without_value(std::string_view message, char quote) {
  // Cuts from the first quote to the last, so a value that holds quotes itself goes whole: near
  // "x": bad becomes near "…": bad. With a single quote, everything after it goes.
  const std::size_t first = message.find(quote), last = message.rfind(quote);
  if (first == std::string_view::npos) return std::string(message);
  const std::string_view after = last > first ? message.substr(last + 1) : std::string_view{};
  return fmt::format("{}{}…{}{}", message.substr(0, first), quote, quote, after);
}

std::vector<std::string> names_spelled(const std::string& sql) {
  std::string read;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    if (!(at + 2 < sql.size() && (sql[at] == 'u' || sql[at] == 'U') && sql[at + 1] == '&' &&
          sql[at + 2] == '"')) {
      read += sql[at];
      continue;
    }
    std::size_t end = at + 3;
    // A doubled quote belongs to the name and is stepped over as a pair; only a single one ends
    // it.
    while (end < sql.size() && (sql[end] != '"' || (end + 1 < sql.size() && sql[end + 1] == '"')))
      end += sql[end] == '"' ? 2 : 1;
    const std::string quoted = sql.substr(at + 3, end - at - 3);
    char escape = '\\';
    // U&"..." UESCAPE 'c' chooses its own escape.
    const std::vector<std::string> next = words_of(sql.substr(std::min(end + 1, sql.size())));
    if (!next.empty() && next.front() == "uescape") {
      const std::size_t mark = sql.find('\'', end);
      if (mark != std::string::npos && mark + 1 < sql.size()) escape = sql[mark + 1];
    }
    // U&"\006Fstrel_x" is read as ostrel_x, which `refusal` then finds by its prefix. The spaces
    // keep the name apart from its neighbours.
    read += ' ' + unescaped(quoted, escape) + ' ';
    at = end;
  }
  return words_of(read);
}

// A line that begins with WITH counts as writing, even if it ends in a SELECT.
bool only_reads(const std::string& sql) {
  const std::vector<std::string> words = words_of(sql);
  return !words.empty() && words.front() == "select";
}

std::vector<std::string> tables_named(const std::string& sql, const CommandScope& scope) {
  std::vector<std::string> named;
  // Words inside texts and comments count too, so the list may name more tables than the line
  // uses. Each appears once, in order of first mention.
  for (const std::string& word : words_of(sql)) {
    if (scope.tables.contains(word) && std::ranges::count(named, word) == 0) named.push_back(word);
  }
  return named;
}

std::set<std::string> with_names(const std::string& sql) {
  const std::vector<Token> tokens = tokens_of(sql);
  // False past the last token, so the steps below may run off the end of an unfinished line.
  const auto is = [&](std::size_t place, std::string_view word) {
    return place < tokens.size() && tokens[place].is(word);
  };
  std::set<std::string> names;
  // Starts at 1, since a name is known by the token before it. A comma also stands in column
  // lists, so what follows must have the whole form: in "with t(a, b) as (select 1)", b is
  // followed by ")" and drops out, while t is kept.
  for (std::size_t place = 1; place < tokens.size(); ++place) {
    if (!tokens[place].names() ||
        !(is(place - 1, "with") || is(place - 1, "recursive") || is(place - 1, ",")))
      continue;
    // name [(columns)] AS [[NOT] MATERIALIZED] (
    std::size_t next = place + 1;
    if (is(next, "(")) {
      while (next < tokens.size() && !is(next, ")")) ++next;
      ++next;
    }
    if (!is(next++, "as")) continue;
    if (is(next, "not")) ++next;
    if (is(next, "materialized")) ++next;
    if (is(next, "(")) names.insert(tokens[place].text);
  }
  return names;
}

}  // namespace ostrel
