#pragma once

#include "framework/corvel/button.h"
#include "framework/utility/clerk.h"

namespace ostrel {

/// The six maintenance buttons and the mode they switch. The base screens give them their work; a screen
/// gives one work of its own with `does`.
class Sltbtn : public QWidget {
 public:
  Sltbtn();

  bool editing() const { return editing_; }
  /// For what can be typed into when the screen opens, and follows the mode once 修改 has been left.
  bool editing_or_fresh() const { return editing_ || !edited_; }
  void set_editing(bool editing);
  /// Ends edit mode, and the freedom of the opening with it.
  void stop_editing() {
    editing_ = false;
    edited_ = true;
  }

  const Button newcmd{"新增>&A"};
  const Button editcmd{"修改>&E", [this] { set_editing(!editing_); }};
  const Button delcmd{"刪除>&D"};
  const Button qrycmd{"查詢>&Q"};
  const Button prncmd{"列印>&P"};
  const Button exitcmd = CloseButton{"離開>&X"};

 private:
  bool editing_ = false;
  bool edited_ = false;
};

bool confirm_delete(Clerk& clerk);

}  // namespace ostrel
