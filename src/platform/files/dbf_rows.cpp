/*
 * Links declared members to file columns once, then uses those links to fill records from rows and
 * to gather the cells that a change must write.
 */
#include "platform/files/dbf_rows.h"

namespace ostrel {

DbfBinding::DbfBinding(const DbfTable& table, const Schema& schema, IfMissing if_missing) {
  for (std::size_t each = 0; each < schema.fields.size(); ++each) {
    const Field& field = schema.fields[each];
    const bool missing = !table.column_named(big5::cut(field.name, DbfHeader::name_width));
    // Under `refuse` a missing field goes on to `table.column`, which throws the Failure.
    if (missing && if_missing == IfMissing::skip) continue;
    // The link points into `schema.fields`, so the schema must outlive the binding.
    links_.push_back({&field, schema.members[each], table.column(field.name)});
  }
}

void DbfBinding::read(const DbfTable& table, int row, Record& into) const {
  into.id = table.id(row);
  for (const auto& [field, member, column] : links_) {
    // A blank cell leaves the member as `into` had it.
    if (table.blank(row, column)) continue;
    const Value value = table.get(row, column);
    // A text is not cut to the declared width: a longer key must not pass for a shorter one.
    member.set(into, field->type == FieldType::text ? Text(to_text(value)) : field->fitted(value));
  }
}

std::vector<DbfTable::Cell> DbfBinding::cells(const Record& row, const Record* before) const {
  std::vector<DbfTable::Cell> cells;
  for (const Link& link : links_) {
    if (!before || !link.member.same(row, *before)) cells.push_back({link.column, link.member.get(row)});
  }
  return cells;
}

}  // namespace ostrel
