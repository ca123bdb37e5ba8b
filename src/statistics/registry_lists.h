#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::statistics {

/// The members of these classes of the term with their registry and personal data, read once.
class TermMembers {
 public:
  /// What is read of the personal data and the registry record; all of them while empty.
  struct Fields {
    Order<Perdata> person;
    Order<Studata> registry;
  };

  TermMembers(Store& store, Term term, const std::vector<Class>& classes, const Fields& fields = {});
  /// Its lists point into its own rows.
  TermMembers(const TermMembers&) = delete;
  TermMembers& operator=(const TermMembers&) = delete;

  /// In seat order, those who have left included.
  std::span<const Scou> of(const ClassCode& code) const;
  const Perdata* person(const Text& student) const;
  const Studata* registry(const Text& student) const;

 private:
  std::vector<Scou> members_;
  std::map<Text, std::span<const Scou>> by_class_;
  std::vector<Perdata> people_;
  std::vector<Studata> registry_;
};

/// A sheet for each class, which its students check against the registry and sign.
Workbook registry_list_sheets(Office& office, const std::vector<Class>& classes);

/// The same sheets with the junior high and its class, for the junior highs' lists.
Workbook junior_high_class_sheets(Office& office, const std::vector<Class>& classes);

/// Every student who entered in the year, with the junior high, the class of the term among `listed`
/// ("??" for another) and the seat there; one who is not in that class is marked as gone.
Workbook entry_year_list(Office& office, int year, const std::vector<Class>& listed);

}  // namespace ostrel::statistics
