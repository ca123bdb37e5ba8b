/*
 * Judges whether score definitions fit the two record files, and moves them between the store and
 * .dbf files. The slot_of overloads decide which slots exist, and definition_faults builds its
 * messages on them, so a change to the record's places belongs in slot_of. Import replaces the
 * whole table, and export writes it in slot order.
 */
#include "exports/score_definitions.h"

#include "framework/utility/runs.h"
#include "platform/files/dbf_rows.h"

namespace ostrel::exports {
namespace {

// Takes one or two digits, so "3" and "03" both give 3, while a blank, "3a" or "003" gives
// nothing.
std::optional<int> slot_number(const Text& slot) {
  const Text digits = slot.trimmed();
  if (digits.blank() || digits.view().size() > 2 || !std::ranges::all_of(digits.view(), is_digit))
    return std::nullopt;
  return digits.number().to_int();
}

template <class Row>
std::string named(const Row& row) {
  return fmt::format("項次「{}」{}", row.uvcode.str(), row.name.trimmed().str());
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

std::optional<int> slot_of(const Uvcode& row) {
  const auto slot = slot_number(row.uvcode);
  return slot && *slot >= 3 && *slot <= 76 ? slot : std::nullopt;
}

std::optional<int> slot_of(const Uvcodes& row) {
  const auto slot = slot_number(row.uvcode);
  // Blocks of five fields begin at slot 3, so their first slots leave remainder 3: 8 is accepted,
  // 9 is not.
  return slot && *slot >= 3 && *slot <= 48 && *slot % 5 == 3 ? slot : std::nullopt;
}

std::string definition_faults(std::span<const Uvcode> rows) {
  std::vector<std::string> faults;
  for (const Uvcode& row : rows) {
    // The tests form a chain, so a row is reported once, for the first fault found.
    if (!slot_of(row))
      faults.push_back(named(row) + "：項次必須是 03 到 76，檔案沒有這個欄位");
    else if (row.grade == 0 || row.sem == 0)
      faults.push_back(padded(row, &Uvcode::cr_no) + padded(row, &Uvcode::name) + "年級或學期欄位空白");
    else if (row.grade < 1 || row.grade > 4)
      faults.push_back(fmt::format("{}：年級 {} 不在 1 到 4 之間", named(row), row.grade));
  }
  return joined(faults);
}

std::string definition_faults(std::span<const Uvcodes> rows) {
  std::vector<std::string> faults;
  for (const Uvcodes& row : rows)
    if (!slot_of(row))
      faults.push_back(named(row) +
                       "：項次必須是 03、08、13、18、23、28、33、38、43 或 48，檔案沒有這個欄位");
  return joined(faults);
}

template <class Row>
void check_source(const DbfTable& source) {
  // Called only for the Failure that a missing column raises; the result is not needed.
  for (const char* field : Definitions<Row>::needed_fields) source.column(field);
}

template <class Row>
void import_definitions(Store& store, const DbfTable& source) {
  check_source<Row>(source);
  // The rows are read in full before the old ones are removed, so a failure while reading leaves
  // the table as it was.
  std::vector<Row> rows = rows_of<Row>(source, IfMissing::skip);
  for (Row& row : rows) row.id = 0;
  Transaction transaction(store);
  store.from<Row>().remove();
  store.insert_all(rows);
  transaction.commit();
}

template <class Row>
std::string export_definitions(Store& store, const std::filesystem::path& file) {
  return write_dbf(found(store.from<Row>().order_by(Row::by_slot()).all(), "要匯出的成績定義"), file);
}

// The template bodies stand in this source file, so other sources can link only against the row
// types instantiated here.
template void check_source<Uvcode>(const DbfTable&);
template void check_source<Uvcodes>(const DbfTable&);
template void import_definitions<Uvcode>(Store&, const DbfTable&);
template void import_definitions<Uvcodes>(Store&, const DbfTable&);
template std::string export_definitions<Uvcode>(Store&, const std::filesystem::path&);
template std::string export_definitions<Uvcodes>(Store&, const std::filesystem::path&);

}  // namespace ostrel::exports
