#include "framework/panels/roster_list.h"

namespace ostrel {
namespace {

Text starred_name(const RosterMember& member) {
  return (member.sex == sex_code::female ? "*" : " ") + member.name;
}

}  // namespace

RosterList::RosterList(Office& office, ClmarkPick& classes, RosterOptions options)
    : Grid(office,
           [&] { return classes.list.empty() ? std::vector<RosterMember>() : roster_of(office.store, classes.code()); },
           {mark_column("", &Scou::sc_mark), column("學號", &Scou::sc_stno), column("座", &Scou::sc_clno),
            column<RosterMember>("姓名(* 女)", 11, starred_name), column("退學", &Scou::sc_quit)}) {
  setObjectName("roster");
  tip("按兩下可以看見學生個人資料");
  follow(classes.list);
  select_many();
  on_double_click = [this, &office] { form::perdata(office, current()->sc_stno); };
  if (!options.seat_dialog) return;
  on_right_click = [this, &office] {
    const Text seat = form::sc_clno(office);
    if (!seat.blank()) change([&](Scou& member) { member.sc_clno = seat; });
  };
}

}  // namespace ostrel
