/*
 * Keeps one list of courses per class, filled either from the course codes or from a model
 * student's score record. Both ways go through TemplateEdits, which loads a class's rows, finds or
 * adds one by course code and writes nothing until its save. The changes of one call share a
 * transaction, so a failure midway leaves no class half filled. The free functions below supply
 * the courses and put rows into words.
 */
#include "framework/utility/course_templates.h"

#include "platform/store/keyed.h"

namespace ostrel {
namespace {

// Numbers count from 1, so 2 picks words[1]; 0, a negative number or one past the list gives the
// question marks.
std::string_view word_for(int number, std::initializer_list<std::string_view> words) {
  return number >= 1 && number <= std::ssize(words) ? words.begin()[number - 1] : "????";
}

template <class Row>
std::string name_and_credits(const Row& row) {
  return fmt::format(
      "課程代碼：{}\n課程名稱：{}\n第一學年(上/下)：{}\n第二學年(上/下)：{}\n第三學年(上/下)：{}", row.cr_no,
      row.cr_name, padded(row, &Row::cr_wt1), padded(row, &Row::cr_wt2), padded(row, &Row::cr_wt3));
}

std::string with_kind(const auto& row) {
  return name_and_credits(row) + "\n課程種類：" + kind_and_type_words(row.cr_kind, row.cr_mlslt);
}

void describe(auto& row, const Corse& course) {
  row.cr_name = course.cr_name;
  row.cr_mlslt = course.cr_mlslt;
  row.cr_kind = course.cr_kind;
}

void copy_credits(auto& row, const auto& source) {
  for (const int grade : {1, 2, 3}) row.credit_text(grade) = source.credit_text(grade);
}

// A code wider than 2 belongs. A shorter one does so only if it is the aggregate code for physical
// or military and the caller wants those.
bool belongs_in_template(const Stusco& row, bool with_military_and_physical) {
  if (row.d_clano.trimmed().width() > 2) return true;
  return with_military_and_physical &&
         (row.d_clano == aggregate::physical || row.d_clano == aggregate::military);
}

/// One class's rows, being changed.
template <class Rec>
class TemplateEdits {
 public:
  TemplateEdits(const Query<Rec>& rows, ClassCode code, Term term)
      : rows_(rows.edit()), code_(std::move(code)), term_(term) {}

  // The caller fills in name, kind and credits; a new row gets just its keys here: year,
  // department, class and course.
  Rec& find_or_add(const Text& course) {
    if (Rec* found = by_course_.find(course)) return *found;
    Rec& row = rows_.add();
    row.yr = term_.gvaryear();
    row.dp_no = code_.department();
    row.cl_no = code_;
    row.cr_no = course;
    // Indexing the new row lets a course that comes twice in one run find it again, which keeps
    // the class at one row per course.
    by_course_.add(row);
    return row;
  }

  void save() { rows_.save(); }

 private:
  Edits<Rec> rows_;
  // Built from `rows_`, so it must stay declared after it: members are initialized in the order of
  // declaration.
  Keyed<Rec, Text> by_course_{rows_, &Rec::cr_no};
  ClassCode code_;
  Term term_;
};

}  // namespace

template <Declared Rec>
void CourseTemplates<Rec>::add(const ClassCode& code, const std::vector<Corse>& courses) const {
  Transaction transaction(store_);
  TemplateEdits<Rec> rows(of(code), code, office_.term);
  for (const Corse& course : courses) {
    Rec& row = rows.find_or_add(course.cr_no);
    describe(row, course);
    copy_credits(row, course);
  }
  rows.save();
  transaction.commit();
}

template <Declared Rec>
void CourseTemplates<Rec>::add_department_courses(const std::vector<Class>& classes) const {
  Transaction transaction(store_);
  // A blank department must be skipped, because course_codes takes a blank one to mean all courses
  // and the class would get the whole catalogue.
  for (const Class& each : classes)
    if (!each.cl_no.department().blank()) add(each.cl_no, course_codes(store_, each.cl_no.department()));
  transaction.commit();
}

template <Declared Rec>
std::vector<Text> CourseTemplates<Rec>::copy_records(const std::vector<Model>& models,
                                                     bool with_military_and_physical) const {
  Transaction transaction(store_);
  const std::vector<Corse> courses = course_codes(store_);
  const Keyed by_code(courses, &Corse::cr_no);
  std::vector<Text> unknown;
  for (const auto& [code, student] : models) {
    TemplateEdits<Rec> rows(of(code), code, office_.term);
    for (const Stusco& taken : score_record_of(store_, student).all()) {
      if (!belongs_in_template(taken, with_military_and_physical)) continue;
      Rec& row = rows.find_or_add(taken.d_clano);
      // Set here too, as find_or_add fills in the department only for rows it adds.
      row.dp_no = code.department();
      // The credits come from the student's record, while name and kind come from the course codes
      // below.
      copy_credits(row, taken);
      if (const Corse* course = by_code.find(taken.d_clano)) {
        describe(row, *course);
      } else {
        // The row is still saved, with its credits but without a refreshed name or kind. A code
        // that several models share is reported once for each.
        unknown.push_back(taken.d_clano);
      }
    }
    rows.save();
  }
  transaction.commit();
  return unknown;
}

template <Declared Rec>
void CourseTemplates<Rec>::remove(const std::vector<Rec>& rows) const {
  std::vector<RowId> ids;
  for (const Rec& row : rows) ids.push_back(row.id);
  store_.from<Rec>().with_ids(std::move(ids)).remove();
}

template <Declared Rec>
void CourseTemplates<Rec>::clear(const std::vector<Class>& classes) const {
  store_.where(&Rec::cl_no, one_of(classes, &Class::cl_no)).remove();
}

// The member bodies stand in this source file, so a further record type needs its own line here or
// its callers won't link.
template class CourseTemplates<Grasco>;
template class CourseTemplates<Crtable>;

std::vector<Corse> course_codes(Store& store, const Text& department) {
  const Query<Corse> all = store.from<Corse>().order_by(Corse::by_code());
  return (department.blank() ? all : all.where(&Corse::cr_no, starts_with(department))).all();
}

Text first_member_of(Store& store, const ClassCode& code) {
  // An empty class falls back to a default Scou, whose student number is blank.
  return members_of(store, code).order_by(Scou::by_number()).first().value_or(Scou()).sc_stno;
}

std::string kind_and_type_words(int kind, int type) {
  return fmt::format("{}{}", word_for(kind, {"一般", "專業", "活動", "實習"}),
                     word_for(type, {"必修", "選修", "必修零學分"}));
}

std::string course_details(const Corse& course) {
  return name_and_credits(course);
}

std::string course_details(const Grasco& standard) {
  return with_kind(standard);
}

// The ranking group follows the type directly: kind 1, type 1 and group 2 end in "一般必修英文".
std::string course_details(const Crtable& ranked) {
  return with_kind(ranked).append(word_for(ranked.cr_kind1, {"國文", "英文", "數學", "專業", "實習"}));
}

}  // namespace ostrel
