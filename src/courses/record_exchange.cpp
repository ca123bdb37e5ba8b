/*
 * Carries credits from class courses into the takers' score records, and in the other direction
 * rebuilds class courses and selection rows from those records. The two sending functions load
 * takers and records together through CourseRecords, change them in memory and save once at the
 * end. The rebuilding works class by class inside one transaction and leaves it to enrol to drop
 * selection rows that are stored already.
 */
#include "courses/record_exchange.h"

#include <set>

#include "courses/selection.h"
#include "platform/store/keyed.h"

namespace ostrel::courses {
namespace {

/// The takers' score-record rows of one course, being edited.
struct CourseRecords {
  // The members are initialised in the order of their declaration: the query for the rows needs
  // the course and the takers, and the index needs the rows. Keep that order.
  CourseRecords(Store& store, const Scotab& offered)
      : course(offered.ta_clno),
        takers(selection_rows(store, offered).all()),
        rows(store.where(&Stusco::d_no, one_of(takers, &Sltcor::sc_stno))
                 .where(&Stusco::d_clano, course)
                 .edit()) {}

  // A new record goes into the index at once, so that a later lookup for the same student finds it
  // and no second one is added.
  Stusco& add(const Text& student) {
    Stusco& record = rows.add({.d_no = student, .d_clano = course});
    by_student.add(record);
    return record;
  }

  Text course;
  std::vector<Sltcor> takers;
  Edits<Stusco> rows;
  Keyed<Stusco, Text> by_student{rows, &Stusco::d_no};
};

/// Unlike CreditText::set_half, this writes the "/" with either half.
void write_half(CreditText& credits, Semester semester, const Text& half) {
  credits.set_half(semester, half);
  // Writing the second half back unchanged alters no credits; it is done for the "/", which a
  // first half alone would not bring.
  credits.set_half(Semester::second, credits.half(Semester::second));
}

/// With the semester's score for their total.
std::vector<Sltcor> selections_on_record(Store& store, const ClassCode& code) {
  const std::vector<Scou> members = members_of(store, code).all();
  const auto records =
      store.where(&Stusco::d_no, one_of(members, &Scou::sc_stno)).order_by(Stusco::by_student()).all();
  const Keyed by_student(records, &Stusco::d_no);
  std::vector<Sltcor> rows;
  for (const Scou& member : members) {
    for (const Stusco& record : by_student.all(member.sc_stno)) {
      // Grade and semester come from the class code, so credits that a record shows for another
      // grade or semester give no row here.
      if (record.is_aggregate() || record.credit_text(code.grade()).half(code.semester()).blank()) continue;
      rows.push_back(selection_for({.ta_no = code, .ta_clno = record.d_clano}, member));
      rows.back().sco5 = record.score(code.grade(), code.semester()).value();
    }
  }
  return rows;
}

}  // namespace

int send_course_credits(Store& store, const Scotab& offered) {
  CourseRecords records(store, offered);
  int sent = 0;
  for (const Sltcor& taker : records.takers) {
    // A record of the course is enough to pass the taker over, even if its half for this semester
    // is blank.
    if (records.by_student.contains(taker.sc_stno)) continue;
    write_half(records.add(taker.sc_stno).credit_text(offered.ta_no.grade()), offered.ta_no.semester(),
               offered.ta_wt);
    ++sent;
  }
  records.rows.save();
  return sent;
}

bool is_certifiable(Number credits) {
  // 1 and 99 pass; 0, 2.5 and 100 do not. The caller relies on this before it turns the number
  // into an int.
  return credits.is_whole() && credits >= 1 && credits <= 99;
}

int send_certified_credits(Store& store, const Scotab& offered) {
  CourseRecords records(store, offered);
  int sent = 0;
  for (const Sltcor& taker : records.takers) {
    for (const Semester semester : both_semesters) {
      const Number credits = of_semester(semester, taker.sco3, taker.sco4);
      if (!is_certifiable(credits)) continue;
      Stusco* const known = records.by_student.find(taker.sc_stno);
      // With 2 in sco3 and 3 in sco4, the first round may add the record and the second finds it:
      // one record, two halves counted. A taker with neither half certifiable gets no record.
      Stusco& record = known ? *known : records.add(taker.sc_stno);
      record.d_mslt = std::to_string(course_type::certified);
      write_half(record.credit_text(offered.ta_no.grade()), semester, credit_half(credits.to_int()));
      ++sent;
    }
  }
  records.rows.save();
  return sent;
}

Rebuilt rebuild_from_score_records(Store& store, const std::vector<Class>& classes) {
  Transaction transaction(store);
  Rebuilt added;
  for (const Class& each : classes) {
    std::vector<Sltcor> rows = selections_on_record(store, each.cl_no);
    std::set<Text> lacking;
    for (const Sltcor& row : rows) lacking.insert(row.cr_no);
    // What stays in the set is on record but not offered. The codes are gathered before the rows
    // are moved into enrol.
    for (const Scotab& offered : offering_of(store, each.cl_no).all()) lacking.erase(offered.ta_clno);
    for (const Text& course : lacking) store.insert(Scotab{.ta_no = each.cl_no, .ta_clno = course});
    added.class_courses += static_cast<int>(lacking.size());
    added.selections += enrol(store, std::move(rows));
  }
  transaction.commit();
  return added;
}

}  // namespace ostrel::courses
