/*
 * Reads, writes, compares and sorts the cells of rows through Member handles, and builds the
 * Schema that lists them. A member's kind, known only at run time, is turned into a C++ type in
 * one place, so that the operations on cells can be written once as generic code. Sorting yields
 * places and leaves the moving of rows to the caller. A Schema keeps its fields and members in
 * step, so one column number serves both.
 */
#include "platform/store/record.h"

#include <algorithm>
#include <stdexcept>

namespace ostrel {
namespace {

/// Calls `work` with the type of the member's cell.
template <class Work>
decltype(auto) with_type(Member member, Work work) {
  // The return type is deduced from all these calls together, so `work` must return the same type
  // for every cell type.
  switch (member.kind) {
    case Member::Kind::text: return work(std::type_identity<Text>());
    case Member::Kind::whole: return work(std::type_identity<int>());
    case Member::Kind::number: return work(std::type_identity<Number>());
    case Member::Kind::date: return work(std::type_identity<Date>());
    case Member::Kind::flag: break;
  }
  return work(std::type_identity<bool>());
}

std::strong_ordering compare_by(const Record& left, const Record& right, const KeyPart& key) {
  const Member member = key.member;
  // A position above 0 selects a slice, which is read as Text whatever the member's kind; such a
  // key must therefore name a text member.
  if (key.position > 0) {
    return member.in<Text>(left).mid(key.position, key.width) <=>
           member.in<Text>(right).mid(key.position, key.width);
  }
  return with_type(member, [&]<class Cell>(std::type_identity<Cell>) -> std::strong_ordering {
    return member.in<Cell>(left) <=> member.in<Cell>(right);
  });
}

}  // namespace

Value Member::get(const Record& row) const {
  // A whole number travels as a Number inside a Value; set turns it back into an int.
  if (kind == Kind::whole) return Number(in<int>(row));
  return with_type(*this, [&]<class Cell>(std::type_identity<Cell>) { return Value(in<Cell>(row)); });
}

void Member::set(Record& row, const Value& value) const {
  with_type(*this, [&]<class Cell>(std::type_identity<Cell>) {
    if constexpr (std::same_as<Cell, int>) {
      in<int>(row) = std::get<Number>(value).to_int();
    } else {
      // std::get throws when the value holds another type, so the caller must convert it
      // beforehand.
      in<Cell>(row) = std::get<Cell>(value);
    }
  });
}

bool Member::same(const Record& left, const Record& right) const {
  return with_type(*this,
                   [&]<class Cell>(std::type_identity<Cell>) { return in<Cell>(left) == in<Cell>(right); });
}

std::strong_ordering compare(const Record& left, const Record& right, std::span<const KeyPart> keys) {
  for (const KeyPart& key : keys) {
    // The first key that differs decides. Comparing 0 with the result swaps less and greater for a
    // descending key.
    if (const auto order = compare_by(left, right, key); order != 0)
      return key.descending ? 0 <=> order : order;
  }
  return std::strong_ordering::equal;
}

std::vector<std::size_t> sorted_places(std::size_t rows,
                                       const std::function<const Record&(std::size_t)>& row_at,
                                       std::span<const KeyPart> keys) {
  struct Entry {
    // Points at what row_at returned, so those rows must stay where they are until the sort is
    // done.
    const Record* row;
    RowId id;
    std::size_t place;
  };
  std::vector<Entry> entries;
  entries.reserve(rows);
  for (std::size_t place = 0; place < rows; ++place) {
    const Record& row = row_at(place);
    entries.push_back({&row, row.id, place});
  }
  const auto before = [keys](const Entry& left, const Entry& right) {
    const auto order = keys.empty() ? std::strong_ordering::equal : compare(*left.row, *right.row, keys);
    return order != 0 ? order < 0 : left.id < right.id;
  };
  // Rows equal in both keys and id keep their given order.
  if (!std::ranges::is_sorted(entries, before)) std::ranges::stable_sort(entries, before);
  // Each slot names the place its row comes from: keys C, A, B give 1, 2, 0.
  std::vector<std::size_t> places(rows);
  std::ranges::transform(entries, places.begin(), &Entry::place);
  return places;
}

int Schema::column_of(Member member) const {
  const auto found = std::ranges::find(members, member);
  if (found == members.end()) throw std::logic_error("not a field of " + name);
  return static_cast<int>(found - members.begin());
}

void Schema::add(std::string field_name, Member member, bool secret, int width, int decimals) {
  // One trailing underscore is dropped, so a member `class_` becomes the column `class`.
  if (field_name.ends_with('_')) field_name.pop_back();
  Field field{std::move(field_name), FieldType::number, width, decimals, secret};
  if (member.kind == Member::Kind::text) field.type = FieldType::text;
  // Dates and flags have fixed widths, which replace the width passed in.
  if (member.kind == Member::Kind::date) field.type = FieldType::date, field.width = 8;
  if (member.kind == Member::Kind::flag) field.type = FieldType::logical, field.width = 1;
  fields.push_back(std::move(field));
  members.push_back(member);
}

}  // namespace ostrel
