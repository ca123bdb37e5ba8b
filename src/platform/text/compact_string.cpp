/*
 * Keeps texts too long for the inline bytes in a heap block, whose address and size are packed
 * into those same bytes and read back for each view.
 */
#include "platform/text/compact_string.h"

#include <cstring>

namespace ostrel {

void CompactString::put_on_heap(std::string_view text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  char* const start = new char[size];
  text.copy(start, size);
  std::memcpy(bytes_.data(), &start, sizeof start);
  std::memcpy(bytes_.data() + sizeof start, &size, sizeof size);
  // Set last, so if the allocation throws, no member has changed.
  size_ = on_heap;
}

std::string_view CompactString::heap_view() const {
  const char* start = nullptr;
  std::uint32_t size = 0;
  std::memcpy(&start, bytes_.data(), sizeof start);
  std::memcpy(&size, bytes_.data() + sizeof start, sizeof size);
  return {start, size};
}

}  // namespace ostrel
