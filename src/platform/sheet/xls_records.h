#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

/// Reads the records of a 97-2003 workbook's stream. A record goes on in the CONTINUE records after it.
/// Reading past its end throws Unreadable.
class XlsRecords {
 public:
  explicit XlsRecords(std::string_view stream) : rest_(stream) {}

  /// Moves to the next record and gives its type.
  int next();
  /// What is left of the record, without what continues it.
  std::size_t left() const { return record_.size(); }
  /// What is left of the stream after this record.
  std::size_t left_in_stream() const { return rest_.size(); }
  bool at_end() const { return record_.empty() && !continues(); }

  /// A little-endian number.
  std::uint64_t take(int bytes);
  int word() { return static_cast<int>(take(2)); }
  void skip(std::size_t bytes);
  /// A text whose count of characters takes `count_bytes`.
  std::string text(int count_bytes = 2);

 private:
  bool continues() const;
  void refill();

  std::string_view record_;
  std::string_view rest_;
};

}  // namespace ostrel
