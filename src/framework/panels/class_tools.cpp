/*
 * Supplies actions and buttons that screens attach to a class list. They ask for the shown classes
 * when pressed, not when built, so they work on the view of that moment.
 */
#include "framework/panels/class_tools.h"

namespace ostrel {

void offer_teacher_picker(Office& office, ClmarkPick& classes) {
  classes.list.on_right_click = [&] {
    const std::optional<Sir> teacher = form::sirno1(office);
    if (!teacher) return;
    classes.list.change([&](Class& row) {
      row.cl_sirno = teacher->sr_no;
      row.cl_sir = teacher->sr_name;
    });
  };
}

void delete_current_class(Clerk& clerk, Grid<Class>& classes) {
  if (classes.empty() || !clerk.ask("您確定要刪除嗎", Icon::information)) return;
  // Taken before the removal, which may itself move the position: deleting row 3 leads to row 2.
  const int above = classes.position() - 1;
  classes.remove_current();
  classes.go_to(above);
}

Button head_count_button(Office& office, ClmarkPick& classes, HeadCountOptions options) {
  // The options are copied, since the parameter is gone when the button is pressed; the office and
  // the class list are held by reference and must outlive the button.
  const Action count = [&, options] {
    count_heads(office.store, classes.term(), classes.shown(), options.leavers);
    classes.list.rewind();
    if (options.tells) office.clerk.tell("人數重新計算完畢!");
  };
  return Button{"人數", count}.tip("重新計算班級人數");
}

Button serial_number_button(Office& office, ClmarkPick& classes) {
  const Action number = [&] {
    number_classes(office.store, classes.shown());
    office.clerk.tell("班級頁碼統計完畢!", Icon::question);
  };
  const Action edit = [&] {
    std::vector<RowId> shown;
    for (const Class& each : classes.shown()) shown.push_back(each.id);
    browse(office, classes_of(office.store, classes.term()).with_ids(shown),
           {.caption = "班級頁碼", .fields = {"cl_name", "t_page"}});
  };
  return Button{"重計頁數", number}.on_right_click(edit).tip(
      "以目前選取的班級重新統計頁碼(左鍵：重計 /右鍵：編輯)");
}

}  // namespace ostrel
