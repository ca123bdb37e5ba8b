#pragma once

#include "framework/panels/clmark_pick.h"
#include "framework/utility/course_templates.h"

namespace ostrel {

/// The class list, the course codes and the chosen class's template, with the buttons that fill and empty
/// templates. `Rec` is Grasco or Crtable. No class is chosen until one is clicked or reached by key, and till
/// then the buttons for one class do nothing.
template <Declared Rec>
class CourseTemplateEditor : public QWidget {
 public:
  /// `extras` are the screen's own controls beneath the template list.
  CourseTemplateEditor(Office& office, std::string_view template_heading, const Items& extras);

  /// Narrows the template list to one course_type; 0 shows all.
  void show_type(int type);

  /// After a class has been chosen or a template changed, when `rows` has been read again.
  Action on_change;

 private:
  std::vector<Rec> read_template() const;
  Column transfer_buttons();
  Row model_controls();
  Row every_class_buttons();
  /// Makes `change` the action of a button for the chosen class.
  Action for_chosen_class(Action change);

  void choose_current_class();
  void take_current_class();
  void changed();
  void copy_one_record();
  void copy_every_record();
  void copy_records(const std::vector<typename CourseTemplates<Rec>::Model>& models);
  std::optional<Text> confirmed_model();
  std::optional<Text> registered_first_member(const ClassCode& code);
  bool confirm(std::string question) { return office_.clerk.ask(std::move(question), Icon::information); }

  Office& office_;
  CourseTemplates<Rec> templates_{office_};
  std::optional<Class> chosen_;
  int shown_type_ = 0;
  bool all_courses_ = true;
  bool by_number_ = false;
  Text number_;
  bool with_military_and_physical_ = false;

 public:
  ClmarkPick classes;
  Grid<Corse> courses;  ///< its object name is "courses"
  Grid<Rec> rows;       ///< "template"
};

}  // namespace ostrel
