#pragma once

#include <map>

#include "platform/store/engine.h"

namespace ostrel {

/// Counts the holds of one Store, and keeps the engine's lock on each table as strong as the strongest.
/// A hold may outlive its Store.
class Holds : public std::enable_shared_from_this<Holds> {
 public:
  explicit Holds(Engine& engine) : engine_(engine) {}

  /// Null when another PC's hold is in the way.
  Hold take(const std::string& table, Access access);

  /// Weakens the locks that are stronger than their holds need. An engine cannot while its transaction is
  /// spoilt, so this is tried again after a rollback.
  void settle() noexcept;

 private:
  struct Use {
    int shared = 0;
    int exclusive = 0;
    std::optional<Access> locked;

    int& count(Access access) { return access == Access::shared ? shared : exclusive; }
    std::optional<Access> needed() const;
  };

  bool lock(const std::string& table, std::optional<Access> access);

  Engine& engine_;
  std::map<std::string, Use> uses_;
};

}  // namespace ostrel
