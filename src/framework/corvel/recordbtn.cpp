/*
 * Moves a cursor and remembers the end it reached together with the row there, from which the
 * buttons' conditions are worked out at each refresh.
 */
#include "framework/corvel/recordbtn.h"

namespace ostrel {
namespace {

constexpr std::string_view title = "紀錄移動訊息";

}  // namespace

Recordbtn::Recordbtn(CursorBase& rows, Clerk& clerk) : rows_(rows), clerk_(clerk) {
  for (const Button& back : {fstcmd, precmd}) back.enabled_when([this] { return !at(End::top); });
  for (const Button& forth : {nxtcmd, lstcmd}) forth.enabled_when([this] { return !at(End::bottom); });
  fill_with(*this, Row{fstcmd, precmd, nxtcmd, lstcmd});
}

void Recordbtn::first() {
  rows_.first();
  note(End::top);
}

void Recordbtn::previous() {
  if (rows_.previous()) return note(End::neither);
  clerk_.tell("已至檔首", Icon::information, title);
  note(End::top);
}

void Recordbtn::next() {
  if (rows_.next()) return note(End::neither);
  clerk_.tell("已至檔尾", Icon::information, title);
  note(End::bottom);
}

void Recordbtn::last() {
  rows_.last();
  note(End::bottom);
}

void Recordbtn::note(End end) {
  end_ = end;
  // The row's id lets the mark lapse by itself: if last() stopped at id 7 and something else moves
  // the cursor to id 3, at(End::bottom) turns false.
  end_row_ = rows_.id();
}

}  // namespace ostrel
