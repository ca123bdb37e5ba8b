#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

/// What SQLite's failures and a store's file mean to the office, in its words.
namespace ostrel {

/// Why the last call on the connection to the file failed. The engine's own words are kept only for what an
/// operator's statement got wrong.
std::string sqlite_reason(sqlite3* database, const std::filesystem::path& file);

/// Fails, naming the folder or the file and who may write it, where this user may not write the store: the
/// engine would fail only at some later statement, saying little.
void check_writable_store(const std::filesystem::path& file);

}  // namespace ostrel
