#pragma once

#include "framework/utility/office.h"
#include "platform/files/dbf.h"
#include "school/tables.h"

/// The definition tables of the two recommendation score files: which course fills which place of the
/// record, checked before a file is made, and kept in or loaded from .dbf files.
namespace ostrel::exports {

/// What the two tables differ in.
template <class Row>
struct Definitions;

template <>
struct Definitions<Uvcode> {
  static constexpr const char* file_stem = "uvcode";
  static constexpr const char* editor_caption = "推薦(必修)成績定義作業視窗";
  /// Without them a source cannot be imported; `mark` it may lack.
  static constexpr std::array needed_fields{"uvcode", "name", "cr_no", "grade", "sem"};
};

template <>
struct Definitions<Uvcodes> {
  static constexpr const char* file_stem = "uvcds";
  static constexpr const char* editor_caption = "推薦(選修)成績定義作業視窗";
  static constexpr std::array needed_fields{"uvcode", "name", "cr_no"};
};

/// The slot that a row names, when the record has that place: 3 to 76 in the required file, the first
/// field of a block (3, 8 … 48) in the elective one.
std::optional<int> slot_of(const Uvcode& row);
std::optional<int> slot_of(const Uvcodes& row);

/// One line for each row that the file cannot take, naming it; empty when all can be written.
std::string definition_faults(std::span<const Uvcode> rows);
std::string definition_faults(std::span<const Uvcodes> rows);

/// In slot order, which is the order that the files take them in.
template <class Row>
std::vector<Row> definitions(Store& store) {
  return store.from<Row>().order_by(Row::by_slot()).all();
}

/// Where the export suggests keeping the definitions of the office's school year: data/uvcode-115.dbf.
template <class Row>
std::filesystem::path definitions_file(const Office& office) {
  return office.app_root / "data" / fmt::format("{}-{}.dbf", Definitions<Row>::file_stem, office.term.year);
}

/// A Failure naming the first field the source lacks.
template <class Row>
void check_source(const DbfTable& source);

/// Replaces every definition by the source's rows, in its order, in one transaction. A source that lacks a
/// needed field changes nothing.
template <class Row>
void import_definitions(Store& store, const DbfTable& source);

/// Every row and field, as dBASE III in code page 950; returns where characters were lost. Without rows it is
/// NothingFound, and an earlier file stays.
template <class Row>
[[nodiscard]] std::string export_definitions(Store& store, const std::filesystem::path& file);

}  // namespace ostrel::exports
