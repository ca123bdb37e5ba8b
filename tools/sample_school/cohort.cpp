/*
 * Invents the students who enter in one year and what befalls them. admit() divides them into
 * classes and fill_class() enrols each class, then lets some members transfer in, leave or have a
 * name corrected; each of these adds a change to the cohort and marks the student's registry row.
 * All draws come from the cohort's own dice, so their order is part of the result.
 * register_cohort() writes everything at the end, once the score records have been filled in
 * through record_row().
 */
#include "sample_school/cohort.h"

#include "sample_school/code_tables.h"
#include "sample_school/people.h"

namespace ostrel::sample {
namespace {

constexpr const char* leaving_codes[] = {"311", "313", "321", "341", "342", "343"};
// Repeated values are weights: method 3 is picked three times in eight, method 1 once.
constexpr int entry_methods[] = {1, 2, 2, 3, 3, 3, 4, 5};

void give_identity(Dice& dice, Student& student) {
  student.registry.st_entno1 = "一般生";
  if (!dice.one_in(8)) return;
  const Ent2& identity = dice.pick(identities());
  student.registry.st_entno2 = identity.et_num;
  // An identity without et_sco1 is kept in st_entno2 alone. The pointer set below leads into the
  // static list, so it stays valid.
  if (identity.et_sco1 == 0) return;
  student.identity = &identity;
  student.registry.st_entno1 = identity.et_name;
  student.registry.st_entno3 = identity.et_num;
}

Student& enrol(Cohort& cohort, HomeClass& home, int department_number) {
  Dice& dice = cohort.dice;
  // Read before the student is added, so seats count from 1.
  const int seat = static_cast<int>(home.students.size()) + 1;
  const Date approved = Date::roc(cohort.entry_year, 9, 20);
  Student& student = home.students.emplace_back();
  student.person = invent_person(dice, cohort.entry_year - 16);
  student.ability = dice.around(74, 10);
  // Year digit, department and then class and seat: entry year 113, department 2, class 2 and seat
  // 5 give 320105. Numbers stay unique and six digits long only with fewer than 100 seats a class
  // and fewer than ten departments.
  student.registry = {.st_no = fmt::format("{}{}{:04}", cohort.entry_year % 10, department_number,
                                           (home.number - 1) * 100 + seat),
                      .st_year = year_digits(cohort.entry_year),
                      .st_dept = home.department->row.dp_no,
                      .st_grade = std::to_string(grade_in(cohort.semesters() - 1)),
                      .st_class = std::to_string(home.number),
                      .st_clno = seat_number(seat),
                      .st_code = "001",
                      .st_indate = approved,
                      .st_indoc = approval(approved),
                      .st_kbyear = year_digits(cohort.entry_year),
                      .st_kbsch = dice.pick(junior_highs()).name,
                      .st_kclass = std::to_string(dice.between(901, 912)),
                      .st_kcode = dice.pick(entry_methods),
                      .st_ksco = dice.around(student.ability * 3, 12)};
  student.person.p_no = student.number();
  // Some came a year after junior high, and some of the newest are not yet approved.
  if (seat % 7 == 0) student.registry.st_kbyear = year_digits(cohort.entry_year - 1);
  if (seat % 10 == 0 && cohort.semesters() <= 2) student.registry.st_indoc = Text();
  give_identity(dice, student);
  return student;
}

/// A change that leaves every field as it is, and becomes the student's latest.
Stue& record_change(Cohort& cohort, Student& student, int semester, const Text& code) {
  const Term term = cohort.term(semester);
  const Perdata& person = student.person;
  Studata& registry = student.registry;
  Stue& change = cohort.changes.emplace_back(
      Stue{.c_eno = code, .c_edate = day_in(term, cohort.dice), .c_eyear = term.gvaryear() + term.gvarul()});
  // Each pair holds the state before and after the change, equal at first. Callers then overwrite
  // the side that differs.
  change.c_no = change.c_non = student.number();
  change.c_name = change.c_namen = person.p_name;
  change.c_dept = change.c_deptn = registry.st_dept;
  change.c_grade = change.c_graden = std::to_string(grade_in(semester));
  change.c_class = change.c_classn = registry.st_class;
  change.c_clno = change.c_clnon = registry.st_clno;
  change.c_sex = change.c_sexn = person.p_sex;
  change.c_bdate = change.c_bdaten = person.p_birth;
  change.c_ido = change.c_idn = person.p_id;
  // The registry keeps just the latest document and code, so a second change for the same student
  // replaces the first one's.
  change.c_edoc = registry.st_neadoc = approval(change.c_edate);
  registry.st_neano = code;
  return change;
}

void leave(Cohort& cohort, Student& student, int semester) {
  student.leaves = semester;
  // enrol() set the grade of the cohort's latest semester; someone who has left stays in the grade
  // of leaving.
  student.registry.st_grade = std::to_string(grade_in(semester));
  record_change(cohort, student, semester, cohort.dice.pick(leaving_codes));
}

/// At the start of grade 2, bringing the scores of grade 1.
void transfer_in(Cohort& cohort, const Department& department, Student& student) {
  student.joins = 2;
  const Schno& from = cohort.dice.pick(other_schools());
  Stue& change = record_change(cohort, student, student.joins, "121");
  // A newcomer had no number here before the change.
  change.c_no = "";
  // The date drawn by record_change() gives way to one before the term starts, so the approval on
  // both rows has to be made again from it.
  change.c_edate = Date::roc(cohort.entry_year + 1, 8, 25);
  change.c_edoc = student.registry.st_neadoc = approval(change.c_edate);
  change.c_oschno = from.code;
  change.c_osch = student.registry.st_kbsch = from.name;
  change.c_odeptno = department.row.dp_no;
  change.c_odept = department.row.dp_name;
  change.c_ograde = "1";
  change.c_ono = student.number().left(1) + "9" + student.number().from(3);
  change.c_oul = 2;
  change.c_odoc = student.registry.st_indoc;
}

void correct_name(Cohort& cohort, Student& student) {
  // Alters the name before the change only; the name after it and the student's own rows are
  // already right.
  record_change(cohort, student, 0, "402").c_name = student.person.p_name.left(4) + "安";
}

/// What befalls a class goes by its serial number, so that even a small school has some of everything.
void fill_class(Cohort& cohort, HomeClass& home, int department_number, int size) {
  for (int each = 0; each < size; ++each) enrol(cohort, home, department_number);
  if (home.serial % 4 == 3) correct_name(cohort, home.students.front());
  // With two semesters or fewer the cohort hasn't reached grade 2, so nobody can have transferred
  // in yet.
  if (home.serial % 4 == 0 && cohort.semesters() > 2)
    transfer_in(cohort, *home.department, home.students.back());
  // The one who leaves is enrolled beyond `size`, so the class still has `size` members
  // afterwards. Every fourth class loses one in the latest semester, another fourth in a semester
  // drawn at random.
  if (home.serial % 4 == 1 || home.serial % 4 == 2) {
    const int latest = cohort.semesters() - 1;
    const int semester = home.serial % 4 == 1 ? latest : cohort.dice.between(0, latest);
    leave(cohort, enrol(cohort, home, department_number), semester);
  }
}

}  // namespace

// Finds the student's row for the course or starts one with its keys filled in. Later calls return
// the same row, so scores of several semesters gather in it.
Stusco& Student::record_row(const Text& course) {
  const auto [place, is_new] = record.try_emplace(course.str());
  if (is_new) place->second = {.d_no = number(), .d_clano = course};
  return place->second;
}

Cohort admit(const School& school, int entry_year, int size) {
  // Seeded with the entry year, so a cohort comes out the same each time, whatever other cohorts
  // are made.
  Cohort cohort{entry_year, Dice(entry_year)};
  // Rounds up to whole classes. At least four are made so that each case in fill_class() occurs.
  const int classes = std::max(4, (size + largest_class - 1) / largest_class);
  const int departments = static_cast<int>(school.departments.size());
  // Splits a whole into parts that differ by one at most, the larger ones first: 10 among 4 gives
  // 3, 3, 2 and 2.
  const auto share = [](int whole, int sharers, int place) {
    return (whole + sharers - 1 - place) / sharers;
  };
  for (int department = 0; department < departments; ++department) {
    for (int number = 1; number <= share(classes, departments, department); ++number) {
      const int place = static_cast<int>(cohort.classes.size());
      // Points into `school`, which therefore has to outlive the cohort.
      HomeClass& home =
          cohort.classes.emplace_back(HomeClass{&school.departments[department], number, place + 1});
      fill_class(cohort, home, department + 1, share(size, classes, place));
    }
  }
  return cohort;
}

void register_cohort(Store& store, Cohort& cohort) {
  for (HomeClass& home : cohort.classes) {
    std::vector<Stusco> records;
    for (Student& student : home.students) {
      store.insert(student.person);
      store.insert(student.registry);
      // Moves the rows out, so the cohort's score records are spent afterwards and this can be
      // done only once.
      for (Stusco& row : student.record | std::views::values) records.push_back(std::move(row));
    }
    store.insert_all(records);
  }
  store.insert_all(cohort.changes);
}

Date day_in(Term term, Dice& dice) {
  // Two statements fix the order of the draws, which function arguments would leave open. The
  // first semester gives October to December, the second March to May of the next year, and day 28
  // exists in every month.
  const int month = dice.between(0, 2);
  const int day = dice.between(1, 28);
  return term.semester == Semester::first ? Date::roc(term.year, 10 + month, day)
                                          : Date::roc(term.year + 1, 3 + month, day);
}

ApprovalDocument approval(Date day) {
  return fmt::format("{}教中字第{}號", day.text(), day.text(""));
}

}  // namespace ostrel::sample
