/*
 * Defines the field lists, rows and .dbf storage of the work tables. A WorkFields list fixes the
 * order of the fields, a WorkRow holds one value per field in that order, and a WorkTable writes
 * such rows out and reads them back by field name. Rows and tables only refer to their list, which
 * must therefore outlive them.
 */
#include "certificates/work_table.h"

#include "framework/utility/documents.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel::certificates {

// The name is recorded before the field is moved away, and the size before the push is the new
// field's place. A repeated name would still add a field, but lookups would go on finding the
// first.
WorkFields& WorkFields::add(Field field) {
  columns_.emplace(field.name, static_cast<int>(fields_.size()));
  fields_.push_back(std::move(field));
  return *this;
}

WorkFields& WorkFields::text(std::string name, int width) {
  return add({.name = std::move(name), .type = FieldType::text, .width = width});
}

WorkFields& WorkFields::date(std::string name) {
  return add({.name = std::move(name), .type = FieldType::date, .width = 8});
}

WorkFields& WorkFields::number(std::string name, int width) {
  return add({.name = std::move(name), .type = FieldType::number, .width = width});
}

WorkFields& WorkFields::each(const std::vector<std::string>& names,
                             const std::function<void(WorkFields&, std::string)>& make) {
  for (const std::string& name : names) make(*this, name);
  return *this;
}

int WorkFields::column(std::string_view name) const {
  const auto found = columns_.find(name);
  if (found == columns_.end()) throw std::logic_error(fmt::format("no work-table field {}", name));
  return found->second;
}

// The grade runs fastest, so slot 2 takes places 3 to 5 of the list when there are three grades,
// ending with "cr_data023". grade_columns depends on this order.
std::vector<std::string> slot_names(std::string_view prefix, int slots, int grades) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= slots; ++slot)
    for (int grade = 1; grade <= grades; ++grade)
      names.push_back(fmt::format("{}{:02}{}", prefix, slot, grade));
  return names;
}

// Areas and grades must stay single digits, or names collide: area 1 with grade 11 and area 11
// with grade 1 are both "a111".
std::vector<std::string> area_names(std::string_view prefix, int areas, int grades) {
  std::vector<std::string> names;
  for (int area = 1; area <= areas; ++area)
    for (int grade = 1; grade <= grades; ++grade) names.push_back(fmt::format("{}{}{}", prefix, area, grade));
  return names;
}

// Takes the names in threes, so they must have been made with three grades: names[4] goes to
// `[1][1]`, slot 2 in grade 2. One or two names left over at the end are ignored.
std::vector<std::array<int, 3>> grade_columns(const WorkFields& fields,
                                              const std::vector<std::string>& names) {
  std::vector<std::array<int, 3>> columns(names.size() / 3);
  for (std::size_t each = 0; each < columns.size() * 3; ++each)
    columns[each / 3][each % 3] = fields.column(names[each]);
  return columns;
}

SlotColumns slot_columns(const WorkFields& fields, int slots) {
  return {grade_columns(fields, slot_names("cr_data", slots, 3)),
          grade_columns(fields, area_names("a", 6, 3))};
}

std::vector<std::string> numbered(std::string_view prefix, int from, int to) {
  std::vector<std::string> names;
  for (int number = from; number <= to; ++number) names.push_back(fmt::format("{}{}", prefix, number));
  return names;
}

// Gives every field its blank value at once, so a value's index always equals its field's place
// and a field that is never set is still written.
WorkRow::WorkRow(const WorkFields& fields) : fields_(&fields) {
  for (const Field& field : fields.all()) values_.push_back(field.blank());
}

// The place is not checked; it must come from the same field list.
void WorkRow::set(int column, Value value) {
  values_[column] = fields_->all()[column].fitted(std::move(value));
}

const Value& WorkRow::get(std::string_view name) const {
  return values_[fields_->column(name)];
}

Text WorkRow::text(std::string_view name) const {
  const Value& value = get(name);
  return std::holds_alternative<Text>(value) ? std::get<Text>(value) : Text(to_text(value));
}

std::string WorkRow::padded(std::string_view name) const {
  return text(name).padded(fields_->all()[fields_->column(name)].width);
}

// The path is built from `name_`, not from the moved-from parameter, and so needs `name_` to be
// declared before `file_`.
WorkTable::WorkTable(const Office& office, std::string name, const WorkFields& fields)
    : name_(std::move(name)), fields_(fields), file_(office.app_root / "data" / (name_ + ".dbf")) {}

void WorkTable::write(const std::vector<WorkRow>& rows, Office& office) const {
  // Noted in the store, so that the next start removes what a stopped build leaves.
  StagedFile staged(file_, office.store);
  DbfBytes written = dbf_bytes(
      fields_.all(), static_cast<int>(rows.size()),
      [&](int row) { return std::span<const Value>(rows[row].values()); }, staged.target());
  // The losses are told before the commit, which comes last: a failure while encoding or writing
  // never reaches it.
  staged.write(written.bytes);
  tell_losses(office.clerk, written.losses);
  staged.commit();
}

namespace {

// Matches by name, so the file may hold its columns in another order or have extra ones.
std::vector<int> columns_of(const DbfTable& table, const WorkFields& fields) {
  std::vector<int> columns;
  for (const Field& field : fields.all()) columns.push_back(table.column(field.name));
  return columns;
}

// Keeps the original message and adds the advice to tick 重計 and build the file again.
Failure to_be_rebuilt(const Failure& fault, const std::filesystem::path& file) {
  return Failure(fmt::format("{}\n請勾選「重計」重新建立 {}。", fault.what(), path_text(file)));
}

}  // namespace

std::vector<WorkRow> WorkTable::read() const {
  if (!std::filesystem::exists(file_)) return {};
  std::vector<WorkRow> rows;
  try {
    const DbfTable table(file_);
    const std::vector<int> columns = columns_of(table, fields_);
    for (int row = 0; row < table.size(); ++row) {
      // The reference is good only until the next row is added, since the vector may then move its
      // rows.
      WorkRow& kept = rows.emplace_back(fields_);
      // Each value is fitted to the field as declared now, whatever width the file was written
      // with.
      for (std::size_t field = 0; field < columns.size(); ++field)
        kept.values()[field] = fields_.all()[field].fitted(table.get(row, columns[field]));
    }
  } catch (const Failure& fault) {
    // Rows read before the fault are dropped with the exception, so a caller never gets part of a
    // table.
    throw to_be_rebuilt(fault, file_);
  }
  return rows;
}

int WorkTable::size() const {
  if (!std::filesystem::exists(file_)) return 0;
  try {
    const DbfCount count = count_dbf_rows(file_);
    // Names are compared in upper case, and the declared ones are first cut to the width a .dbf
    // header can hold; otherwise a long name would seem to be missing. The check makes a file
    // without a needed field fail here instead of giving a count.
    std::set<std::string> names;
    for (const Field& field : count.header.fields) names.insert(upper(field.name));
    for (const Field& field : fields_.all())
      if (!names.contains(upper(big5::cut(field.name, DbfHeader::name_width))))
        throw Failure(fmt::format("資料檔 {} 缺少欄位 {}", path_text(file_), field.name));
    return count.rows;
  } catch (const Failure& fault) {
    throw to_be_rebuilt(fault, file_);
  }
}

}  // namespace ostrel::certificates
