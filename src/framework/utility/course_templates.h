#pragma once

#include "framework/utility/office.h"
#include "school/queries.h"

namespace ostrel {

/// The lists of courses that the office keeps for each class. `Rec` is Grasco, for the graduation standards,
/// or Crtable, for the subject ranking. A class has at most one row for a course.
template <Declared Rec>
class CourseTemplates {
 public:
  /// A student whose score record serves as the model for a class.
  struct Model {
    ClassCode code;
    Text student;
  };

  explicit CourseTemplates(Office& office) : office_(office), store_(office.store) {}

  /// In course-code order.
  Query<Rec> of(const ClassCode& code) const {
    return store_.where(&Rec::cl_no, code).order_by(Rec::by_course());
  }

  /// A course that the class has already is refreshed from the course codes.
  void add(const ClassCode& code, const std::vector<Corse>& courses) const;
  /// To each class the courses of its own department.
  void add_department_courses(const std::vector<Class>& classes) const;
  /// Gives each class the courses and credits of its model. Returns the codes that are no course's.
  std::vector<Text> copy_records(const std::vector<Model>& models, bool with_military_and_physical) const;

  void remove(const std::vector<Rec>& rows) const;
  void clear(const std::vector<Class>& classes) const;

 private:
  Office& office_;
  Store& store_;
};

/// In code order; those of one department when it is given.
std::vector<Corse> course_codes(Store& store, const Text& department = {});

/// The smallest student number of the class; blank when it has no members.
Text first_member_of(Store& store, const ClassCode& code);

/// "一般必修", with "????" for an unknown kind or type.
std::string kind_and_type_words(int kind, int type);

/// What a right click tells of a row.
std::string course_details(const Corse& course);
std::string course_details(const Grasco& standard);
std::string course_details(const Crtable& ranked);

}  // namespace ostrel
