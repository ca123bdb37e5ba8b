/*
 * Builds the rows of a class for one term: the class itself, its courses with their teachers, its
 * standards and exam day, and the conduct of each student. class_row() and class_course() return a
 * row and leave storing it to the caller, while the add_ functions put theirs into TermRows.
 * Teachers follow from the class and the course by arithmetic; only conduct, decisions and
 * absences use the dice, so the order of the draws there decides the result.
 */
#include "sample_school/class_papers.h"

namespace ostrel::sample {
namespace {

constexpr const char* grade_numerals[] = {"一", "二", "三"};
constexpr const char* class_characters[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"};
constexpr const char* group_characters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ"};
constexpr const char* remarks[] = {"勤勉好學，待人有禮。", "熱心服務，做事負責。", "個性沉穩，宜多發言。",
                                   "活潑開朗，課業尚須用心。", "實作認真，進步良多。"};

// Wraps around, so a turn may exceed the number of teachers. It must not be negative, and the
// department needs at least one teacher.
const Sir& teacher(const Department& department, int turn) {
  return department.teachers[turn % department.teachers.size()];
}

// The special courses are tested before is_practice(), so they keep their own form whether they
// count as practice or not.
int score_sheet_form(const Corse& course) {
  if (course.cr_no == aggregate::military) return 4;
  if (course.cr_name.starts_with("健康與護理")) return 3;
  if (course.cr_no == aggregate::physical) return 5;
  return course.is_practice() ? 2 : 1;
}

// Needs a cr_kind of 1 to 4 and a cr_mlslt of 1 to 3, as both index the arrays after subtracting
// 1. The form becomes a letter, 1 to A and 5 to E: kind 2, type 1 and form 1 give "專必A".
Text label(const Corse& course) {
  constexpr const char* kinds[] = {"  ", "專", "共", "實"};
  constexpr const char* types[] = {"必", "選", "必零"};
  return fmt::format("{}{}{:c}", kinds[course.cr_kind - 1], types[course.cr_mlslt - 1],
                     'A' - 1 + score_sheet_form(course));
}

/// 0 for a course that the subject ranking leaves out.
int ranking_category(const Corse& course) {
  // The three names come first, so these courses are ranked even if cr_wt1 is blank; that blank
  // leaves out the others.
  if (course.cr_name == "國文") return 1;
  if (course.cr_name == "英文") return 2;
  if (course.cr_name == "數學") return 3;
  if (course.cr_wt1.blank()) return 0;
  if (course.cr_kind == course_kind::specialised && course.cr_mlslt == course_type::required) return 4;
  return course.is_practice() ? 5 : 0;
}

// Serves both Grasco and Crtable. Designated initialisers must follow the order of declaration, so
// a change to the order of these fields in either struct can stop this from compiling.
template <class Row>
Row planned(const ClassCode& code, const Corse& course) {
  Row row{.yr = code.year(),
          .dp_no = code.department(),
          .cr_no = course.cr_no,
          .cr_name = course.cr_name,
          .cr_mlslt = course.cr_mlslt,
          .cr_kind = course.cr_kind};
  row.cl_no = code;
  // Takes the credits of all three grades, not just of the grade the class is in.
  for (int grade = 1; grade <= 3; ++grade) row.credit_text(grade) = course.credit_text(grade);
  return row;
}

// Also writes the award or penalty into `conduct`, so that the two papers agree. The caller must
// therefore store the conduct row after this call, not before.
void add_decision(TermRows& rows, Dice& dice, Term term, const Class& home, const Student& student,
                  Dscou& conduct) {
  const Date day = day_in(term, dice);
  Awrec& decision =
      rows.add(Awrec{.a_no = fmt::format("{}{}{:03}", term.gvaryear(), term.gvarul(), dice.between(1, 999)),
                     .a_stno = student.number(),
                     .a_date = day,
                     .a_ddate = day,
                     .a_clno = home.cl_no,
                     .a_clnano = home.cl_no.mid(3, 5),
                     .a_clna = home.cl_name,
                     .a_name = student.person.p_name});
  if (student.ability >= 70) {
    decision.a_beca = "擔任幹部認真負責";
    decision.a_itema3 = "2";
    conduct.ds_aw3 = " 2";
    rows.add(Award{.aw_stno = student.number()});
  } else {
    decision.a_beca = "屢次遲到";
    decision.a_itemb3 = "1";
    conduct.ds_pu3 = " 1";
    // day_in() goes no further than the 28th, and its months all have 30 days, so the cancellation
    // falls after the decision and on a real date.
    if (dice.one_in(3)) decision.a_cancel = Date::roc(day.roc_year(), day.month(), 30);
  }
}

/// A day of the kind's absences: as many periods from the first on as were missed, eight at most.
void add_absence_day(TermRows& rows, Term term, const Class& home, const Student& student, int kind,
                     int periods) {
  static constexpr Text Absence::*segments[] = {&Absence::ab_seg1, &Absence::ab_seg2, &Absence::ab_seg3,
                                                &Absence::ab_seg4, &Absence::ab_seg5, &Absence::ab_seg6,
                                                &Absence::ab_seg7, &Absence::ab_seg8};
  // The kind serves as the day of the month, which gives each kind a date of its own. Kind 7 in
  // the second semester of 114 falls on 7 April 115.
  const bool autumn = term.semester == Semester::first;
  Absence& day =
      rows.add(Absence{.ab_stno = student.number(),
                       .ab_date = Date::roc(autumn ? term.year : term.year + 1, autumn ? 10 : 4, kind),
                       .ab_clno = home.cl_no.mid(3, 5),
                       .ab_no = student.number()});
  // With 14 periods missed all eight segments are marked, while the conduct row still shows 14.
  for (int period = 0; period < std::min(periods, 8); ++period) day.*segments[period] = std::to_string(kind);
}

}  // namespace

Class class_row(const Department& department, const ClassCode& code, int head_count) {
  const bool group = code.is_elective_group();
  // Counts from 0 for both sorts of class: 'A' and '1' give 0, 'C' gives 2. The result indexes the
  // arrays above, so a class goes up to '9' and a group up to 'J'.
  const int place = code.character() - (group ? 'A' : '1');
  Class row{.cl_no = code,
            .cl_name = department.row.dp_srtna + grade_numerals[code.grade() - 1] +
                       (group ? group_characters[place] : class_characters[place]),
            .cl_mark = "A",
            .cl_kind = 3};
  row.head_count(code.semester()) = head_count;
  // A group has no homeroom teacher, room or fees, so those fields keep their defaults.
  if (group) return row;

  // A homeroom teacher stays with the class from grade to grade.
  const int entry_year = code.year().number().to_int() + 100 - code.grade();
  // The entry year doesn't change as a class moves up: year 15 at grade 2 and year 16 at grade 3
  // both give 113. Places lie three teachers apart and the remainder fills the gap, so the three
  // grades share no teacher as long as the department has enough of them.
  const Sir& homeroom = teacher(department, place * 3 + entry_year % 3);
  row.cl_sir = homeroom.sr_name;
  row.cl_sirno = homeroom.sr_no;
  row.cl_mark1 = row.cl_mark2 = "A";
  row.cl_fee = 420;
  row.cl_rm = code.mid(3, 5);
  row.cl_gra1 = 130;
  row.cl_gra2 = 160;
  return row;
}

Scotab class_course(const Department& department, const ClassCode& code, const Corse& course, int place) {
  // The class character and the grade shift the turn, so that parallel classes don't all get the
  // same teacher for a course.
  const int turn = place + code.grade() * 2 + code.character();
  const Sir& first = teacher(department, turn);
  Scotab row{.ta_no = code,
             .ta_clno = course.cr_no,
             .ta_clna = course.cr_name,
             .ta_wt = course.credit_text(code.grade()).half(code.semester()),
             .ta_nno = seat_number(place),
             .ta_sr_no = first.sr_no,
             .ta_sr_na = first.sr_name,
             .ta_memo = fmt::format("{}{}", course.cr_kind, course.cr_mlslt),
             .ta_mema = label(course),
             .framety = score_sheet_form(course)};
  // A practice course has a second teacher, the next in turn.
  if (course.is_practice()) {
    row.ta_sr_no1 = teacher(department, turn + 1).sr_no;
    row.ta_sr_na1 = teacher(department, turn + 1).sr_name;
  }
  return row;
}

void add_standards(TermRows& rows, const Department& department, const ClassCode& code) {
  for (const Corse& course : department.courses) {
    // A course without credits in any grade is not part of the plan.
    if (course.cr_wt1.blank() && course.cr_wt2.blank() && course.cr_wt3.blank()) continue;
    rows.add(planned<Grasco>(code, course));
    // Category 0 ends here: the course gets its Grasco row but none in Crtable.
    if (const int category = ranking_category(course))
      rows.add(planned<Crtable>(code, course)).cr_kind1 = category;
  }
}

void add_exam_day(TermRows& rows, const ClassCode& code) {
  rows.add(Exam{.date = Date::roc(sample_term.year, 12, 22),
                .cl_no = code,
                .cr_no1 = "ZZZ01",
                .cr_no2 = "ZZZ02",
                .cr_no3 = "ZZZ03"});
}

void add_conduct(TermRows& rows, Dice& dice, Term term, const Class& home, const Student& student,
                 int conduct) {
  Dscou row{.ds_no = home.cl_no,
            .ds_stno = student.number(),
            .ds_clno = student.registry.st_clno,
            .ds_bas = "80",
            .ds_cmt = dice.pick(remarks)};
  row.ds_sco = row.ds_dsco = row.ds_gp = Score::rounded(conduct);
  for (const int kind : {1, 2, 3, 4, 7, 9}) {
    // Each kind is drawn for separately, so a student may have several or none. An added draw
    // would change all that follows from the same dice.
    if (!dice.one_in(4)) continue;
    const int periods = dice.between(1, 14);
    row.absences(kind) = Number(periods).text(3);
    add_absence_day(rows, term, home, student, kind, periods);
  }
  if (dice.one_in(4)) add_decision(rows, dice, term, home, student, row);
  // Stored last, because the absences and add_decision() above still fill it in.
  rows.add(row);
}

}  // namespace ostrel::sample
