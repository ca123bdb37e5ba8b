#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/store/value.h"

namespace ostrel {

/// What the head of a .dbf file says of its rows.
struct DbfHeader {
  static constexpr int longest = 0xFFFF;
  static constexpr int name_width = 10;
  static constexpr char deleted_mark = '*';
  static constexpr char end_mark = '\x1A';
  static constexpr int tally_offset = 1;

  int size = 0;
  std::int64_t rows = 0;  ///< deleted ones included
  /// Those of a type we use, named in lower case; memos and binary fields are passed over.
  std::vector<Field> fields;
  /// The type letters of the fields passed over, by name.
  std::map<std::string, char, std::less<>> passed_over;
  std::vector<int> offsets;  ///< of each of `fields` within a row
  std::string blank_row;
  /// What stays the same until the file is written anew, and its row numbers mean other rows.
  std::string identity;

  /// `head` is the start of a file of `file_size` bytes. A header that the file belies is a Failure.
  static DbfHeader read(std::string_view head, std::int64_t file_size, std::string_view file_name);
  /// A dBASE III header for code page 950, to go before `body`.
  static std::string bytes(std::span<const Field> fields, std::int64_t rows, std::string_view body);
  /// The same, stamped with a hash of the body that the caller has worked out.
  static std::string stamped(std::span<const Field> fields, std::int64_t rows, std::uint64_t stamp);
  /// Today's date and the number of rows, as they stand at `tally_offset`.
  static std::string tally(std::int64_t rows);

  int row_size() const { return static_cast<int>(blank_row.size()); }
  std::int64_t start_of(std::int64_t row_number) const { return size + (row_number - 1) * row_size(); }
};

}  // namespace ostrel
