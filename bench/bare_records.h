#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/value.h"

namespace ostrel::bench {

/// The records of a .dbf file filled in place, each cell written at its field's place in the file's bytes.
/// Every record starts as a copy of the heading.
class BareRecords {
 public:
  explicit BareRecords(const std::vector<Field>& fields);

  int column(std::string_view name) const;
  std::vector<int> columns(const std::vector<std::string>& names) const;

  char* heading() { return heading_.data(); }
  /// So many records, each the heading as it now stands.
  void repeat_heading(std::size_t records);
  char* record(std::size_t place) { return body_.data() + place * heading_.size(); }

  /// Cut at a whole character and filled with blanks.
  void text(char* record, int column, std::string_view text) const;
  /// As the engine spells it: 2011-03-05.
  void date(char* record, int column, std::string_view iso) const;
  void whole(char* record, int column, int number) const;
  /// What a text field holds, as its bytes.
  std::string_view cell(const char* record, int column) const;

  /// The header, the records and the end mark, once the records are filled.
  std::string file_bytes();

 private:
  std::vector<Field> fields_;
  std::vector<int> offsets_;
  std::string heading_, body_;
};

}  // namespace ostrel::bench
