/*
 * Reads the registry records that a certificate screen chooses, gathers the rows that belong to
 * them, and writes both into work table rows. Cohort fetches most related tables once, in its
 * constructor, and answers later questions by searching the sorted vectors, so the order of each
 * query is part of how the lookups work. Score records are the exception: they are read while
 * each_record runs. The write functions set fields by name, and those names must match what the
 * work table declares.
 */
#include "certificates/cohort.h"

#include "credits/earned_credits.h"
#include "framework/utility/numerals.h"
#include "framework/utility/runs.h"

namespace ostrel::certificates {
namespace {

// A binary search: rows must already be sorted by key, or matches are missed. Rows with equal keys
// come back together, and a value without a row gives an empty span. The span points into rows and
// lasts only as long as they do.
template <class Row, class Key>
std::span<const Row> rows_with(const std::vector<Row>& rows, Key Row::*key, const Text& value) {
  const auto [first, last] = std::ranges::equal_range(rows, value, {}, key);
  return {first, last};
}

// Whatever later code reads from a chosen record has to be listed here. class_code, for one,
// depends on st_year, st_dept, st_grade and st_class.
Order<Studata> registry_fields(ShownFields shown) {
  Order<Studata> fields{&Studata::st_no,     &Studata::st_year,  &Studata::st_dept,  &Studata::st_grade,
                        &Studata::st_class,  &Studata::st_clno,  &Studata::st_code,  &Studata::st_entno1,
                        &Studata::st_entno3, &Studata::st_indoc, &Studata::st_kbsch, &Studata::st_neano,
                        &Studata::st_gdoc1,  &Studata::st_gpap1, &Studata::st_yr1,   &Studata::st_yr2,
                        &Studata::st_yr3};
  if (shown.ranks) {
    fields.insert(
        fields.end(),
        {&Studata::st_ordu1, &Studata::st_ordu2, &Studata::st_ordu3, &Studata::st_ordl1, &Studata::st_ordl2,
         &Studata::st_ordl3, &Studata::st_numu1, &Studata::st_numu2, &Studata::st_numu3, &Studata::st_numl1,
         &Studata::st_numl2, &Studata::st_numl3, &Studata::st_ord});
  }
  return fields;
}

/// Certificates show the first three grades, and count their credits as the credit rules do.
Order<Stusco> score_fields(ShownFields shown) {
  Order<Stusco> fields = credits::credit_fields({1, credits::graduating_grade});
  if (shown.year_scores)
    fields.insert(fields.end(), {&Stusco::d_scot1, &Stusco::d_scot2, &Stusco::d_scot3, &Stusco::d_grasco});
  return fields;
}

}  // namespace

// A ticked leaver box counts as a condition too, so it alone spares the clerk the question in
// chosen_records.
bool RegistryChoice::empty() const {
  return number.blank() && entry_year.blank() && department.blank() && mark.blank() && !without_leavers &&
         !leavers_only;
}

std::vector<Studata> chosen_records(Office& office, const RegistryChoice& choice, ShownFields shown) {
  if (choice.empty() && !office.clerk.ask("沒有設定任何條件，要列印所有學籍資料嗎?")) throw Cancelled();
  Query<Studata> records = office.store.from<Studata>().only(registry_fields(shown));
  if (!choice.number.blank()) records = records.where(&Studata::st_no, choice.number);
  if (!choice.entry_year.blank())
    records = records.where(&Studata::st_year, Text(year_digits(choice.entry_year.number().to_int())));
  if (!choice.department.blank()) records = records.where(&Studata::st_dept, choice.department);
  if (!choice.mark.blank()) records = records.where(&Studata::st_mark, choice.mark);
  std::vector<Studata> chosen = records.order_by(Studata::by_number()).all();
  // Leaving is judged by has_left with this setting, on the records already read. The check for an
  // empty result therefore comes last, after both filters. With both flags set, no record would
  // remain.
  const Text out = office.settings.get(setting::s_e_out);
  if (choice.without_leavers) std::erase_if(chosen, [&](const Studata& one) { return one.has_left(out); });
  if (choice.leavers_only) std::erase_if(chosen, [&](const Studata& one) { return !one.has_left(out); });
  return found(chosen, "符合條件的學籍資料");
}

// Members are initialised in the order of their declaration, and records_ is declared after
// students_. Its query can therefore take the numbers from students_, while the parameter has been
// moved from by then. The students must be in number order, because each_record searches them by
// number.
Cohort::Cohort(Office& office, std::vector<Studata> students, ClassOrder order, ShownFields shown)
    : term_(office.term),
      order_(order),
      students_(std::move(students)),
      records_(office.store.from<Stusco>()
                   .where(&Stusco::d_no, one_of(students_, &Studata::st_no))
                   .order_by(Stusco::by_student())
                   .only(score_fields(shown))),
      marks_(office.store) {
  Store& store = office.store;
  // The store sorts, which spares copying the rows around.
  personal_ =
      store.from<Perdata>()
          .where(&Perdata::p_no, one_of(students_, &Studata::st_no))
          .order_by(Perdata::by_number())
          .only({&Perdata::p_no, &Perdata::p_name, &Perdata::p_sex, &Perdata::p_birth, &Perdata::p_add,
                 &Perdata::p_id, &Perdata::p_tel, &Perdata::p_pname, &Perdata::p_rela, &Perdata::p_task})
          .all();
  departments_ =
      store.from<Deptno>().order_by(Deptno::by_code()).only({&Deptno::dp_no, &Deptno::dp_name}).all();
  std::vector<Text> codes;
  // Collects every code that class_of can ask for, whatever the order: the first, the second and
  // the present semester. One of these repeats for each student, and classmates share theirs, so
  // the list is sorted and then cleared of duplicates; unique drops only neighbours.
  for (const Studata& student : students_)
    for (const char semester : {'1', '2', static_cast<char>('0' + number_of(term_.semester))})
      codes.push_back(class_code(student, semester));
  std::ranges::sort(codes);
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  classes_ = store.from<Class>()
                 .where(&Class::cl_no, one_of(codes))
                 .order_by({&Class::cl_no})
                 .only({&Class::cl_no, &Class::cl_name, &Class::cl_exp})
                 .all();
  // c_non leads the order because rows_with searches by it. c_eno then decides which changes come
  // first, and so which five write_changes keeps.
  changes_ = store.from<Stue>()
                 .where(&Stue::c_non, one_of(students_, &Studata::st_no))
                 .order_by({&Stue::c_non, &Stue::c_eno})
                 .only({&Stue::c_non, &Stue::c_eno, &Stue::c_edate, &Stue::c_edoc})
                 .all();
  for (const Corse& course : store.from<Corse>().only({&Corse::cr_no, &Corse::cr_kind}).all())
    kinds_.emplace(course.cr_no, course.cr_kind);
}

// Null when the student has no personal row. Otherwise the pointer refers into personal_ and must
// not outlive the cohort.
const Perdata* Cohort::personal(const Studata& student) const {
  const auto found = rows_with(personal_, &Perdata::p_no, student.st_no);
  return found.empty() ? nullptr : &found.front();
}

const Deptno* Cohort::department(const Text& code) const {
  if (code.blank()) return nullptr;
  const auto found = rows_with(departments_, &Deptno::dp_no, code);
  return found.empty() ? nullptr : &found.front();
}

// The school year is the one in which the student is in the present grade: entry year 113 and
// grade 2 give 113 + 2 - 1 = 114, whose digits open the code. Padding keeps the department at
// three characters and grade and class at one each, so that the semester falls in its own place.
// An entry year that cannot be read counts as 0.
ClassCode Cohort::class_code(const Studata& student, char semester) const {
  const int entry = year_from_digits(student.st_year.view(), term_.year).value_or(0);
  const int grade = student.st_grade.number().to_int();
  return year_digits(entry + grade - 1) + student.st_dept.padded(3) + student.st_grade.padded(1) +
         student.st_class.padded(1) + std::string(1, semester);
}

Cohort::FoundClass Cohort::class_of(const Studata& student) const {
  const char now = static_cast<char>('0' + number_of(term_.semester));
  // In the second semester, this_semester_then_second tries the same code twice, so a class it
  // finds is the first choice.
  const std::array<char, 2> tried = order_ == ClassOrder::this_semester_then_second ? std::array{now, '2'}
                                    : order_ == ClassOrder::first_then_second       ? std::array{'1', '2'}
                                                                                    : std::array{'2', '1'};
  for (const char semester : tried) {
    const ClassCode code = class_code(student, semester);
    // lower_bound gives the first class not below the code, which may be a different class, so the
    // codes are compared as well.
    const auto found = std::ranges::lower_bound(classes_, code, {}, &Class::cl_no);
    if (found != classes_.end() && found->cl_no == code) return {&*found, semester == tried[0]};
  }
  return {};
}

std::span<const Stue> Cohort::changes(const Studata& student) const {
  return rows_with(changes_, &Stue::c_non, student.st_no);
}

void Cohort::each_record(
    const std::function<void(std::size_t student, std::span<const Stusco> record)>& visit) const {
  // One flag for each student keeps visit from being called twice for the same place.
  std::vector<bool> handed(students_.size());
  const auto hand = [&](std::size_t place, std::span<const Stusco> record) {
    if (handed[place]) return;
    handed[place] = true;
    visit(place, record);
  };
  // The records come as runs of one student number, and the place is worked out from the student's
  // position in the vector. Runs follow the student number, as records_ is ordered by student.
  records_.each_run([&](std::span<const Stusco> record) {
    for (const Studata& student : rows_with(students_, &Studata::st_no, record.front().d_no))
      hand(&student - students_.data(), record);
  });
  // Students without scores are handed over only now, after all the others. Visits therefore do
  // not follow the order of students(), and visit has to go by the place it is given.
  for (std::size_t place = 0; place < students_.size(); ++place) hand(place, {});
}

// Returning 0 rather than failing lets a score record name a course that is no longer in the
// course table.
int Cohort::course_kind(const Text& course) const {
  const auto found = kinds_.find(course);
  return found == kinds_.end() ? 0 : found->second;
}

// Index 0 holds the mark for the first grade, index 2 that for the third.
std::array<int, 3> Cohort::pass_marks(const Studata& student) const {
  return {marks_.of(&student, 1), marks_.of(&student, 2), marks_.of(&student, 3)};
}

Text sex_word(int sex) {
  return sex == sex_code::male ? "男" : sex == sex_code::female ? "女" : "";
}

Text whole_year(const Text& digits, int current) {
  const std::optional<int> year = year_from_digits(digits.view(), current);
  return year ? Text(std::to_string(*year)) : Text();
}

std::string division_text(int division) {
  static const std::array<const char*, 6> words{"綜合高中<日間部>", "綜合高中<進修學校>", "職校<日間部>",
                                                "職校<進修學校>",   "實用技能班<秋>",     "實用技能班<春>"};
  return division >= 1 && division <= 6 ? words[division - 1] : "";
}

void write_heading(WorkRow& row, const Office& office, bool with_date) {
  // The school code goes with the date: without with_date, schnum is left unset as well.
  if (with_date) {
    const Date today = office.today();
    row.set("year", Text(NTCONVERT1(today.roc_year())));
    row.set("month", Text(NTCONVERT1(today.month())));
    row.set("day", Text(NTCONVERT1(today.day())));
    row.set("schnum", office.settings.get(setting::s_ttlno));
  }
  row.set("cor", Text(division_text(office.settings.get(setting::s_dir))));
}

void write_student(WorkRow& row, const Cohort& cohort, const Studata& student, const Perdata& personal) {
  row.set("st_no", student.st_no);
  row.set("p_name", personal.p_name);
  row.set("p_sex", sex_word(personal.p_sex));
  row.set("p_birth", personal.p_birth);
  row.set("p_add", personal.p_add);
  row.set("p_id", personal.p_id);
  row.set("p_tel", personal.p_tel);
  row.set("p_pname", personal.p_pname);
  row.set("p_rela", personal.p_rela);
  row.set("p_task", personal.p_task);
  row.set("st_kbsch", student.st_kbsch);
  row.set("st_indoc", Text(student.st_indoc));
  row.set("st_code", student.st_code);
  row.set("incase", student.st_entno1);
  // A blank or unknown department leaves dp_name unset. The padded code takes three of the 23
  // bytes that student_fields declares, which leaves 20 for the name.
  if (const Deptno* department = cohort.department(student.st_dept))
    row.set("dp_name", student.st_dept.padded(3) + department->dp_name);
}

void write_class(WorkRow& row, const Cohort::FoundClass& found, const Studata& student, bool with_exp) {
  if (!found.row) return;
  row.set("cl_name", found.row->cl_name);
  row.set("sc_clno", student.st_clno);
  // Only cl_exp depends on the first choice. A class found by the second try still gives its name,
  // but cl_exp stays unset.
  if (with_exp && found.first_choice) row.set("cl_exp", found.row->cl_exp);
}

void write_changes(WorkRow& row, std::span<const Stue> changes) {
  static const std::array<std::vector<std::string>, 3> names{numbered("edate", 1, 5), numbered("ecode", 1, 5),
                                                             numbered("edoc", 1, 5)};
  // Of seven changes the first five are written; with two, the fields numbered 3 to 5 stay unset.
  for (std::size_t each = 0; each < std::min<std::size_t>(changes.size(), 5); ++each) {
    row.set(names[0][each], changes[each].c_edate);
    row.set(names[1][each], changes[each].c_eno);
    row.set(names[2][each], Text(changes[each].c_edoc));
  }
}

// The longest division text has eight Chinese characters and two brackets, which at two bytes a
// character fills the 18 bytes of cor.
WorkFields& heading_fields(WorkFields& fields) {
  // Ten bytes hold a year from 100 on in numerals: 一佰十五.
  return fields.text("year", 10).text("month", 6).text("day", 6).text("schnum", 6).text("cor", 18);
}

// Covers each field that write_student sets. The fields of write_class, cl_name, sc_clno and
// cl_exp, are not among them.
WorkFields& student_fields(WorkFields& fields) {
  return fields.text("st_no", 8)
      .text("p_name", 10)
      .text("p_sex", 2)
      .date("p_birth")
      .text("p_add", 76)
      .text("p_id", 10)
      .text("p_tel", 12)
      .text("p_pname", 10)
      .text("p_rela", 4)
      .text("p_task", 4)
      .text("st_kbsch", 20)
      .text("st_indoc", 30)
      .text("st_code", 3)
      .text("incase", 6)
      .text("dp_name", 23);
}

// The count of five and the three name stems must agree with write_changes, which sets these
// fields by name.
WorkFields& change_fields(WorkFields& fields) {
  for (int number = 1; number <= 5; ++number)
    fields.date(fmt::format("edate{}", number))
        .text(fmt::format("ecode{}", number), 3)
        .text(fmt::format("edoc{}", number), 30);
  return fields;
}

}  // namespace ostrel::certificates
