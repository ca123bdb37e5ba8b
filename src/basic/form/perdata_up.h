#pragma once

#include "framework/corvel/screen.h"

namespace ostrel::basic {

/// Takes telephones and addresses back from the web portal.
class PerdataUpDialog : public Screen {
 public:
  explicit PerdataUpDialog(Office& office);

  /// Whether an update was run.
  bool answer() const { return updated_; }

 private:
  void update_contacts();

  Text path_;
  bool updated_ = false;
};

}  // namespace ostrel::basic
