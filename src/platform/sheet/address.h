#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

constexpr int max_sheet_rows = 1'048'576;
constexpr int max_sheet_columns = 16'384;

/// The place of a cell. Rows and columns count from 1.
struct CellAddress {
  int row = 1;
  int column = 1;

  /// "B3"; none for anything else.
  static std::optional<CellAddress> parse(std::string_view name);
  std::string name() const;
  bool valid() const {
    return row >= 1 && row <= max_sheet_rows && column >= 1 && column <= max_sheet_columns;
  }

  friend auto operator<=>(CellAddress, CellAddress) = default;
};

/// A rectangle of cells, both corners included.
struct CellRange {
  int first_row = 1;
  int first_column = 1;
  int last_row = first_row;
  int last_column = first_column;

  bool overlaps(const CellRange& other) const {
    return first_row <= other.last_row && other.first_row <= last_row && first_column <= other.last_column &&
           other.first_column <= last_column;
  }

  friend bool operator==(const CellRange&, const CellRange&) = default;
};

/// 1 is "A", 27 is "AA".
std::string column_letters(int column);
/// The same spelled into `room`, without a string of its own, for a writer that spells every cell's address.
std::string_view column_letters(int column, std::array<char, 8>& room);

}  // namespace ostrel
