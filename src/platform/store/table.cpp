/*
 * Finds columns by name and rows by id by walking a table from the front, and makes the values of
 * an in-memory table match its fields as they are stored.
 */
#include "platform/store/table.h"

namespace ostrel {

std::optional<int> Table::column_named(std::string_view name) const {
  const std::string wanted = upper(name);
  const auto all = fields();
  for (int column = 0; column < std::ssize(all); ++column) {
    if (upper(all[column].name) == wanted) return column;
  }
  return std::nullopt;
}

std::optional<int> Table::position_of(RowId wanted) const {
  for (int row = 0, rows = size(); row < rows; ++row) {
    if (id(row) == wanted) return row;
  }
  return std::nullopt;
}

void MemoryTable::add(std::vector<Value> values) {
  // Values beyond the last field are dropped, and missing ones become empty texts, which the loop
  // turns into blanks of the field's type.
  values.resize(fields_.size());
  for (std::size_t column = 0; column < values.size(); ++column) {
    const Field& field = fields_[column];
    // A text of no more bytes than the field's width fits already, and keeps its characters where they are.
    const Text* text = std::get_if<Text>(&values[column]);
    if (text && field.type == FieldType::text && std::ssize(text->view()) <= field.width) continue;
    values[column] = field.fitted(values[column]);
  }
  // Counting before use makes 1 the first id, and the id of a removed row is not given out again.
  rows_.push_back({++last_id_, std::move(values)});
}

void MemoryTable::set(int row, int column, const Value& value) {
  rows_.at(row).values.at(column) = fields_.at(column).fitted(value);
}

}  // namespace ostrel
