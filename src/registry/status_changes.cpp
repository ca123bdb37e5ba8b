/*
 * Fills change records from the files and carries their new values back into the registry, the
 * personal data and the roster. A change has an old side and a new side; fill_change sets both
 * alike, and apply_change writes the new one. The first character of the change code decides
 * whether it is a leaving or an entry, partly by settings. The two batch functions at the end
 * bring the registry's change codes and documents into line with many changes at once.
 */
#include "registry/status_changes.h"

#include "registry/student_rows.h"
#include "school/queries.h"

namespace ostrel::registry {
namespace {

constexpr int continuing_school = 4;

/// The continuing school counts re-entries among its entries, and has its leavers under "2".
bool enters_or_returns(const Stue& change, const Settings& settings) {
  const char category = change.c_eno.at(1);
  return category == '1' || (category == '2' && settings.get(setting::s_dir) != continuing_school);
}

// The code and placement are overwritten even with blanks, while the entry document, its date and
// st_kbsch change only when the change brings a document.
void write_registry(Studata& record, const Stue& change, const Settings& settings) {
  record.st_neano = change.c_eno;
  record.st_dept = change.c_deptn;
  record.st_grade = change.c_graden;
  record.st_class = change.c_classn;
  record.st_clno = change.c_clnon;
  if (!change.c_odoc.none()) {
    record.st_indoc = change.c_odoc.trimmed();
    record.st_indate = change.c_edate;
    record.st_kbsch = change.c_osch;
  }
  const Text year = change.c_eyear.left(2);
  if (enters_or_returns(change, settings) && !year.blank() && !change.c_graden.blank())
    record.st_year = year_digits((year.number() - change.c_graden.number() + 1).to_int());
}

// Unlike the placement in write_registry, a blank value here, or a sex of 0, keeps what is stored.
void write_personal_data(Perdata& person, const Stue& change) {
  if (!change.c_namen.blank()) person.p_name = change.c_namen;
  if (change.c_sexn != 0) person.p_sex = change.c_sexn;
  if (!change.c_idn.blank()) person.p_id = change.c_idn;
  if (!change.c_bdaten.blank()) person.p_birth = change.c_bdaten;
}

/// False when a leaver is no member of the class.
bool write_membership(Store& store, const ClassCode& code, const Stue& change, bool leaves) {
  // A leaver's row is marked, not deleted; promote_members later skips it by that mark. A student
  // who stays gets the new seat, or a new row if the class has none.
  std::optional<Scou> member = members_of(store, code).where(&Scou::sc_stno, change.c_non).first();
  if (leaves) {
    if (member) store.set(*member, &Scou::sc_quit, "Y");
  } else if (member) {
    store.set(*member, &Scou::sc_clno, change.c_clnon);
  } else {
    store.insert(Scou{.sc_no = code, .sc_stno = change.c_non, .sc_clno = change.c_clnon});
  }
  // A row just inserted leaves `member` empty, so the test must also look at `leaves`.
  return member || !leaves;
}

// A blank in the old record never wipes out a value in the new one.
void carry(const Text& from, Text& to) {
  if (!from.blank()) to = from.trimmed();
}

// The placement, st_year and st_neano are not carried, so the new record keeps what write_registry
// gave it.
void carry_over(const Studata& from, Studata& to) {
  for (const int grade : {1, 2, 3}) {
    for (const Semester semester : both_semesters) {
      carry(from.rank(grade, semester), to.rank(grade, semester));
      carry(from.class_size(grade, semester), to.class_size(grade, semester));
    }
  }
  for (const auto field :
       {&Studata::st_entno1, &Studata::st_entno2, &Studata::st_code, &Studata::st_kbsch, &Studata::st_kbyear})
    carry(from.*field, to.*field);
  carry(from.st_indoc, to.st_indoc);
  if (!from.st_indate.blank()) to.st_indate = from.st_indate;
}

void carry_over(const Perdata& from, Perdata& to) {
  for (const auto field : {&Perdata::p_tel, &Perdata::p_add, &Perdata::p_ptel, &Perdata::p_padd,
                           &Perdata::p_pname, &Perdata::p_rela, &Perdata::p_task})
    carry(from.*field, to.*field);
}

/// The rows under the old number that the operator wants carried to the new one.
struct CarriedRows {
  std::optional<Studata> record;
  std::optional<Perdata> person;
};

CarriedRows ask_what_to_carry(Office& office, const Stue& change) {
  // Without an old number, or with the number unchanged, there is nothing to carry and no question
  // is asked.
  if (change.c_no.blank() || change.c_no == change.c_non) return {};
  CarriedRows old{registry_record(office.store, change.c_no), personal_data(office.store, change.c_no)};
  if (old.record && !office.clerk.ask("您確定要舊學號的學籍資料覆蓋新學號的學籍資料<建議選是>"))
    old.record.reset();
  if (old.person && !office.clerk.ask("您確定要舊學號的個人基本資料覆蓋新學號的個人基本資料<建議選是>"))
    old.person.reset();
  return old;
}

}  // namespace

void fill_change(Office& office, Stue change) {
  if (change.c_eno.blank()) throw Failure("請先填寫異動代碼!");
  if (change.c_no.blank()) return;
  const auto record = registry_record(office.store, change.c_no);
  if (!record) throw Failure("學籍資料檔中並無學號<" + padded(change, &Stue::c_no) + ">");
  // A filled c_non shows that the record was filled before, so the operator must agree before its
  // new side is overwritten.
  if (!change.c_non.blank() && !office.clerk.ask("異動資料已有紀錄，確定更新嗎?", Icon::information)) return;
  const auto person = personal_data(office.store, change.c_no);
  if (!person) throw Failure("個人基本資料檔中並無學號<" + padded(change, &Stue::c_no) + ">");

  office.store.update(change, [&](Stue& row) {
    // Both numbers are now equal. Unless the new one is altered afterwards, apply_change will find
    // nothing to carry over.
    row.c_non = row.c_no;
    row.c_name = row.c_namen = person->p_name;
    row.c_sex = row.c_sexn = person->p_sex;
    row.c_bdate = row.c_bdaten = person->p_birth;
    row.c_ido = row.c_idn = person->p_id;
    row.c_dept = row.c_deptn = record->st_dept;
    row.c_grade = row.c_graden = record->st_grade;
    row.c_class = row.c_classn = record->st_class;
    row.c_clno = row.c_clnon = record->st_clno;
  });
}

void apply_change(Office& office, const Stue& change) {
  const Text& number = change.c_non;
  if (number.blank() || !office.clerk.ask("您確定更新嗎?", Icon::information)) return;
  // All questions are put before the transaction opens, so it does not wait on the operator.
  const CarriedRows old = ask_what_to_carry(office, change);
  office.settings.reload();
  const bool leaves = in_category(change.c_eno, office.settings.get(setting::s_e_out));

  Store& store = office.store;
  Transaction transaction(store);
  FoundOrAdded records(store.where(&Studata::st_no, number), &Studata::st_no);
  FoundOrAdded people(store.where(&Perdata::p_no, number), &Perdata::p_no);
  // The first call with the number adds the row if it is missing; later calls find that same row.
  write_registry(records(number), change, office.settings);
  write_personal_data(people(number), change);
  // Carrying comes after the change is written, so where both have a value, such as st_kbsch, the
  // old record wins.
  if (old.record) carry_over(*old.record, records(number));
  if (old.person) carry_over(*old.person, people(number));
  // The class must be read after write_registry, which sets the department, grade and class that
  // place the student.
  const ClassCode code = records(number).class_in(office.term);
  records.save();
  people.save();
  const bool placed = write_membership(store, code, change, leaves);
  transaction.commit();

  // The commit has already happened: a leaver missing from the class is reported, but the registry
  // and personal data keep the change.
  if (!placed) {
    office.clerk.stop("編班檔中並無學號<" + padded(code, &Scou::sc_no) + "-" +
                      padded(number, &Scou::sc_stno) + ">");
  } else if (leaves) {
    office.clerk.tell("已經完成註銷學籍手續");
  }
}

int tidy_change_codes(Office& office) {
  office.settings.reload();
  const Text s_e_out = office.settings.get(setting::s_e_out);
  const std::vector<Stue> changes = office.store.where(&Stue::c_non, not_blank())
                                        .order_by({&Stue::c_edate})
                                        .only({&Stue::c_non, &Stue::c_eno})
                                        .all();
  std::map<Text, std::vector<Text>> leavings;  // of each student, since the latest entry
  // Taken by date, a leaving A, an entry, then leavings B and C leave the list B, C. A student
  // whose last such change is an entry drops out of the map altogether.
  for (const Stue& change : changes) {
    if (in_category(change.c_eno, s_e_out)) {
      leavings[change.c_non].push_back(change.c_eno);
    } else if (enters_or_returns(change, office.settings)) {
      leavings.erase(change.c_non);
    }
  }

  auto records = office.store.where(&Studata::st_no, one_of(leavings | std::views::keys)).edit();
  int count = 0;
  for (Studata& record : records) {
    // The codes are written in turn, so the latest one is what remains. Each code that differs
    // from the value before it adds to the count.
    for (const Text& code : leavings[record.st_no]) {
      if (record.st_neano.trimmed() == code.trimmed()) continue;
      record.st_neano = code;
      ++count;
    }
  }
  records.save();
  return count;
}

std::vector<Text> stamp_changes(Store& store, const Text& change_term, const ApprovalDocument& document) {
  Transaction transaction(store);
  auto changes = store.where(&Stue::c_eyear, change_term).edit();
  auto records = store.where(&Studata::st_no, one_of(changes, &Stue::c_non)).edit();
  const Keyed by_number(records, &Studata::st_no);
  std::vector<Text> unregistered;
  for (Stue& change : changes) {
    // The change gets the document even if its student has no registry record. A number with
    // several such changes is returned once for each.
    change.c_edoc = document;
    if (Studata* record = by_number.find(change.c_non)) {
      record->st_neadoc = document;
    } else {
      unregistered.push_back(change.c_non);
    }
  }
  changes.save();
  records.save();
  transaction.commit();
  return unregistered;
}

}  // namespace ostrel::registry
