/*
 * Lists the members of the class that is current in a class list, and follows that list. Double
 * clicks open the student's data, and right clicks can set a seat where the options allow it.
 */
#include "framework/panels/roster_list.h"

namespace ostrel {
namespace {

// The others get a space in place of the star, so that names stay aligned: "*王" above " 李".
Text starred_name(const RosterMember& member) {
  return (member.sex == sex_code::female ? "*" : " ") + member.name;
}

Grid<RosterMember>::Columns columns_for(const RosterOptions& options) {
  const auto& [mark, number, seat, name, quit] = options.headings;
  Grid<RosterMember>::Columns columns{mark_column(mark, &Scou::sc_mark), column(number, &Scou::sc_stno),
                                      column(seat, &Scou::sc_clno),
                                      column<RosterMember>(name, 11, starred_name)};
  if (options.leavers) columns.push_back(column(quit, &Scou::sc_quit));
  if (options.cadres) columns.push_back(column("幹部", &Scou::sc_taskw));
  return columns;
}

}  // namespace

RosterList::RosterList(Office& office, ClmarkPick& classes, RosterOptions options)
    : Grid(
          office,
          [&] {
            // Without a current class there is no code to look up, so the roster is empty.
            return classes.list.empty() ? std::vector<RosterMember>()
                                        : roster_of(office.store, classes.code());
          },
          columns_for(options)) {
  setObjectName("roster");
  tip("按兩下可以看見學生個人資料");
  follow(classes.list);
  select_many();
  on_double_click = [this, &office] { form::perdata(office, current()->sc_stno); };
  if (!options.seat_dialog) return;
  on_right_click = [this, &office] {
    const Text seat = form::sc_clno(office);
    // A blank seat changes nothing.
    if (!seat.blank()) change([&](Scou& member) { member.sc_clno = seat; });
  };
}

// Sets the mark on the selected rows only. The loop changes the records held in the Edits, and
// save() then writes them, so it must come last.
void mark_selected_members(Office& office, const RosterList& roster, const Text& mark) {
  Edits members(office.store, roster.selected());
  for (Scou& member : members) member.sc_mark = mark;
  members.save();
}

}  // namespace ostrel
