/*
 * Teaches one cohort for one semester and draws from it both the term's table rows and the totals
 * in the students' records. The pupils of each class sit in a room, and each assessed course adds
 * to running means kept in the pupil. Classes are entered and ranked from those means only after
 * the common courses and the electives have both been taught. The rows are saved only when the
 * year is on file, but the records are filled for older years as well. All steps share the
 * cohort's dice, so changing their order changes the scores.
 */
#include "sample_school/semesters.h"

#include "sample_school/class_papers.h"
#include "sample_school/mean.h"
#include "school/pass_mark.h"
#include "school/ranking.h"

namespace ostrel::sample {
namespace {

constexpr int total = 5;  ///< the exam that is the semester total
// The bound is inclusive: a total of 40 below the pass mark gets a make-up row, 39 does not.
constexpr int least_for_make_up = 40;

/// A student in this semester.
struct Pupil {
  Student* student;
  ClassCode home;
  bool attends;  ///< false before a transfer student comes: only the scores are on record
  // True in the semester of leaving, when no exams are sat and no averages are recorded.
  bool quits;
  // Means weighted by credits, with exam 1 at index 0 and the semester total at index 4.
  std::array<Mean, total> by_exam;
  Mean practice;
  // This value stands for a pupil who quits, since their conduct is not scored; for others the
  // conduct course overwrites it.
  int conduct = 80;
};

using Pupils = std::vector<Pupil*>;

// The rooms are filled once, on construction. Their pupil vectors must not grow or shrink
// afterwards, because the picked lists and the elective groups hold pointers into them.
class Teaching {
 public:
  Teaching(const School& school, Cohort& cohort, int semester)
      : school_(school),
        dice_(cohort.dice),
        semester_(semester),
        term_(cohort.term(semester)),
        grade_(grade_in(semester)),
        transferred_(term_ != sample_term || school.options.transferred) {
    for (HomeClass& home : cohort.classes) rooms_.push_back({&home, pupils_of(home)});
  }

  void run() {
    for (Room& room : rooms_) teach_class(room);
    if (grade_ > 1) teach_electives();
    for (Room& room : rooms_) {
      enter_class(room);
      rank_class(room);
    }
    if (school_.has_on_file(term_.year)) rows_.save(school_.store);
  }

 private:
  struct Room {
    const HomeClass* home;
    std::vector<Pupil> pupils;

    Pupils those(auto wanted) {
      Pupils picked;
      for (Pupil& pupil : pupils) {
        if (wanted(pupil)) picked.push_back(&pupil);
      }
      return picked;
    }
  };

  static bool completes(const Pupil& pupil) { return pupil.attends && !pupil.quits; }
  bool is_current() const { return term_ == sample_term; }

  // With joins 2 and leaves 4 a student is listed in semesters 0 to 4, not attending in 0 and 1
  // and quitting in 4; from 5 on there is no entry.
  std::vector<Pupil> pupils_of(HomeClass& home) const {
    std::vector<Pupil> pupils;
    for (Student& student : home.students) {
      if (semester_ <= student.leaves)
        pupils.push_back(
            {&student, home.code(term_, grade_), semester_ >= student.joins, semester_ == student.leaves});
    }
    return pupils;
  }

  void teach_class(Room& room) {
    const Department& department = *room.home->department;
    const Pupils all = room.those([](const Pupil&) { return true; });
    // Rises only for courses taught this semester, so the places have no gaps.
    int place = 0;
    for (const Corse& course : department.courses) {
      if (is_taught(course, grade_, term_.semester))
        teach_course(class_course(department, room.home->code(term_, grade_), course, ++place), course, all);
    }
  }

  /// Classes 1 and 2 of a department are dealt into groups A and B, 3 and 4 into C and D, and so on.
  void teach_electives() {
    std::map<std::pair<const Department*, int>, Pupils> groups;
    for (Room& room : rooms_) {
      for (Pupil& pupil : room.pupils) {
        // An odd seat gives choice 1. In class 3 that makes (3 - 1) / 2 * 2 + 1 = 3, group D;
        // class 4 gives the same, since 3 / 2 is rounded down to 1.
        const int choice = pupil.student->registry.st_clno.number().to_int() % 2;
        groups[{room.home->department, (room.home->number - 1) / 2 * 2 + choice}].push_back(&pupil);
      }
    }
    for (const auto& [key, pupils] : groups) {
      const auto [department, group] = key;
      auto offered = department->electives | std::views::filter([&](const Corse& course) {
                       return is_taught(course, grade_, term_.semester);
                     });
      // Even groups take the first elective of the semester and odd groups the second, so the
      // department must offer two.
      const Corse& course = *std::next(offered.begin(), group % 2);
      const auto code = ClassCode::of(term_, department->row.dp_no, grade_, static_cast<char>('A' + group));
      rows_.add(class_row(*department, code, 0));
      teach_course(class_course(*department, code, course, 1), course, pupils);
    }
  }

  void teach_course(Scotab offered, const Corse& course, const Pupils& pupils) {
    const bool assessed = course.cr_mlslt != course_type::no_credit;
    if (assessed) {
      offered.ta_mark = "A";
      offered.ta_signal = "12345";
    }
    rows_.add(offered);
    if (is_current() && !is_aggregate(course.cr_no))
      rows_.add(Timetable{.ta_no = offered.ta_no,
                          .ta_clno = course.cr_no,
                          .ta_sr_no = offered.ta_sr_no,
                          .ta_sr_no1 = offered.ta_sr_no1});

    // An elective group mixes pupils of two classes whose own seats can coincide, so its seats are
    // numbered afresh from 1. Other courses keep the seat from the registry.
    int seat = 0;
    for (Pupil* pupil : pupils) {
      const Student& student = *pupil->student;
      Sltcor taken{
          .cl_no = offered.ta_no,
          .cr_no = course.cr_no,
          .sc_stno = student.number(),
          .ocl_no = pupil->home,
          .sc_clno = offered.ta_no.is_elective_group() ? seat_number(++seat) : student.registry.st_clno};
      // This mark remains in a course that is not assessed and for a pupil who quits, because
      // neither reaches the exams.
      for (int exam = 1; exam <= total; ++exam) taken.score(exam) = no_score;
      if (assessed && !pupil->quits) {
        sit_exams(taken, student, course);
        // Has to come before the row is moved away below. Pupils who do not attend yet are counted
        // too, which puts their scores on record without a selection row.
        count(*pupil, taken, offered);
      }
      // The rows of this term's leavers have not been purged yet.
      if (pupil->attends && (!pupil->quits || is_current())) rows_.add(std::move(taken));
    }
  }

  void sit_exams(Sltcor& taken, const Student& student, const Corse& course) {
    int level = dice_.around(student.ability, 7);
    // Pulls the level halfway to 90, so 70 becomes 80.
    if (is_aggregate(course.cr_no) || course.is_practice()) level = (level + 90) / 2;
    if (course.cr_name == "數學") level -= 7;
    for (int exam = 1; exam < total; ++exam) taken.score(exam) = std::clamp(dice_.around(level, 7), 0, 100);
    // The exams weigh 15, 15, 40 and 30 in the hundred: 60, 80, 70 and 80 give (140 * 15 + 70 * 40
    // + 80 * 30) / 100 = 73.
    taken.sco5 = (((taken.sco1 + taken.sco2) * 15 + taken.sco3 * 40 + taken.sco4 * 30) / 100).rounded();
  }

  void count(Pupil& pupil, const Sltcor& taken, const Scotab& offered) {
    const int credits = offered.credits();
    for (int exam = 1; exam <= total; ++exam) pupil.by_exam[exam - 1].add(taken.score(exam), credits);
    if (offered.kind() == course_kind::practice) pupil.practice.add(taken.sco5, credits);
    if (taken.cr_no == aggregate::conduct) pupil.conduct = taken.sco5.to_int();
    // The means and the conduct above are needed for ranks and conduct rows even before the
    // transfer; the record and the make-up rows below wait for it.
    if (!transferred_) return;

    Student& student = *pupil.student;
    Stusco& row = student.record_row(taken.cr_no);
    row.d_mslt = std::to_string(offered.type());
    row.score(grade_, term_.semester) = Score::rounded(taken.sco5);
    if (credits > 0) row.credit_text(grade_).set_half(term_.semester, offered.ta_wt);

    if (is_current() && taken.sco5 >= least_for_make_up && taken.sco5 < jug_pass(student.identity, grade_))
      rows_.add(Beditsco{.cr_no = taken.cr_no,
                         .cr_name = offered.ta_clna,
                         .cl_no = pupil.home,
                         .sc_stno = student.number(),
                         .sc_clno = student.registry.st_clno,
                         .p_name = student.person.p_name,
                         .osco = taken.sco5.to_int()});
  }

  void enter_class(Room& room) {
    const Department& department = *room.home->department;
    const ClassCode code = room.home->code(term_, grade_);
    Class home = class_row(department, code, static_cast<int>(room.those(completes).size()));
    // Serials run on through the grades of the term, as the class screen numbers them, in two digits.
    home.t_page = (grade_ - 1) * 33 + room.home->serial;
    // Grade 3 with serial 4 has page 2 * 33 + 4 = 70 here. A serial above 33 would run into the
    // numbers of the next grade.
    rows_.add(home);
    if (term_ >= sample_term.previous()) add_standards(rows_, department, code);
    if (is_current()) add_exam_day(rows_, code);

    for (const Pupil& pupil : room.pupils) {
      if (!pupil.attends) continue;
      const Text& seat = pupil.student->registry.st_clno;
      // In semester 2 the seats 3 to 7 get the numbers 1 to 5, so the duties move on by one seat
      // each semester.
      const int cadre = seat.number().to_int() - semester_;
      rows_.add(Scou{.sc_no = code,
                     .sc_stno = pupil.student->number(),
                     .sc_clno = seat,
                     .sc_quit = pupil.quits ? "Y" : "",
                     .sc_taskw = cadre >= 1 && cadre <= 5 ? std::to_string(cadre) : ""});
      add_conduct(rows_, dice_, term_, home, *pupil.student, pupil.conduct);
    }
  }

  void rank_class(Room& room) {
    // Those who quit or do not attend yet are neither ranked nor part of the class size. The rank
    // lists below share the order of this one, which lets one index serve them all.
    const Pupils ranked = room.those(completes);
    const auto ranks_at = [&](int exam) {
      // Rounding comes before the comparison, so two means that agree to one decimal count as
      // equal.
      return comp_rank(ranked,
                       [&](const Pupil* pupil) { return pupil->by_exam[exam - 1].value().rounded(1); });
    };
    const std::vector<int> first = ranks_at(1), second = ranks_at(2), overall = ranks_at(total);
    for (std::size_t each = 0; each < ranked.size(); ++each) {
      Studata& registry = ranked[each]->student->registry;
      if (is_current())
        rows_.add(Proaw{.cl_no = ranked[each]->home,
                        .sc_stno = registry.st_no,
                        .sc_clno = registry.st_clno,
                        .ord1 = first[each],
                        .ord2 = second[each]});
      if (!transferred_) continue;
      registry.rank(grade_, term_.semester) = Number(overall[each]).text(2);
      registry.class_size(grade_, term_.semester) = Number(ranked.size()).text(2);
    }
    // A loop of its own, as it also takes in pupils who do not attend yet: they have averages on
    // record but no rank.
    for (const Pupil& pupil : room.pupils) {
      if (transferred_ && !pupil.quits) record_averages(pupil);
    }
  }

  // Relies on count having seen all the courses of the semester. The conduct score serves for the
  // group aggregate as well, and close_year later judges promotion by the academic row filled
  // here.
  void record_averages(const Pupil& pupil) const {
    Student& student = *pupil.student;
    const Mean& academic = pupil.by_exam[total - 1];
    const auto record = [&](const char* code, Number score) {
      student.record_row(code).score(grade_, term_.semester) = Score::rounded(score);
    };
    record(aggregate::academic, academic.value());
    record(aggregate::practice, pupil.practice.value());
    record(aggregate::group, pupil.conduct);
    student.record_row(aggregate::academic)
        .credit_text(grade_)
        .set_half(term_.semester, Number(academic.credits).text(2));
    student.registry.year_of_grade(grade_) = term_.gvaryear();
  }

  const School& school_;
  Dice& dice_;
  int semester_;
  Term term_;
  int grade_;
  // False only in the current term, when the options hold the totals back. Scores, averages and
  // ranks then stay out of the records, while the Proaw rows are still made.
  bool transferred_;
  std::vector<Room> rooms_;
  TermRows rows_;
};

}  // namespace

void teach(const School& school, Cohort& cohort, int semester) {
  Teaching(school, cohort, semester).run();
}

}  // namespace ostrel::sample
