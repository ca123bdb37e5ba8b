#pragma once

#include <algorithm>
#include <vector>

namespace ostrel {

/// Tells the system, where it listens, that a large block is about to be filled from its start.
void prefer_large_pages(void* block, std::size_t bytes);

/// Appends a blank row to a set of unknown size that is being read. Moving wide rows and touching fresh
/// memory cost as much as reading them, while room that is never touched costs next to nothing.
template <class Row>
Row& append_blank(std::vector<Row>& rows) {
  if (const std::size_t size = rows.size(); size == rows.capacity()) {
    constexpr std::size_t most_spare = (128 << 20) / sizeof(Row);
    std::vector<Row> larger;
    larger.reserve(size + std::max({size, std::min(7 * size, most_spare), std::size_t{1}}));
    prefer_large_pages(larger.data(), larger.capacity() * sizeof(Row));
    std::ranges::move(rows, std::back_inserter(larger));
    rows = std::move(larger);
  }
  return rows.emplace_back();
}

}  // namespace ostrel
