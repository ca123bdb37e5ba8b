#pragma once

#include "platform/store/engine.h"

/// The statements that read and write rows, for either engine.
namespace ostrel::sql {

std::string identifier(std::string_view name);
/// A text as a literal of the statement.
std::string literal(std::string_view text);

/// The blank date is NULL.
Parameter parameter(const Value& value);
Parameter parameter(const Record& row, Member member);

/// The id, then these columns.
/// `end` follows the conditions in place of the selection's order: " ORDER BY id".
Statement select(const Dialect& dialect, const Selection& selection, std::span<const int> columns,
                 std::string_view end = "");
Statement count(const Dialect& dialect, const Selection& selection);
/// The count, and then the key, of each group.
Statement count_by(const Dialect& dialect, const Selection& selection, const KeyPart& key);
/// Gives one row or none.
Statement exists(const Dialect& dialect, const Selection& selection);
Statement set(const Dialect& dialect, const Selection& selection, int column, const Value& value);
Statement remove(const Dialect& dialect, const Selection& selection);

enum class Ids { fresh, kept };
Statement insert(const Dialect& dialect, const Schema& schema, std::span<Record* const> rows, Ids ids);
/// The SQL alone of one statement that inserts `rows_each` rows with their ids.
Statement insert_rows(const Schema& schema, std::size_t rows_each);
/// Writes these columns of each row.
Statement update(const Schema& schema, std::span<const int> columns, std::span<const Store::Revision> rows);

}  // namespace ostrel::sql
