#include "platform/store/holds.h"

#include "platform/text/failure.h"

namespace ostrel {
namespace {

/// FNV-1a: every PC and every build must arrive at the same number.
std::int32_t key_of(std::string_view table) {
  std::uint32_t hash = 2166136261U;
  for (const unsigned char each : table) hash = (hash ^ each) * 16777619U;
  return static_cast<std::int32_t>(hash >> 1);
}

}  // namespace

std::optional<Access> Holds::Use::needed() const {
  if (exclusive > 0) return Access::exclusive;
  if (shared > 0) return Access::shared;
  return std::nullopt;
}

Hold Holds::take(const std::string& table, Access access) {
  Use& use = uses_[table];
  if (use.locked < access && !lock(table, access)) return nullptr;
  ++use.count(access);
  return {&use, [weak = weak_from_this(), access](Use* held) {
            const auto holds = weak.lock();
            if (!holds) return;
            --held->count(access);
            holds->settle();
          }};
}

void Holds::settle() noexcept {
  try {
    for (const auto& [table, use] : uses_) {
      if (use.locked != use.needed()) lock(table, use.needed());
    }
  } catch (const Failure&) {
    // The lock stays until the next try, or ends with the connection.
  }
}

bool Holds::lock(const std::string& table, std::optional<Access> access) {
  if (!engine_.lock(key_of(table), access)) return false;
  uses_[table].locked = access;
  return true;
}

}  // namespace ostrel
