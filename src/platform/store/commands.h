#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ostrel {

/// A line of SQL that the operator typed, with its number among the lines.
struct CommandLine {
  int number = 0;
  std::string sql;
};

/// What a line did: the rows that it wrote, or a SELECT's columns and rows as texts.
struct CommandRows {
  int line = 0;
  int written = 0;
  std::vector<std::string> columns;  ///< empty for a line that is no SELECT
  std::vector<std::vector<std::string>> rows;

  bool selected() const { return !columns.empty(); }
};

/// What SQL typed by the operator may reach: these tables, but nothing of the closed ones and none of the
/// hidden fields, by any spelling.
struct CommandScope {
  std::set<std::string> tables;
  std::set<std::string> closed;
  std::set<std::pair<std::string, std::string>> hidden;  ///< table and field
  std::map<std::string, std::string> kept_in;            ///< the screen that keeps a table's rows

  /// The open tables that hold a hidden field: a line may change their other fields, but not delete,
  /// replace or renumber a row, which would clear or move its password.
  std::set<std::string> holding() const;
};

/// The prefix of the names that the program gives its own tables, triggers and cursors.
inline constexpr std::string_view own_prefix = "ostrel_";

/// Why a line is refused before any line runs, or nothing when it begins as one SELECT, INSERT, UPDATE,
/// DELETE or WITH. The engine decides what it reaches.
std::string refusal(const std::string& sql);

/// What the operator is told of a line that reaches a table, or a field of it, beyond the scope. An empty
/// field names the hidden fields of the table, if any.
std::string refusal_of(const std::string& table, const std::string& field, const CommandScope& scope);

/// What the operator is told of a line that would delete, replace or renumber a row of a table that holds a
/// password.
std::string refusal_of_rows(const std::string& table, const CommandScope& scope);

/// What the operator is told of a name that the line gives and the store lacks: `kind` is 欄位 or 資料表.
std::string missing_name(std::string_view kind, std::string_view name);

/// An engine's message with the value that it quotes between `quote`s left out: the value may come from a
/// table, and the message says what was wrong without it.
std::string without_value(std::string_view message, char quote);

/// The names that the line spells, lower-cased, a Unicode escape U&"..." read as the letters it stands for:
/// every word of the line, inside quotes or not.
std::vector<std::string> names_spelled(const std::string& sql);

/// Whether the line is a SELECT, which writes nothing.
bool only_reads(const std::string& sql);

/// The store's tables that the line names, whether as tables or not.
std::vector<std::string> tables_named(const std::string& sql, const CommandScope& scope);

/// The names that the line gives its WITH tables, lower-cased. A name that the store or the engine has too
/// may be among them, and may be the line's or theirs wherever it stands.
std::set<std::string> with_names(const std::string& sql);

}  // namespace ostrel
