#pragma once

#include "framework/corvel/button.h"
#include "framework/corvel/cursor.h"

namespace ostrel {

/// The four record buttons. They learn that they are at an end only by going there or past it.
class Recordbtn : public QWidget {
 public:
  Recordbtn(CursorBase& rows, Clerk& clerk);

  void first();
  void previous();
  void next();
  void last();

  const Button fstcmd{"第一筆>&F", [this] { first(); }};
  const Button precmd{"前一筆>&P", [this] { previous(); }};
  const Button nxtcmd{"下一筆>&N", [this] { next(); }};
  const Button lstcmd{"最後一筆>&B", [this] { last(); }};

 private:
  enum class End { neither, top, bottom };

  void note(End end);
  bool at(End end) const { return end_ == end && end_row_ == rows_.id(); }

  CursorBase& rows_;
  Clerk& clerk_;
  End end_ = End::neither;
  RowId end_row_ = 0;
};

}  // namespace ostrel
