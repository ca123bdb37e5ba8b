/*
 * Takes SQL lines from the command table to the store and makes their outcome presentable. The
 * numbered lines from command_lines go into run_command_lines, and the CommandRows that come back
 * feed both command_report, for the summary, and selected_rows, for browsing one result.
 */
#include "maintenance/command_console.h"

#include "platform/text/big5.h"
#include "school/tables.h"

namespace ostrel::maintenance {

std::vector<CommandLine> command_lines(Store& store) {
  std::vector<CommandLine> lines;
  int number = 0;
  for (const Command& row : store.from<Command>().all()) {
    // Counted before the blank test, so that numbers match the rows on the screen: with the second
    // of three rows blank, the lines are 1 and 3.
    ++number;
    if (!row.fld.blank()) lines.push_back({number, row.fld.trimmed().str()});
  }
  return lines;
}

std::vector<CommandRows> run_command_lines(Office& office, std::span<const CommandLine> lines,
                                           const std::function<bool()>& goes_on) {
  Store& store = office.store;
  const CommandScope scope = store.command_scope();
  // Kept until the function returns, so the tables stay held through the whole run.
  std::vector<Hold> holds;
  for (const CommandLine& line : lines) {
    for (const std::string& table : tables_named(line.sql, scope))
      holds.push_back(store.hold(table, Access::shared));
  }
  return store.run_commands(lines, office.settings.get(s_console_role).trimmed().str(), goes_on);
}

std::string command_report(std::span<const CommandRows> results) {
  std::string said = "命令執行完畢";
  for (const CommandRows& result : results) {
    said += result.selected() ? fmt::format("\n第 {} 行：查到 {} 筆資料", result.line, result.rows.size())
                              : fmt::format("\n第 {} 行：異動 {} 筆資料", result.line, result.written);
  }
  return said;
}

MemoryTable selected_rows(const CommandRows& result) {
  std::vector<Field> fields;
  for (std::size_t column = 0; column < result.columns.size(); ++column) {
    // Starts from the heading and at least 1, so that a column of empty texts still has a width. A
    // heading of 4 over cells of 2 and 300 gives 300, which is then cut to 254.
    int width = std::max(1, big5::width(result.columns[column]));
    for (const auto& row : result.rows) width = std::max(width, big5::width(row[column]));
    fields.push_back({.name = result.columns[column], .width = std::min(width, 254)});
  }
  MemoryTable table(fmt::format("第 {} 行", result.line), std::move(fields));
  for (const auto& row : result.rows) {
    std::vector<Value> values;
    for (const std::string& cell : row) values.emplace_back(Text(cell));
    table.add(std::move(values));
  }
  return table;
}

}  // namespace ostrel::maintenance
