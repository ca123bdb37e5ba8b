#pragma once

#include <span>

#include "credits/class_walk.h"
#include "framework/utility/runs.h"

namespace ostrel::rosters {

/// A member of a chosen class with the records that the rosters print.
struct RosterStudent {
  const Class& home;
  const Scou& member;
  const Studata* registry;         ///< or null
  const Perdata* personal;         ///< or null
  const Ent2* identity = nullptr;  ///< whose pass marks apply, when the walk reads scores

  /// With the score record that `MemberWalk::each_record` hands over.
  credits::WalkedStudent walked(std::span<const Stusco> record = {}) const {
    return {member, registry, personal, identity, record};
  }
};

/// The members of the classes, class by class in the order given and in seat order, with their registry
/// and personal records, read as sets and only in the fields that the rosters print.
class MemberWalk {
 public:
  /// `with_scores` reads the pass marks as well, and readies `each_record`.
  MemberWalk(Store& store, Semester semester, std::span<const Class> classes, credits::MemberChoice choice,
             bool with_scores = false);
  MemberWalk(const MemberWalk&) = delete;

  const std::vector<RosterStudent>& students() const { return students_; }

  /// Hands over each student's score record in course-code order, in the fields that a graduate roster
  /// shows and counts: every student once, with an empty record where there is none. The records are read
  /// here a student at a time, as they are many and wide, so `visit` must not use the store.
  void each_record(
      const std::function<void(const RosterStudent&, std::span<const Stusco> record)>& visit) const;

 private:
  std::vector<Scou> members_;
  std::vector<Studata> registry_;
  std::vector<Perdata> personal_;
  std::optional<Query<Stusco>> records_;
  std::optional<PassMarks> pass_marks_;
  std::vector<RosterStudent> students_;
};

/// Whether both records are there; for each one missing, a line "找不到學號…的個人基本資料" or
/// "找不到學號…" + `registry_missing` is added to the warnings.
bool on_file(const RosterStudent& student, Warnings& warnings,
             std::string_view registry_missing = "的學籍資料");

/// The heading of the warnings of a roster run.
inline constexpr const char* left_out_heading = "下列學生沒有列入：";

}  // namespace ostrel::rosters
