/*
 * Puts students into retake classes and reads the enrolments back with the names that lists need.
 * Rows are written in two ways: place copies course, grade and semester from failed-credit rows,
 * while enrol gives all roster members the one cell of its target. Both load the rows of the
 * classes concerned, keep a keyed index in step with what they add, and save within one
 * transaction. The reading functions by class and by student share one helper that looks up people
 * and classes in bulk.
 */
#include "credits/retake_enrolment.h"

#include "credits/retake_classes.h"
#include "framework/utility/lookups.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

std::vector<Enrolment> shown(const Query<Recrslt>& query) {
  Store& store = query.store();
  const std::vector<Recrslt> rows = query.order_by(Recrslt::by_seat()).all();
  // One query for all people and one for all classes, rather than two for each enrolment.
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(rows, &Recrslt::sc_stno)).all();
  const std::vector<Recrtab> classes = store.where(&Recrtab::r_no, one_of(rows, &Recrslt::r_no)).all();
  const Keyed person_of(people, &Perdata::p_no);
  const Keyed class_of(classes, &Recrtab::r_no);
  const Lookups names(store);

  std::vector<Enrolment> enrolments;
  for (const Recrslt& row : rows) {
    Enrolment& enrolment = enrolments.emplace_back(Enrolment{row, names.Fdcl_name(row.sc_no)});
    // Copied into the enrolment, since the vector it comes from ends with this function. Without a
    // match the optional stays empty.
    if (const Recrtab* opened = class_of.find(row.r_no)) enrolment.retake_class = *opened;
    if (const Perdata* person = person_of.find(row.sc_stno)) {
      enrolment.p_name = person->p_name;
      enrolment.sex = person->p_sex;
    }
  }
  return enrolments;
}

// Code 123 with the name X gives "123(X)"; without a name it gives "123?123", which shows that the
// row was not found.
std::string with_name(const std::string& code, const std::optional<Text>& name) {
  return name ? fmt::format("{}({})", code, name->trimmed()) : fmt::format("{0}?{0}", code);
}

int place(Store& store, std::span<const Recrtab> classes, std::span<const Ntgsco> failed, bool by_subject) {
  // Worked out once and kept parallel to the failed rows, because the inner loop below runs again
  // for each class.
  std::vector<RetakeSubject> subjects;
  for (const Ntgsco& row : failed) subjects.push_back(subject_of(row));

  Transaction transaction(store);
  auto rows = store.where(&Recrslt::r_no, one_of(classes, &Recrtab::r_no)).edit();
  // All five fields make the key, so one student may be in a class several times, for different
  // courses or semesters.
  Keyed placed(rows, &Recrslt::r_no, &Recrslt::sc_stno, &Recrslt::cr_no, &Recrslt::grade, &Recrslt::ul);
  int added = 0;
  for (const Recrtab& opened : classes) {
    const RetakeSubject served = subject_of(opened);
    for (std::size_t each = 0; each < failed.size(); ++each) {
      const Ntgsco& row = failed[each];
      if (by_subject && subjects[each] != served) continue;
      if (placed.contains(opened.r_no, row.st_no, row.cr_no, row.grade, row.ul)) continue;
      // The new row enters the index at once, so a repeat of it later in the input is passed over
      // too.
      placed.add(
          rows.add({{}, opened.r_no, row.cl_no, row.st_no, row.sc_clno, row.cr_no, row.grade, row.ul}));
      ++added;
    }
  }
  rows.save();
  transaction.commit();
  return added;
}

int enrol(Store& store, const EnrolmentTarget& target, std::span<const RosterMember> members, bool rewrite) {
  Transaction transaction(store);
  auto rows = store.where(&Recrslt::r_no, target.r_no).edit();
  // Here the student alone is the key, as only one class is loaded: unlike place, this adds no
  // second row for a student already in the class.
  Keyed enrolled(rows, &Recrslt::sc_stno);
  int written = 0;
  for (const Scou& member : members) {
    Recrslt* row = enrolled.find(member.sc_stno);
    // Without rewrite, those already enrolled stay untouched and are not counted.
    if (row && !rewrite) continue;
    if (!row) {
      row = &rows.add({.r_no = target.r_no, .sc_stno = member.sc_stno});
      // Indexed at once, so a member who occurs twice in the roster does not get a second row.
      enrolled.add(*row);
    }
    // Runs for new and rewritten rows alike; a rewrite therefore also brings the home class and
    // seat up to the roster.
    row->sc_no = member.sc_no;
    row->sc_clno = member.sc_clno;
    row->cr_no = target.cr_no;
    row->grade = target.grade;
    row->ul = target.ul;
    ++written;
  }
  rows.save();
  transaction.commit();
  return written;
}

}  // namespace

Query<Recrslt> enrolments_of_year(Store& store, Term term) {
  return store.where(&Recrslt::r_no, starts_with(term.gvaryear())).order_by(Recrslt::by_number());
}

std::vector<Enrolment> enrolments_in(Store& store, const Text& retake_class) {
  // A blank code returns early, as the query would otherwise look for rows whose code is blank.
  if (retake_class.blank()) return {};
  return shown(store.where(&Recrslt::r_no, retake_class));
}

std::vector<Enrolment> enrolments_of_student(Store& store, const Text& student) {
  if (student.blank()) return {};
  return shown(store.where(&Recrslt::sc_stno, student));
}

int enrolled_credits(std::span<const Enrolment> enrolments) {
  int credits = 0;
  // An enrolment whose class is gone adds nothing to the sum.
  for (const Enrolment& each : enrolments) credits += each.retake_class ? each.retake_class->d_wt : 0;
  return credits;
}

std::string enrolment_details(Store& store, const Enrolment& enrolment) {
  const auto& opened = enrolment.retake_class;
  const auto course = store.where(&Corse::cr_no, enrolment.cr_no).first();
  return fmt::format(
      "原班級：{}\n學號：{}\n座號：{}\n姓名：{}\n選課代碼名稱：{}\n送入學籍成績代碼名稱：{}\n第{}年段第{}"
      "學期",
      enrolment.home_class, padded(enrolment, &Recrslt::sc_stno), padded(enrolment, &Recrslt::sc_clno),
      enrolment.p_name,
      with_name(padded(enrolment, &Recrslt::r_no), opened ? std::optional(opened->cr_name) : std::nullopt),
      with_name(padded(enrolment, &Recrslt::cr_no), course ? std::optional(course->cr_name) : std::nullopt),
      enrolment.grade, enrolment.ul);
}

int place_in_class(Store& store, const Recrtab& retake_class, std::span<const Ntgsco> failed) {
  // The single class is passed as a span of length one. Its subject is not compared, so failed
  // rows of any subject go in.
  return place(store, {&retake_class, 1}, failed, false);
}

int place_by_subject(Store& store, std::span<const Recrtab> classes, std::span<const Ntgsco> failed) {
  return place(store, classes, failed, true);
}

int enrol_members(Store& store, const EnrolmentTarget& target, std::span<const RosterMember> members) {
  return enrol(store, target, members, false);
}

void enrol_specially(Store& store, const EnrolmentTarget& target, std::span<const RosterMember> members) {
  // The checks come before anything is written, and the first blank part decides the message.
  if (target.r_no.blank()) throw Failure("課程名稱不可以是空白");
  if (target.cr_no.blank()) throw Failure("轉入學籍課程名不可以是空白");
  if (target.grade.blank()) throw Failure("年級不可以是空白");
  if (target.ul.blank()) throw Failure("學期不可以是空白");
  enrol(store, target, members, true);
}

}  // namespace ostrel::credits
