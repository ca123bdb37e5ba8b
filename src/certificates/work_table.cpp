#include "certificates/work_table.h"

#include "framework/utility/documents.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"

namespace ostrel::certificates {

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

std::vector<std::string> slot_names(std::string_view prefix, int slots, int grades) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= slots; ++slot)
    for (int grade = 1; grade <= grades; ++grade)
      names.push_back(fmt::format("{}{:02}{}", prefix, slot, grade));
  return names;
}

std::vector<std::string> area_names(std::string_view prefix, int areas, int grades) {
  std::vector<std::string> names;
  for (int area = 1; area <= areas; ++area)
    for (int grade = 1; grade <= grades; ++grade) names.push_back(fmt::format("{}{}{}", prefix, area, grade));
  return names;
}

std::vector<std::string> numbered(std::string_view prefix, int from, int to) {
  std::vector<std::string> names;
  for (int number = from; number <= to; ++number) names.push_back(fmt::format("{}{}", prefix, number));
  return names;
}

WorkRow::WorkRow(const WorkFields& fields) : fields_(&fields) {
  for (const Field& field : fields.all()) values_.push_back(field.blank());
}

void WorkRow::set(std::string_view name, const Value& value) {
  const int column = fields_->column(name);
  values_[column] = fields_->all()[column].fitted(value);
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

WorkTable::WorkTable(const Office& office, std::string name, const WorkFields& fields)
    : name_(std::move(name)), fields_(fields), file_(office.app_root / "data" / (name_ + ".dbf")) {}

namespace {

/// The rows as a table to be written, without copying them: their values are kept as their fields hold them.
class Written : public Table {
 public:
  Written(std::string name, const WorkFields& fields, const std::vector<WorkRow>& rows)
      : name_(std::move(name)), fields_(fields), rows_(rows) {}

  std::string name() const override { return name_; }
  std::span<const Field> fields() const override { return fields_.all(); }
  int size() const override { return static_cast<int>(rows_.size()); }
  RowId id(int row) const override { return row + 1; }
  Value get(int row, int column) const override { return rows_[row].values()[column]; }
  void set(int, int, const Value&) override { throw std::logic_error("a written work table is not edited"); }
  void append() override { throw std::logic_error("a written work table is not edited"); }
  void remove(int) override { throw std::logic_error("a written work table is not edited"); }

 private:
  std::string name_;
  const WorkFields& fields_;
  const std::vector<WorkRow>& rows_;
};

}  // namespace

void WorkTable::write(const std::vector<WorkRow>& rows, Clerk& clerk) const {
  const Written table(name_, fields_, rows);
  StagedFile staged(file_);
  tell_losses(clerk, write_dbf(table, staged.path()));
  staged.commit();
}

namespace {

std::vector<int> columns_of(const DbfTable& table, const WorkFields& fields) {
  std::vector<int> columns;
  for (const Field& field : fields.all()) columns.push_back(table.column(field.name));
  return columns;
}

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
      WorkRow& kept = rows.emplace_back(fields_);
      for (std::size_t field = 0; field < columns.size(); ++field)
        kept.values()[field] = fields_.all()[field].fitted(table.get(row, columns[field]));
    }
  } catch (const Failure& fault) {
    throw to_be_rebuilt(fault, file_);
  }
  return rows;
}

int WorkTable::size() const {
  if (!std::filesystem::exists(file_)) return 0;
  try {
    const DbfCount count = count_dbf_rows(file_);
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
