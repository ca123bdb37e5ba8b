/*
 * Fills the "gradata" template with one row for each certificate holder of an entry year who has
 * not left. Students, personal data and classes are each read once and then matched by key in
 * memory. The row number advances only for students who are written, and it also shows at the end
 * whether there were any.
 */
#include "registry/certificate_sheet.h"

#include "framework/utility/lookups.h"
#include "framework/utility/runs.h"
#include "framework/utility/wording.h"
#include "registry/student_rows.h"
#include "school/queries.h"

namespace ostrel::registry {
namespace {

// Fills columns 3 to 6, 9 to 11, 13, 14 and 16; the caller fills the others around them, and 15 is
// not written. A change to one list of values shifts the columns after it.
void write_person(Sheet& sheet, int row, const Perdata& person, const CertificateNumber& certificate) {
  const Date born = person.p_birth;
  sheet.set_row(row, 3, {person.p_name, born.text(), certificate.without_date(), certificate.serial()});
  // A blank birthday would put zeros in the three number cells.
  if (!born.blank()) sheet.set_row(row, 9, {born.roc_year(), born.month(), born.day()});
  sheet.set_row(row, 13, {person.p_ename, Eng_Date(born)});
  sheet.set(row, 16, person.p_id);
}

}  // namespace

Workbook certificate_sheet(Office& office, int entry_year, CertificateKind kind) {
  office.settings.reload();
  Store& store = office.store;
  const Text s_e_out = office.settings.get(setting::s_e_out);
  const auto certificate = kind == CertificateKind::graduation ? &Studata::st_gpap1 : &Studata::st_gpap2;
  // The second semester of the third year: entry in 98 gives the year 100.
  const Term last_term{entry_year + 2, Semester::second};

  const std::vector<Studata> holders = entered_in(store, entry_year).where(certificate, not_blank()).all();
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(holders, &Studata::st_no)).all();
  const std::vector<Class> classes = classes_of(store, last_term).all();
  const Keyed by_number(people, &Perdata::p_no);
  const Keyed by_code(classes, &Class::cl_no);
  const Lookups names(store);

  Workbook book = from_template(office, "gradata");
  Sheet& sheet = book.sheet();
  int row = 2;
  for (const Studata& record : holders) {
    if (record.has_left(s_e_out)) continue;
    // The class may be missing from that term's list, in which case its cell is left blank.
    const Class* last_class = by_code.find(record.class_in(last_term));
    sheet.set_row(row, 1, {record.st_no, names.FdDept(record.st_dept)});
    sheet.set_row(row, 7, {record.st_class, last_class ? last_class->cl_exp : Text()});
    sheet.set(row, 12, names.FdDeptE(record.st_dept));
    // The certificate number is written with the person, so a student without personal data gets a
    // row without it.
    if (const Perdata* person = by_number.find(record.st_no))
      write_person(sheet, row, *person, record.*certificate);
    ++row;
  }
  // Rows start at 2, so an unchanged value means that no holder was left after the check above.
  if (row == 2)
    throw NothingFound(nothing_found_text(fmt::format("{}學年度入學、有證書字號而未離校的學生", entry_year)));
  sheet.fit_columns(1, 14);
  return book;
}

}  // namespace ostrel::registry
