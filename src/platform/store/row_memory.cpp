/*
 * On Linux, asks for huge pages for the whole 2 MiB stretches inside a block; a block without one
 * is left alone.
 */
#include "platform/store/row_memory.h"

#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace ostrel {

void prefer_large_pages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef __linux__
  constexpr std::size_t large_page = 2 << 20;
  if (std::align(large_page, large_page, block, bytes))
    madvise(block, bytes - bytes % large_page, MADV_HUGEPAGE);
#endif
}

}  // namespace ostrel
