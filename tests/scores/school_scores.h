#pragma once

#include "tests/support/office_test.h"

namespace ostrel::testing {

inline constexpr const char* home_class = "15301111";
inline constexpr const char* pupil = "510001";

/// Short ways to put scores into a test's store, and to read them back.
template <class Base>
class WithScores : public Base {
 protected:
  using Base::add, Base::store;

  Scotab offer(const char* course, const char* credits = "02", const char* memo = "11",
               const char* opening = home_class) {
    return add(
        Scotab{.ta_no = opening, .ta_clno = course, .ta_wt = credits, .ta_memo = memo, .ta_mark = "A"});
  }

  /// The students 510001, 510002… of the seats 01, 02… take the course with these scores in the exam.
  void take(const char* course, int exam, const std::vector<const char*>& scores,
            const char* opening = home_class) {
    for (int seat = 1; const char* score : scores) {
      Sltcor row{
          .cl_no = opening, .cr_no = course, .sc_stno = std::to_string(510000 + seat), .ocl_no = home_class};
      row.sc_clno = seat_number(seat++);
      row.score(exam) = Number::leading(score);
      add(row);
    }
  }

  /// In seat order, parted by blanks.
  std::string scores_of(const char* course, int exam, const char* opening = home_class) {
    std::string all;
    for (const Sltcor& row : selections_of(store, opening, course).all()) all += row.score(exam).text() + " ";
    return std::string(trim(all));
  }

  /// Stores a row of a score record, the pupil's unless it says whose, and defines its course.
  Stusco record(Stusco row) {
    if (row.d_no.blank()) row.d_no = pupil;
    if (!row.is_aggregate() && !store.where(&Corse::cr_no, row.d_clano).exists())
      add(Corse{.cr_no = row.d_clano, .cr_name = row.d_clano});
    return add(row);
  }

  Stusco row_of(const char* code, const char* student = pupil) {
    return score_record_of(store, student).where(&Stusco::d_clano, code).first().value();
  }

  Texts codes_of(const char* student = pupil) {
    Texts codes;
    for (const Stusco& row : score_record_of(store, student).all()) codes.push_back(row.d_clano.str());
    return codes;
  }

  const std::vector<Class> classes{add(Class{.cl_no = home_class, .cl_name = "機械一1", .cl_mark1 = "A"})};
  const std::vector<Studata> students{
      add(Studata{.st_no = pupil, .st_year = "15", .st_dept = "301", .st_grade = "1"})};
};

}  // namespace ostrel::testing
