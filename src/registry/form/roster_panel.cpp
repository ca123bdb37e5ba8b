/*
 * Puts the class list and the roster of the current class side by side, with the buttons that edit
 * both. A derived screen calls panel() once from its constructor and passes its own tools, which
 * are placed among the shared ones. The member actions work on the roster's selection and find
 * each stored row again through row_of().
 */
#include "registry/form/roster_panel.h"

#include "framework/panels/list_tools.h"
#include "registry/form/insert_sc.h"

namespace ostrel::registry {

RosterPanel::RosterPanel(Office& office, std::string_view caption, Mode mode, ClmarkOptions classes)
    : Screen(office, caption, mode), classes_(office, std::move(classes)) {
  hold<Class, Scou, Perdata>();
  offer_teacher_picker(office, classes_);
}

Row RosterPanel::panel(const Items& class_tools, const Items& roster_heading, HeadCountOptions counting) {
  const Action add_class = [this] {
    form::appclass(office_);
    classes_.list.focus();
  };
  Items class_buttons{
      Button{"新增", add_class}.tip("新增一個班級"),
      Button{"刪除", [this] { delete_current_class(clerk_, classes_.list); }}.tip("刪除指定班級"),
      head_count_button(office_, classes_, counting),
      Button{"統計", [this] { form::clstat(office_); }}.tip("重新計算班級人數")};
  class_buttons.insert(class_buttons.end(), class_tools.begin(), class_tools.end());
  const Row member_buttons{Button{"加入", [this] { add_member(); }}.tip("將指定學生至本班"),
                           Button{"退出", [this] { remove_members(); }}.tip("將指定學生從本班刪除"),
                           Button{"退學", [this] { toggle_quit_flags(); }}.tip("將選定學生做上退學記號"),
                           clear_student_marks_button(office_),
                           Stretch{},
                           CloseButton{"離開"}.tip("結束離開")};
  return Row{Column{classes_, Row{class_buttons}}, Column{Row{roster_heading}, roster_, member_buttons}};
}

void RosterPanel::add_member() {
  const ClassCode code = classes_.code();
  // Checked before the dialog opens, so nobody types a number and seat that could not be stored.
  if (code.blank()) throw Failure("請先選擇班級");
  if (const auto member = insert_sc(office_))
    store_.insert(Scou{.sc_no = code, .sc_stno = member->student, .sc_clno = member->seat});
  roster_.focus();
}

Query<Scou> RosterPanel::row_of(const Scou& member) const {
  // The semester comes from the member's own class code, not from the office's term, and the id
  // then picks the single row.
  return memberships(store_, member.sc_no.semester()).with_ids({member.id});
}

void RosterPanel::remove_members() {
  for (const RosterMember& member : roster_.selected()) {
    // A listed member may have lost its stored row since the list was read, so the row is looked
    // up before the question. Each member is asked about separately, and a no skips just that one.
    if (row_of(member).exists()) {
      if (clerk_.ask("您確定要刪除嗎<" + padded(member, &Scou::sc_stno) + ">", Icon::information))
        row_of(member).remove();
    } else if (member.sc_no.semester() == Semester::first) {
      clerk_.tell(padded(member, &Scou::sc_no) + padded(member, &Scou::sc_stno), Icon::none, "");
    }
  }
}

void RosterPanel::toggle_quit_flags() {
  // The flags change together or not at all, as commit() comes after the last one.
  Transaction transaction(store_);
  // Each member is switched by its own flag: if one selected member has "Y" and another a blank,
  // they end up with a blank and "Y".
  for (const RosterMember& member : roster_.selected())
    row_of(member).set(&Scou::sc_quit, member.sc_quit.blank() ? "Y" : "");
  transaction.commit();
}

}  // namespace ostrel::registry
