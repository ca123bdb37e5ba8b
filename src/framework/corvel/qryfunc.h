#pragma once

#include "framework/corvel/box.h"
#include "framework/corvel/label.h"
#include "framework/utility/clerk.h"

namespace ostrel {

/// The search panel, hidden until it is opened.
class Qryfunc : public QWidget {
  Text key_;
  bool open_ = false;

 public:
  /// `seek` goes to the first row whose key begins with the text, and says whether there is one.
  Qryfunc(Clerk& clerk, std::function<bool(const Text&)> seek);

  void open();
  void prompt(std::string_view text) const { box.label()->setText(qt(text)); }

  const Box box{"請輸入您要查詢的資料", key_};
  /// For a screen that must first put its rows in the order of the key.
  Action before_search;
};

}  // namespace ostrel
