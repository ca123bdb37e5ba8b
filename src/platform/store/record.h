#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/field_list.h"
#include "platform/store/table.h"

namespace ostrel {

struct Schema;

/// The base of every row struct. A table is declared once, by its row:
///
///     struct County : Record {
///       OSTREL_TABLE(County, "county",
///         (ct_no,   Text, 2),    // name, type, width in Big5 bytes
///         (ct_name, Text, 10))
///       static Order<County> by_code() { return {&County::ct_no}; }
///       static Indexes<County> indexes() { return {by_code()}; }
///     };
///
/// A field's type is Text or a class derived from it, int, Number (width, decimals), Date or bool. A field
/// whose name is a keyword is declared with "_" after it.
struct Record {
  RowId id = 0;
  const Schema* stored_in = nullptr;  ///< tells twin tables apart; see twin_schema
};

template <class Row>
concept Declared = std::derived_from<Row, Record> && requires {
  Row::table_name;
};

/// A text field that holds a password hash (Field::secret).
struct Secret : Text {
  using Text::Text;
};

/// A field of a row struct, reached without knowing the struct.
struct Member {
  enum class Kind { text, whole, number, date, flag };

  Kind kind;
  std::ptrdiff_t offset;  ///< from the Record

  template <class Row, class Cell>
  static Member of(Cell Row::*member);

  template <class Cell>
  Cell& in(Record& row) const {
    return *reinterpret_cast<Cell*>(reinterpret_cast<char*>(&row) + offset);
  }
  template <class Cell>
  const Cell& in(const Record& row) const {
    return in<Cell>(const_cast<Record&>(row));
  }

  Value get(const Record& row) const;
  /// The value must be of the member's kind; Field::fitted makes it so.
  void set(Record& row, const Value& value) const;
  bool same(const Record& left, const Record& right) const;

  friend bool operator==(Member, Member) = default;
};

/// What rows are ordered or picked by: a field, or some characters of a code.
struct KeyPart {
  Member member;
  int position = 0;  ///< from 1; 0 for the whole field
  int width = 0;
  bool descending = false;
};

template <class Row>
struct Key : KeyPart {
  template <class Cell>
  Key(Cell Row::*member, int position = 0, int width = 0) : KeyPart{Member::of(member), position, width} {}
};

/// Some characters of a code: `slice(&Class::cl_no, 6, 1)` is the grade.
template <class Row, std::derived_from<Text> Cell>
Key<Row> slice(Cell Row::*member, int position, int width) {
  return {member, position, width};
}

template <class Row, class Cell>
Key<Row> descending(Cell Row::*member) {
  Key<Row> key(member);
  key.descending = true;
  return key;
}

/// Every order ends with the order of entry.
template <class Row>
using Order = std::vector<Key<Row>>;

/// The sets of whole fields by which a table's rows are looked up.
template <class Row>
using Indexes = std::vector<Order<Row>>;

/// Compares by the keys alone, texts by their Big5 bytes.
std::strong_ordering compare(const Record& left, const Record& right, std::span<const KeyPart> keys);

/// The places of some rows in the order of the keys, and then of entry.
std::vector<std::size_t> sorted_places(std::size_t rows,
                                       const std::function<const Record&(std::size_t)>& row_at,
                                       std::span<const KeyPart> keys);

/// All that is declared of a table.
struct Schema {
  std::string name;
  std::vector<Field> fields;
  std::vector<Member> members;  ///< one for each field
  std::vector<std::vector<KeyPart>> indexes;
  std::shared_ptr<Record> (*make_row)() = nullptr;
  bool accounts = false;  ///< the login's accounts, of which SQL that the operator types reaches nothing
  const char* kept_in = nullptr;  ///< the screen where the clerk keeps a row that holds a password

  int column_of(Member member) const;
  const Field& field_of(Member member) const { return fields[column_of(member)]; }
  void add(std::string field_name, Member member, bool secret, int width = 0, int decimals = 0);
};

template <Declared Row>
requires std::same_as<Row, typename Row::Declaring>
const Schema& schema_of() {
  static const Schema schema = [] {
    Schema declared{.name = Row::table_name};
    declared.make_row = []() -> std::shared_ptr<Record> { return std::make_shared<Row>(); };
    Row::declare_fields(declared);
    if constexpr (requires { Row::accounts; }) declared.accounts = Row::accounts;
    if constexpr (requires { Row::kept_in; }) declared.kept_in = Row::kept_in;
    if constexpr (requires { Row::indexes(); }) {
      for (const Order<Row>& index : Row::indexes())
        declared.indexes.emplace_back(index.begin(), index.end());
    }
    return declared;
  }();
  return schema;
}

/// A struct that adds to a table's row, for a list to show, is stored as that row.
template <Declared Row>
const Schema& schema_of() {
  return schema_of<typename Row::Declaring>();
}

/// A second table of the same rows. Such a row struct gives `twin_name`, and `in_twin()`, which says
/// where a new row belongs. A row that was read is always written back to the table it came from.
template <Declared Row>
const Schema& twin_schema() {
  static const Schema schema = [] {
    Schema twin = schema_of<Row>();
    twin.name = Row::twin_name;
    twin.make_row = [] {
      auto row = schema_of<Row>().make_row();
      row->stored_in = &twin_schema<Row>();
      return row;
    };
    return twin;
  }();
  return schema;
}

template <Declared Row>
const Schema& table_holding(const Row& row) {
  return row.stored_in ? *row.stored_in : schema_of<Row>();
}

template <Declared Row>
const Schema& table_for_new(const Row& row) {
  if constexpr (requires { Row::twin_name; }) {
    if (row.in_twin()) return twin_schema<Row>();
  }
  return schema_of<Row>();
}

template <Declared Row, class Cell>
const Field& field_of(Cell Row::*member) {
  return schema_of<Row>().field_of(Member::of(member));
}

/// A text field at its declared width, for joining into a message, a cell or a file line. The store keeps
/// texts without trailing blanks, so an 8-byte number "510006" comes back as "510006  " only from here.
template <class Row, Declared Owner, std::derived_from<Text> Cell>
requires std::derived_from<Row, Owner> std::string padded(const Row& row, Cell Owner::*member) {
  return (row.*member).padded(field_of(member).width);
}

/// A value of the field, held apart from its row, at the field's declared width.
template <Declared Owner, std::derived_from<Text> Cell>
std::string padded(const Text& value, Cell Owner::*member) {
  return value.padded(field_of(member).width);
}

template <class Cell>
constexpr Member::Kind kind_of() {
  using enum Member::Kind;
  if constexpr (std::derived_from<Cell, Text>) return text;
  if constexpr (std::same_as<Cell, int>) return whole;
  if constexpr (std::same_as<Cell, Number>) return number;
  if constexpr (std::same_as<Cell, Date>) return date;
  if constexpr (std::same_as<Cell, bool>) return flag;
}

template <class Row>
inline const Row blank_row{};

template <class Row, class Cell>
Member Member::of(Cell Row::*member) {
  constexpr Kind kind = kind_of<Cell>();
  const Record& start = blank_row<Row>;
  return {kind,
          reinterpret_cast<const char*>(&(blank_row<Row>.*member)) - reinterpret_cast<const char*>(&start)};
}

}  // namespace ostrel
