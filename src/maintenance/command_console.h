#pragma once

#include "framework/utility/office.h"
#include "platform/store/table.h"

namespace ostrel::maintenance {

/// The login role of the PostgreSQL server as which the console's lines run. Given, with its rights, by
/// `ostrel admin console-role`.
inline const Setting<Text> s_console_role{"s_console_role"};

/// The lines of `command` in the order of entry, each numbered by its row; blank ones are left out.
std::vector<CommandLine> command_lines(Store& store);

/// Runs the lines in one transaction, after holding every table that they name against the exclusive use
/// of another PC, on PostgreSQL as the role of `s_console_role`. Returns what each line did. `goes_on`, when
/// given, is asked while they run on a thread of their own; false stops them (`Store::run_commands`).
std::vector<CommandRows> run_command_lines(Office& office, std::span<const CommandLine> lines,
                                           const std::function<bool()>& goes_on = {});

/// What the run did, line by line, to be told once it is committed.
std::string command_report(std::span<const CommandRows> results);

/// A SELECT's rows, each column as wide as its widest cell.
MemoryTable selected_rows(const CommandRows& result);

}  // namespace ostrel::maintenance
