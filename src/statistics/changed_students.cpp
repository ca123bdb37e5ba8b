/*
 * Lists student change records, picked by date range or by term, in a workbook made from a
 * template. The options are checked first, then `ChangeList` reads its tables, indexes them by
 * code and writes the rows from those maps without further queries. The selected rows are pointers
 * into the list's own records, so the list has to live until the last row is written. Resumptions
 * are searched among all records, so a return outside the chosen dates is still found.
 */
#include "statistics/changed_students.h"

#include "framework/utility/documents.h"
#include "framework/utility/runs.h"

namespace ostrel::statistics {
namespace {

constexpr int first_row = 4;

struct CodeRange {
  const char *first, *last;
  // Both ends belong to the range: {"341", "347"} holds "341" and "347" but not "348".
  bool holds(const Text& code) const { return code.padded(3) >= first && code.padded(3) <= last; }
};

struct Resumes {
  CodeRange suspension, resumption;
};

// The two tables overlap: 221 to 223 is a resumption here and a suspension for a continuing
// school, so the kind of school must be settled before a code is read.
constexpr Resumes day_school{{"341", "347"}, {"221", "224"}};
constexpr Resumes continuing{{"221", "223"}, {"141", "144"}};

template <class Row, class Cell>
std::map<Text, Row> by_code(std::vector<Row> rows, Cell Row::*code) {
  // `try_emplace` keeps the first row of a code and ignores later ones, so the order of the query
  // decides which duplicate is used.
  std::map<Text, Row> found;
  for (Row& row : rows) found.try_emplace(row.*code, std::move(row));
  return found;
}

// The pointer leads into the map and is good only as long as the map is; null means that the code
// is not there.
template <class Row, class Cell>
const Row* lookup(const std::map<Text, Row>& rows, const Cell& code) {
  const auto found = rows.find(code);
  return found == rows.end() ? nullptr : &found->second;
}

std::string slot(Date day) {
  // A list by term may have blank dates, since `check` asks for them only in a list by date; the
  // heading then shows an empty slot.
  return day.blank() ? "  /  /  " : day.text();
}

void check(const ChangeListOptions& options) {
  if (options.by == ChangeListOptions::By::date && (options.from.blank() || options.to.blank()))
    throw Failure("日期不可為空白");
  // "991" passes; "99" lacks the period and is refused.
  if (options.by == ChangeListOptions::By::term && options.term.trimmed().width() < 3)
    throw Failure("學期次請指定3碼<學年度(2)+異動次(1)>");
}

bool selected(const Stue& change, const ChangeListOptions& options) {
  // The digit narrows both kinds of list, so it is tested before they part.
  if (!options.first_digit.blank() && !change.c_eno.starts_with(options.first_digit.trimmed())) return false;
  if (options.by == ChangeListOptions::By::term) return change.c_eyear == options.term.trimmed();
  return change.c_edate >= options.from && change.c_edate <= options.to;
}

// The pointers lead into `changes`, which must neither grow nor go away while they are used. The
// order of the records is kept.
std::vector<const Stue*> select(const std::vector<Stue>& changes, const ChangeListOptions& options) {
  std::vector<const Stue*> rows;
  for (const Stue& change : changes)
    if (selected(change, options)) rows.push_back(&change);
  return rows;
}

/// A student without personal data has blank ones.
std::string contacts(const Perdata* found) {
  static const Perdata nobody;
  const Perdata& person = found ? *found : nobody;
  // Telephone and address fall back separately, so one line may hold the student's own telephone
  // beside the address from `p_padd`.
  const std::string telephone =
      person.p_tel.blank() ? padded(person, &Perdata::p_ptel) : padded(person, &Perdata::p_tel);
  const Text address = person.p_add.trimmed().blank() ? person.p_padd.trimmed() : person.p_add.trimmed();
  return fmt::format("(家長：{}){}{}(身份證：{})", person.p_pname.trimmed(), telephone, address,
                     padded(person, &Perdata::p_id));
}

class ChangeList {
 public:
  // Fields are initialised in the order of their declaration: `changes_` feeds `selection_`, which
  // feeds the query for `people_`. Moving one of these declarations would read a field before it
  // is filled.
  ChangeList(Office& office, const ChangeListOptions& options)
      : options_(options),
        continuing_(office.settings.get(setting::s_dir) == 4),
        changes_(office.store.from<Stue>()
                     .order_by({&Stue::c_deptn, &Stue::c_graden, &Stue::c_classn, &Stue::c_edate})
                     .all()),
        selection_(select(changes_, options)),
        people_(by_code(
            office.store
                .where(&Perdata::p_no, one_of(selection_, [](const Stue* change) { return change->c_non; }))
                .order_by(Perdata::by_number())
                .all(),
            &Perdata::p_no)),
        departments_(by_code(office.store.from<Deptno>().order_by(Deptno::by_code()).all(), &Deptno::dp_no)),
        classes_(by_code(office.store.from<Class>().order_by(Class::by_code()).all(), &Class::cl_no)),
        codes_(by_code(office.store.from<Ecode>().order_by(Ecode::by_code()).all(), &Ecode::code)) {}

  const std::vector<const Stue*>& selection() const { return selection_; }

  void write(Sheet& sheet, int row, const Stue& change) const {
    const Deptno* department = lookup(departments_, change.c_deptn);
    // The class code is the year's two digits, department, grade, class and "1" for the first
    // semester: "991", "303", "1" and "2" give "99303121".
    const Class* home =
        lookup(classes_, Text(change.c_eyear.left(2).padded(2) + padded(change, &Stue::c_deptn) +
                              padded(change, &Stue::c_graden) + padded(change, &Stue::c_classn) + "1"));
    const Perdata* person = lookup(people_, change.c_non);
    const Ecode* code = lookup(codes_, change.c_eno);
    std::string remark = change.c_otherb.trimmed().str();
    if (options_.remarks) remark += contacts(person);
    sheet.set_row(row, 1,
                  {department ? department->dp_name.trimmed() : Text(), home ? home->cl_name : Text(),
                   change.c_non, change.c_clnon, person ? person->p_name : Text(),
                   Text(padded(change, &Stue::c_eno) + (code ? code->name.trimmed().str() : "")),
                   change.c_edate, Text(remark)});
    if (!options_.remarks) return;
    // The search takes `changes_`, not `selection_`, because the resumption may be dated after the
    // end of the list.
    if (const Stue* back = resumption_of(change, changes_, continuing_))
      sheet.set(
          row, 9,
          fmt::format("已復學(新學號：{}--日期：{})", padded(*back, &Stue::c_non), back->c_edate.text()));
  }

 private:
  // Kept by reference, so the options must outlive the list.
  const ChangeListOptions& options_;
  const bool continuing_;
  const std::vector<Stue> changes_;
  const std::vector<const Stue*> selection_;
  const std::map<Text, Perdata> people_;
  const std::map<Text, Deptno> departments_;
  const std::map<Text, Class> classes_;
  const std::map<Text, Ecode> codes_;
};

std::string looked_for(const ChangeListOptions& options) {
  if (options.by == ChangeListOptions::By::term)
    return fmt::format("學期次為{}的異動資料", options.term.trimmed());
  return fmt::format("{}到{}的異動資料", options.from.text(), options.to.text());
}

}  // namespace

// The result points into `changes` and follows its order, not the dates; null means that the code
// is no suspension or that nothing matches.
const Stue* resumption_of(const Stue& suspension, const std::vector<Stue>& changes, bool continuing_school) {
  const Resumes& codes = continuing_school ? continuing : day_school;
  if (!codes.suspension.holds(suspension.c_eno)) return nullptr;
  for (const Stue& change : changes) {
    if (!codes.resumption.holds(change.c_eno) || change.c_edate < suspension.c_edate) continue;
    // With an ID number the student is found even under a new student number. A blank one is not
    // compared, as it would equal the blank of any other student.
    const bool same = suspension.c_idn.blank()
                          ? change.c_no == suspension.c_non || change.c_non == suspension.c_non
                          : change.c_idn == suspension.c_idn;
    if (same) return &change;
  }
  return nullptr;
}

Workbook changed_student_list(Office& office, const ChangeListOptions& options) {
  check(options);
  // `rows` holds pointers into this list, so it must stay in scope until the loop below is done.
  const ChangeList list(office, options);
  const std::vector<const Stue*> rows = found(list.selection(), looked_for(options));

  Workbook book = from_template(office, "stuelst");
  Sheet& sheet = book.sheet();
  sheet.set(1, 1, office.settings.get(setting::s_ttl).trimmed().str() + "<學生異動一覽表>");
  sheet.set(2, 1, fmt::format("統計日期{}至{}止", slot(options.from), slot(options.to)));
  for (int row = first_row; const Stue* change : rows) list.write(sheet, row++, *change);
  sheet.fit_columns(1, 7);
  return book;
}

}  // namespace ostrel::statistics
