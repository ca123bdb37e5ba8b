/*
 * Fills the fund's application form from the students who carry a given registry mark. Their
 * registry records set the order; personal data and score rows are read in one go for all of them
 * and looked up by student number. A scored student without a usable grade ends the filling, and
 * the reason travels back beside the partly filled book.
 */
#include "fees/school_fund_sheet.h"

#include "fees/aid_texts.h"
#include "fees/previous_scores.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/runs.h"

namespace ostrel::fees {
namespace {

// The row above is left to headings. It also gives the serial number, row - 1, so row 2 is number
// 1.
constexpr int first_row = 2;

/// A first-year reads his own second semester, which is blank unless he repeats the year.
std::optional<ScoreCell> cell_before(int grade, Semester now) {
  // Without this case previous_semester would give no cell, and both scores would stay empty.
  if (grade == 1 && now == Semester::first) return ScoreCell{1, Semester::second};
  return previous_semester(grade, now);
}

/// As the record holds it, right-aligned in its three characters.
Value score_in(const Stusco* row, const std::optional<ScoreCell>& cell) {
  // No score row or no earlier semester leaves the cell empty instead of showing a zero.
  if (!row || !cell) return Value();
  return Text(padded(cell->of(*row), &Stusco::d_scou1));
}

/// In number order. A blank mark marks nobody.
std::vector<Studata> marked_students(Store& store, const Text& mark) {
  std::vector<Studata> records;
  // A blank mark skips the query, so the empty list goes to `found` just as when nobody matches.
  if (!mark.blank()) {
    records = store.where(&Studata::st_mark, mark)
                  .only({&Studata::st_no, &Studata::st_dept, &Studata::st_grade, &Studata::st_mark})
                  .order_by(Studata::by_number())
                  .all();
  }
  return found(records, fmt::format("學籍記號為「{}」的學生", mark));
}

}  // namespace

SchoolFundSheet school_fund_sheet(Office& office, const Text& mark) {
  office.settings.reload();
  Store& store = office.store;
  const std::vector<Studata> records = marked_students(store, mark.trimmed());
  const Match students = one_of(records, &Studata::st_no);
  const std::vector<Perdata> people = store.where(&Perdata::p_no, students).all();
  const Keyed person(people, &Perdata::p_no);
  const AverageRows averages(store, students);
  const Lookups lookups(store);
  const Text school_code = office.settings.get(setting::s_ttlno);

  SchoolFundSheet sheet{.book = from_template(office, "scholar")};
  Sheet& form = sheet.book.sheet();
  head_pages(office, form, "學產基金獎助申請名冊");
  for (int row = first_row; const Studata& record : records) {
    const Stusco* academic = averages.academic(record.st_no);
    const Stusco* conduct = averages.conduct(record.st_no);
    const int grade = record.st_grade.number().to_int();
    // The grade matters only where there are scores to pick from; a student with neither row
    // passes even with grade 0.
    if ((academic || conduct) && grade == 0) {
      sheet.fault = fmt::format("學號：{}的年級資料有誤，請至編班作業按【送回】右鍵，重新確正確的年級",
                                padded(record, &Studata::st_no));
      break;
    }
    // A student without personal data gets no entry but still uses up his row: if the second of
    // three lacks it, rows 2 and 4 are filled, numbered 1 and 3.
    if (const Perdata* data = person.find(record.st_no)) {
      const std::optional<ScoreCell> before = cell_before(grade, office.term.semester);
      form.set_row(row, 1,
                   {school_code, row - 1, data->p_name, data->p_id, Text("高中職"), 3,
                    department_with_suffix(Text(lookups.FdDept(record.st_dept))), record.st_grade,
                    data->p_pname, data->p_tel});
      // The first call fills columns 1 to 10 and this one 12 to 14; column 11 is not written.
      form.set_row(row, 12,
                   {score_in(academic, before), score_in(conduct, before),
                    Text(data->zip1.trimmed().str() + "  " + data->p_add.trimmed().str())});
    }
    ++row;
  }
  return sheet;
}

}  // namespace ostrel::fees
