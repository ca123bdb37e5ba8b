#pragma once

#include <memory>
#include <string>

#include "platform/text/text.h"

namespace ostrel {

class Store;

/// The names of codes, as sheets and rosters print them. It reads in sets and remembers what it has
/// read, so make one for each run. Of rows that share a code, the first entered counts.
class Lookups {
 public:
  explicit Lookups(Store& store);

  /// A student's name, or "查無此人".
  std::string fdpname(const Text& student) const;
  /// The name after the marker for a girl and after a blank for a boy, or "??--??".
  std::string fem_mark(const Text& student, const Text& marker = "*") const;
  /// A class's name, or the code itself.
  std::string Fdcl_name(const Text& class_code) const;
  /// A course's name, or "XXXXXX".
  std::string Fdcr_name(const Text& course) const;
  /// A practice cadre's title, or "???????" and the code; 8 blanks for a blank.
  std::string FdTaskW(const Text& code) const;

  // These give 6 blanks for a blank code, and "??" and the code for an unknown one.

  /// A teacher's name, cut to three Chinese characters.
  std::string FdSrna(const Text& teacher) const;
  /// A course's name, after "<實>" for a practice course.
  std::string FdCrna(const Text& course) const;
  std::string FdDept(const Text& department) const;
  /// As the rosters head it, ending in "科" once: "機械科" of a department named "機械" or "機械科".
  std::string department_title(const Text& department) const;
  /// In English.
  std::string FdDeptE(const Text& department) const;
  /// The name of a status change.
  std::string FdECode(const Text& change_code) const;

 private:
  struct Tables;
  std::shared_ptr<Tables> tables_;  ///< shared by copies, so a printout's lookup can keep one
};

}  // namespace ostrel
