/*
 * Builds the form for one status change, with the student before and after it and the previous
 * school. The same layout serves viewing and editing: the optional editing part decides whether
 * fields can be written and which extra controls appear. Labels and visibility ask the cursor for
 * its current record when they are evaluated, so they follow it from record to record. Those
 * callbacks hold the form's address, so it must outlive its widgets and stay in place.
 */
#include "registry/form/change_record_form.h"

#include "registry/code_names.h"
#include "registry/form/masks.h"
#include "registry/status_changes.h"

namespace ostrel::registry {

// Every bound control gets its binding here, so this is the one place that separates viewing from
// editing. Without an editing part the binding loses its setter; with one it takes over the
// caller's `open`.
template <class Cell>
Binding ChangeRecordForm::field(Cell Stue::*member) const {
  Binding binding = changes_.field(member);
  if (editing_) {
    binding.open = editing_->open;
  } else {
    binding.set = nullptr;
  }
  return binding;
}

ChangeRecordForm::ChangeRecordForm(Office& office, Cursor<Stue>& changes, std::optional<Editing> editing)
    : store_(office.store), changes_(changes), editing_(std::move(editing)) {
  const Row top = heading();
  const Group before = side(false), after = side(true),
              school = previous_school(office.settings.get(setting::s_e_new));
  const Form foot{{Box{"異動文號", field(&Stue::c_edoc)}.width(32), Box{"備註", field(&Stue::c_other)}},
                  {Box{"其他", field(&Stue::c_othera)}, Box{"其他", field(&Stue::c_otherb)}}};
  fill_with(*this, Column{top, Row{before, after, school}, foot});
}

// Also disabled outright when the form only shows records, besides having no setter.
Choice ChangeRecordForm::choice(std::string_view label, int Stue::*member, const Options& options) const {
  return Choice{label, field(member), options}.enabled_when([this] { return editing_.has_value(); });
}

Row ChangeRecordForm::department(Text Stue::*member) const {
  return Row{Box{"科別", field(member)}.mask(department_mask),
             Label{[this, member] { return fddept(store_, changes_.current().*member); }}.width(16)};
}

// Fills in the name when the operator leaves the code box. The member pointers are captured by
// value, because the callback runs long after this call has returned.
Box ChangeRecordForm::naming_box(std::string_view label, Text Stue::*code, Text Stue::*name,
                                 Text (*name_of)(Store&, const Text&)) const {
  return Box{label, field(code)}.on_leave([=, this] {
    // A blank code leaves the name as it is, so a school without a code can keep a name typed by
    // hand.
    if (!editing_ || (changes_.current().*code).blank()) return;
    // The record is altered through the cursor's change(), not through current().
    changes_.change([&](Stue& change) { change.*name = name_of(store_, change.*code); });
  });
}

Row ChangeRecordForm::heading() const {
  Items items{Box{"異動代碼", field(&Stue::c_eno)}.mask("999")};
  if (editing_) {
    const Options codes =
        coded_options(store_.from<Ecode>().order_by(Ecode::by_code()).all(), &Ecode::code, &Ecode::name);
    // Bound to the same member as the code box before it, so the code can be typed or picked.
    items.push_back(
        DropDown{"", field(&Stue::c_eno), codes}.width(4).named("change_codes").tip("按我來選擇異動代碼"));
    // Click focus keeps the list out of the Tab order, so Tab goes from the code box on to the
    // date. back() must still be the list, so this comes before the next insertion.
    items.back().widget().setFocusPolicy(Qt::ClickFocus);
  }
  items.insert(items.end(),
               {Label{[this] { return fdcode(store_, changes_.current().c_eno); }}.width(30),
                Box{"異動日期", field(&Stue::c_edate)}, Box{"學期次", field(&Stue::c_eyear)}.mask("99!")});
  if (editing_) items.push_back(Box{"記號", field(&Stue::c_mark)});
  return Row{items};
}

// Both halves come from one layout, with `after` choosing between paired members such as c_no and
// c_non. A field added here therefore needs a member for each side.
Group ChangeRecordForm::side(bool after) const {
  const auto pick = [after](auto old_value, auto new_value) { return after ? new_value : old_value; };
  Items number{Box{"學號", field(pick(&Stue::c_no, &Stue::c_non))}.mask(student_number_mask)};
  // The look-up control belongs to the old student number, so the side after the change has none.
  if (editing_ && !after) number.push_back(editing_->look_up);
  return Group{after ? "[異動後]" : "[異動前]",
               Column{Row{number}, Box{"姓名", field(pick(&Stue::c_name, &Stue::c_namen))},
                      department(pick(&Stue::c_dept, &Stue::c_deptn)),
                      Row{Box{"年級", field(pick(&Stue::c_grade, &Stue::c_graden))}.mask("X"),
                          Box{"班級", field(pick(&Stue::c_class, &Stue::c_classn))}.mask("X"),
                          Box{"座號", field(pick(&Stue::c_clno, &Stue::c_clnon))}.mask(seat_mask)},
                      choice("性別", pick(&Stue::c_sex, &Stue::c_sexn), {"男", "女"}),
                      Box{"生日", field(pick(&Stue::c_bdate, &Stue::c_bdaten))},
                      Box{"身份證", field(pick(&Stue::c_ido, &Stue::c_idn))}.width(16)}};
}

Group ChangeRecordForm::previous_school(const Text& s_e_new) const {
  Items document{Box{"原文號", field(&Stue::c_odoc)}.width(32)};
  if (editing_) document.push_back(editing_->complete_entries);
  const Group group{
      "[原學校]",
      Column{naming_box("原校碼", &Stue::c_oschno, &Stue::c_osch, fd_sch).mask("999!99"),
             Box{"原校名", field(&Stue::c_osch)}, choice("原學期", &Stue::c_oul, {"上", "下"}),
             Row{naming_box("原科碼", &Stue::c_odeptno, &Stue::c_odept, fddept).mask(department_mask),
                 Box{"原科名", field(&Stue::c_odept)}},
             Box{"原年級", field(&Stue::c_ograde)}.mask("X"),
             Box{"原學號", field(&Stue::c_ono)}.mask(editing_ ? "!!!!!!!!" : student_number_mask),
             Row{document}}};
  // It keeps its room, so that the screen does not jump from record to record.
  QSizePolicy policy = group.widget().sizePolicy();
  // sizePolicy() returns a copy, so the change takes effect only when it is handed back on the
  // next line.
  policy.setRetainSizeWhenHidden(true);
  group.widget().setSizePolicy(policy);
  // Shown only for change codes in the category s_e_new. The setting is captured by value when the
  // form is built, so a later change to it does not reach an open form.
  return group.visible_when([this, s_e_new] { return in_category(changes_.current().c_eno, s_e_new); });
}

}  // namespace ostrel::registry
