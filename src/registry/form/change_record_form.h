#pragma once

#include "framework/corvel/corvel.h"
#include "school/tables/students.h"

namespace ostrel::registry {

/// The fields of a cursor's change record. The previous school is shown for entries only.
class ChangeRecordForm : public QWidget {
 public:
  /// What the form needs to be typed into.
  struct Editing {
    Condition open;
    Button look_up;           ///< beside the number before the change
    Button complete_entries;  ///< beside the previous school's document
  };

  /// Without `editing` it only shows, and can write nothing.
  ChangeRecordForm(Office& office, Cursor<Stue>& changes, std::optional<Editing> editing = {});

 private:
  template <class Cell>
  Binding field(Cell Stue::*member) const;
  Choice choice(std::string_view label, int Stue::*member, const Options& options) const;
  Row department(Text Stue::*member) const;
  Box naming_box(std::string_view label, Text Stue::*code, Text Stue::*name,
                 Text (*name_of)(Store&, const Text&)) const;

  Row heading() const;
  Group side(bool after) const;
  Group previous_school(const Text& s_e_new) const;

  Store& store_;
  Cursor<Stue>& changes_;
  std::optional<Editing> editing_;
};

}  // namespace ostrel::registry
