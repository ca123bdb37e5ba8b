#pragma once

#include "framework/corvel/corvel.h"
#include "framework/utility/class_marks.h"

namespace ostrel {

struct ClmarkOptions {
  enum class Columns {
    plain,         ///< 記, 班級代碼, 班級名稱
    teacher,       ///< and 導師
    head_counts,   ///< and (上), (下)
    serial_number  ///< and 頁碼
  };

  std::string heading;
  Columns columns = Columns::plain;
  Text Class::*mark = &Class::cl_mark1;
  std::optional<Semester> semester;        ///< of the current school year, in place of the current one
  std::function<bool(const Class&)> only;  ///< which classes of the term it lists
  bool buttons = true;                     ///< false: keys only, and no 記號 box
  bool all_button = true;
  std::string all_tip = "篩選出全校所有班級";
  bool s_button = false;
  bool mark_box = false;  ///< 班級記號
  bool grades_mark_this_term = false;
  bool clearing_shows_all = false;
  bool clearing_shown_only = false;  ///< 消記 clears the classes that the list shows, not the whole term
  /// Buttons that stand in the row but are never enabled: "12A" for the 1, 2 and A buttons.
  std::string disabled_buttons;
  bool marked_only = true;  ///< at opening
  /// Narrows the list when the screen opens, until the 記號 box or a button changes the view.
  std::function<bool(const Class&)> at_opening;
  bool shows_code = true;
  bool shows_teacher = true;
};

/// The class-mark list: the classes of the term, marked by key or by button for a screen's work.
class ClmarkPick : public QWidget {
 public:
  explicit ClmarkPick(Office& office, ClmarkOptions options = {});

  /// The classes that the list shows, from its top row down.
  const std::vector<Class>& shown() const { return list.rows(); }
  /// Those of the term that carry the mark in the 班級記號 box; none while it is empty.
  std::vector<Class> picked() const { return marks().marked(box_mark); }
  /// For a run: those picked, or NothingFound naming the mark that matched no class.
  std::vector<Class> found_picked() const;
  /// For a run: those shown, or NothingFound saying that no class is marked.
  std::vector<Class> found_shown() const;
  /// Of the current class; blank when the list is empty.
  ClassCode code() const { return list.empty() ? ClassCode() : list.current()->cl_no; }
  Term term() const;
  ClassMarks marks() const { return {office_.store, term(), options_.mark, options_.only}; }

  /// Both go to the first row.
  void show_marked();
  void show_all();
  /// What the A button does.
  void mark_all();

 private:
  std::vector<Class> read() const;
  Items controls();
  Button grade_button(int grade, std::string_view tip);
  Button disabled_if_asked(Button button, std::string_view caption) const;
  void clear_marks();

  Office& office_;
  const ClmarkOptions options_;
  bool ticked_ = options_.marked_only;
  bool marked_only_ = ticked_;  ///< the buttons change the view and leave the box as it is
  bool opening_ = true;

 public:
  Grid<Class> list;
  Text box_mark;
  /// For a screen that gives them a tooltip of its own; empty where the options leave them out.
  std::optional<Button> clear_button, all_button;
};

}  // namespace ostrel
