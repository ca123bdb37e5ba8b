#pragma once

#include <filesystem>
#include <unordered_map>

#include "framework/utility/office.h"
#include "platform/store/table.h"

/// The work tables of the certificates: .dbf files of fixed names in the data folder, which outlive the
/// screens and serve as merge sources for a word processor.
namespace ostrel::certificates {

/// The fields of a work table, in order. Each table declares its list once.
class WorkFields {
 public:
  WorkFields& text(std::string name, int width);
  WorkFields& date(std::string name);
  WorkFields& number(std::string name, int width);
  /// `make(name)` for each name of a numbered family.
  WorkFields& each(const std::vector<std::string>& names,
                   const std::function<void(WorkFields&, std::string)>& make);

  const std::vector<Field>& all() const { return fields_; }
  /// A name that the list lacks is a fault of the program, not of the data.
  int column(std::string_view name) const;
  bool has(std::string_view name) const { return columns_.contains(name); }

 private:
  WorkFields& add(Field field);

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };

  std::vector<Field> fields_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> columns_;  ///< a row is filled by name
};

/// "cr_data011" … "cr_data303": a prefix, the slot in two digits and then the grade digit.
std::vector<std::string> slot_names(std::string_view prefix, int slots, int grades);
/// "a11", "a12", … "a63": a prefix, the area digit and the grade digit.
std::vector<std::string> area_names(std::string_view prefix, int areas, int grades);
/// The places of names that run by grade, as `slot_names` and `area_names` give them: the third of these
/// is `[0][2]`. Looked up once, for builders that fill many rows.
std::vector<std::array<int, 3>> grade_columns(const WorkFields& fields,
                                              const std::vector<std::string>& names);
/// The places of a builder's course slots "cr_data011" … and area fields "a11" … "a63", looked up once.
struct SlotColumns {
  std::vector<std::array<int, 3>> courses, areas;
};
SlotColumns slot_columns(const WorkFields& fields, int slots);
/// "edate1" … "edate5".
std::vector<std::string> numbered(std::string_view prefix, int from, int to);

/// A row of a work table, its values in the order of the fields.
class WorkRow {
 public:
  explicit WorkRow(const WorkFields& fields);

  /// Stores it as the field keeps it: a text cut at its width, at a whole character.
  void set(std::string_view name, Value value) { set(fields_->column(name), std::move(value)); }
  /// The same by the field's place, for a builder that looks its fields up once.
  void set(int column, Value value);
  const Value& get(std::string_view name) const;
  bool has(std::string_view name) const { return fields_->has(name); }
  Text text(std::string_view name) const;
  /// The text at its declared width, as a merge source holds it.
  std::string padded(std::string_view name) const;

  const Field& field(std::size_t column) const { return fields_->all()[column]; }
  const std::vector<Value>& values() const { return values_; }
  std::vector<Value>& values() { return values_; }

 private:
  const WorkFields* fields_;
  std::vector<Value> values_;
};

/// A work table of a fixed name in the data folder.
class WorkTable {
 public:
  WorkTable(const Office& office, std::string name, const WorkFields& fields);

  const std::string& name() const { return name_; }
  const WorkFields& fields() const { return fields_; }
  std::filesystem::path file() const { return file_; }

  /// The whole file anew, under a staged name that takes the old one's place. Lost characters are told.
  void write(const std::vector<WorkRow>& rows, Office& office) const;
  /// The rows of the last build, whoever made it; none while there is no file. A damaged file is a Failure
  /// that says how to mend it.
  std::vector<WorkRow> read() const;
  /// How many rows `read` would give, without decoding them.
  int size() const;

 private:
  std::string name_;
  const WorkFields& fields_;
  std::filesystem::path file_;
};

}  // namespace ostrel::certificates
