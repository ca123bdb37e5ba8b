#pragma once

#include "credits/form/controls.h"
#include "credits/retake_classes.h"
#include "credits/retake_enrolment.h"

namespace ostrel::credits {

inline constexpr const char* filter_tip = "按左鍵:篩選(選取)/右鍵:全部";

/// A list of rows that each have a retake subject, which buttons narrow by grade, semester or name.
template <class Rec>
class RetakeList : public Grid<Rec> {
 public:
  using Test = std::function<bool(const Rec&)>;

  RetakeList(Office& office, const char* name, typename Grid<Rec>::Source all,
             typename Grid<Rec>::Columns columns)
      : Grid<Rec>(
            office, [this, all] { return narrowed(all()); }, std::move(columns)) {
    this->setObjectName(name);
  }

  bool shows(const Rec& row) const {
    if (test_) return test_(row);
    return (grade_.blank() || row.grade == grade_) && (ul_.blank() || row.ul == ul_);
  }

  /// Shows the rows that pass the test, or all without one. The buttons 年 and 期 go on from `grade` and
  /// `ul`.
  void show_only(Test test = {}, Text grade = {}, Text ul = {}) {
    test_ = std::move(test);
    grade_ = std::move(grade);
    ul_ = std::move(ul);
    this->rewind();
  }

  Button grade_button() { return part_button("年", grade_, &Rec::grade); }
  Button semester_button() { return part_button("期", ul_, &Rec::ul); }

  /// `piece` outlives the button.
  Button name_button(const Text& piece) {
    return {QStyle::SP_FileDialogContentsView, "by_name", "【篩選】找出指定科目名稱", [this, &piece] {
              show_only([wanted = piece.trimmed()](const Rec& row) {
                return subject_of(row).name.contains(wanted);
              });
            }};
  }

 private:
  std::vector<Rec> narrowed(std::vector<Rec> rows) const {
    std::erase_if(rows, [this](const Rec& row) { return !shows(row); });
    return rows;
  }

  Button part_button(std::string_view caption, Text& part, Text Rec::*field) {
    const auto narrow_to = [this, &part](const Text& value) {
      part = value;
      show_only({}, grade_, ul_);
    };
    const Action take_current = [=, this] {
      if (!this->empty()) narrow_to(this->current()->*field);
    };
    return Button{caption, take_current}.on_right_click([=] { narrow_to({}); }).tip(filter_tip);
  }

  Test test_;
  Text grade_, ul_;
};

/// Home class, number, seat and name.
Grid<Enrolment>::Columns enrolment_columns();

/// The retake classes of the school year.
class RetakeClassList : public RetakeList<Recrtab> {
 public:
  explicit RetakeClassList(Office& office, bool with_credits = true);

  /// Of the current class; blank when the list is empty.
  Text code() const { return empty() ? Text() : current()->r_no; }

  Button count_button();
  Button delete_button();
  Button add_button(std::string_view caption);

 private:
  Office& office_;
};

}  // namespace ostrel::credits
