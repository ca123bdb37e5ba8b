/*
 * Builds the columns and buttons that the retake screens share. The buttons act on the list they
 * come from, so the list has to outlive them.
 */
#include "credits/form/retake_list.h"

#include "credits/form/addnretab.h"

namespace ostrel::credits {
namespace {

Grid<Recrtab>::Columns class_columns(bool with_credits) {
  Grid<Recrtab>::Columns columns{
      column("代碼", &Recrtab::r_no), column("課程名稱", &Recrtab::cr_name).width(16),
      column("年", &Recrtab::grade), column("期", &Recrtab::ul), column("人數", &Recrtab::rcnt)};
  // Credits go in second place, between the code and the name.
  if (with_credits) columns.insert(columns.begin() + 1, column("學分", &Recrtab::d_wt));
  return columns;
}

}  // namespace

Grid<Enrolment>::Columns enrolment_columns() {
  return {column<Enrolment>("原班級", 8, &Enrolment::home_class), column("學號", &Recrslt::sc_stno),
          column("座號", &Recrslt::sc_clno), column<Enrolment>("姓名", 10, &Enrolment::p_name)};
}

RetakeClassList::RetakeClassList(Office& office, bool with_credits)
    : RetakeList(
          office, "retake_classes", [&office] { return retake_classes(office.store, office.term).all(); },
          class_columns(with_credits)),
      office_(office) {}

Button RetakeClassList::count_button() {
  return {QStyle::SP_BrowserReload, "count", "計算開課班級的選課人數", [this] {
            // The counts are updated first; `show_only` then drops the filters and rewinds, so
            // that 人數 shows the new numbers.
            count_enrolments(office_.store, office_.term);
            show_only();
          }};
}

Button RetakeClassList::delete_button() {
  return {QStyle::SP_TrashIcon, "delete_class", "刪除指定的重修開課檔", [this] {
            // An empty list has no current row to remove, so it is tested before the question is
            // asked.
            if (!empty() && confirm_removal(office_.clerk)) remove_current();
          }};
}

Button RetakeClassList::add_button(std::string_view caption) {
  return Button{caption, [this] { addnretab(office_); }}.tip("新增重修開課檔");
}

}  // namespace ostrel::credits
