#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace ostrel {

/// An unchanging string in half the room of a std::string, which moves as two words. Rows are mostly short
/// codes, and the memory they take is most of what reading them costs. Its bytes do not end in a NUL.
class CompactString {
 public:
  CompactString() = default;
  explicit CompactString(std::string_view text) {
    if (text.size() > most_inline) {
      put_on_heap(text);
    } else {
      // In one copy: bytes stored one at a time stall the word-sized reads that move the string next.
      text.copy(bytes_.data(), text.size());
      size_ = static_cast<std::uint8_t>(text.size());
    }
  }
  CompactString(const CompactString& other) : bytes_(other.bytes_), size_(other.size_) {
    if (size_ == on_heap) put_on_heap(other.view());
  }
  CompactString(CompactString&& other) noexcept
      : bytes_(other.bytes_), size_(std::exchange(other.size_, 0)) {}
  CompactString& operator=(const CompactString& other) { return *this = CompactString(other); }
  CompactString& operator=(CompactString&& other) noexcept {
    if (this == &other) return *this;
    release();
    bytes_ = other.bytes_;
    size_ = std::exchange(other.size_, 0);
    return *this;
  }
  ~CompactString() { release(); }

  /// In place, so that a row refilled cell by cell moves no string through the stack.
  void assign(std::string_view text) {
    if (size_ == on_heap || text.size() > most_inline) {
      *this = CompactString(text);
      return;
    }
    // It may be a piece of these very bytes.
    std::memmove(bytes_.data(), text.data(), text.size());
    size_ = static_cast<std::uint8_t>(text.size());
  }

  bool empty() const { return size_ == 0; }
  std::string_view view() const {
    return size_ == on_heap ? heap_view() : std::string_view(bytes_.data(), size_);
  }

  friend bool operator==(const CompactString& left, const CompactString& right) {
    return left.size_ == right.size_ && left.view() == right.view();
  }

 private:
  static constexpr std::uint8_t most_inline = 15, on_heap = 255;

  void put_on_heap(std::string_view text);
  std::string_view heap_view() const;
  void release() {
    if (size_ == on_heap) delete[] heap_view().data();
  }

  std::array<char, most_inline> bytes_{};  ///< the text, or its address and size
  std::uint8_t size_ = 0;
};

}  // namespace ostrel
