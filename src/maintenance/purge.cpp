#include "maintenance/purge.h"

#include <set>

#include <fmt/format.h>

#include "school/password.h"
#include "school/queries.h"

namespace ostrel::maintenance {
namespace {

/// The tables of the year selection, by the field that begins with the year.
template <Declared Row>
Query<Row> of_years(Store& store, ClassCode Row::*field, const std::vector<int>& years) {
  std::vector<Text> pieces;
  for (const int year : years) pieces.emplace_back(year_digits(year));
  return store.from<Row>().where(slice(field, 1, 2), one_of(pieces));
}

/// Each student-keyed table in the order of work, with the field that holds the number.
template <class Visit>
void for_each_student_table(Visit&& visit) {
  visit(schema_of<Perdata>(), &Perdata::p_no);
  visit(schema_of<Studata>(), &Studata::st_no);
  visit(schema_of<Scou>(), &Scou::sc_stno);
  visit(twin_schema<Scou>(), &Scou::sc_stno);
  visit(schema_of<Dscou>(), &Dscou::ds_stno);
  visit(twin_schema<Dscou>(), &Dscou::ds_stno);
  visit(schema_of<Awrec>(), &Awrec::a_stno);
  visit(schema_of<Sltcor>(), &Sltcor::sc_stno);
  visit(schema_of<Stusco>(), &Stusco::d_no);
  visit(schema_of<Award>(), &Award::aw_stno);
  visit(schema_of<Stue>(), &Stue::c_non);
}

constexpr const char* held_tables[] = {"class", "table", "scotab", "perdata", "studata", "scou",  "scol",
                                       "dscou", "dscol", "awrec",  "sltcor",  "stusco",  "award", "stue"};

/// The newest school year of the class table, as the settings' year reads two digits. A class more than a
/// year past the settings' is an old one so read, and is passed over.
std::optional<int> newest_class_year(Store& store, int current) {
  std::optional<int> newest;
  for (const Class& row : store.from<Class>().only({&Class::cl_no}).all())
    if (const auto year = year_from_digits(row.cl_no.left(2).str(), current); year && *year <= current + 1)
      newest = std::max(newest.value_or(*year), *year);
  return newest;
}

/// The school year by the calendar, taken to turn with June's graduations rather than with August, so that
/// a cohort may go as soon as it has left.
int year_after_graduations(Date today) {
  return today.roc_year() - (today.month() < 6 ? 1 : 0);
}

/// The school years that may have students in school: the settings' one and the calendar's, so that a
/// wrong year in the settings leaves the cohorts in school as they are. A school whose classes run past the
/// calendar's year is ahead of this PC's clock, and goes by its settings alone.
std::vector<int> present_years(Office& office) {
  std::vector<int> years{office.term.year};
  const int calendar = year_after_graduations(office.today());
  if (calendar != years.front() &&
      newest_class_year(office.store, years.front()).value_or(calendar) <= calendar)
    years.push_back(calendar);
  return years;
}

std::string still_in_school(int year, int present, int settings_year) {
  const std::string last = fmt::format("只能刪除 {} 學年度以前的資料", present - 3);
  return fmt::format("{} 學年度可能還有在校學生，不能刪除：{}", year,
                     present == settings_year
                         ? last
                         : fmt::format("依電腦的日期，現在是 {} 學年度（公用變數設定的學年度是 {}），{}",
                                       present, settings_year, last));
}

/// In full as the settings' year reads them. Refused when, read beside any present year, it is that year,
/// one of the two before it or a later one.
std::vector<int> chosen_years(const Text& typed, const std::vector<int>& present) {
  const std::string text = typed.trimmed().str();
  if (text.size() % 2 != 0 || !std::ranges::all_of(text, [](char c) { return is_digit(c); }))
    throw Failure(fmt::format("學年度「{}」須為每年兩位數字，例如 899091", text));
  std::vector<int> years;
  for (std::size_t at = 0; at < text.size(); at += 2) {
    for (const int current : present)
      if (const int year = year_from_digits(text.substr(at, 2), current).value(); year > current - 3)
        throw Failure(still_in_school(year, current, present.front()));
    const int year = year_from_digits(text.substr(at, 2), present.front()).value();
    if (std::ranges::count(years, year) == 0) years.push_back(year);
  }
  return years;
}

/// The numbers that a student in school holds: a member of a class of a present year, or one who entered
/// in it or in one of the two years before.
std::set<Text> numbers_in_school(Store& store, const std::vector<int>& present) {
  std::set<Text> numbers;
  std::vector<Text> entry_years;
  for (const int year : present) {
    for (const Semester semester : both_semesters)
      for (const Scou& member : memberships(store, semester)
                                    .where(&Scou::sc_no, Term{year}.classes_of_year())
                                    .only({&Scou::sc_stno})
                                    .all())
        numbers.insert(member.sc_stno.trimmed());
    for (int back = 0; back <= 2; ++back) entry_years.emplace_back(year_digits(year - back));
  }
  for (const Studata& student :
       store.from<Studata>().where(&Studata::st_year, one_of(entry_years)).only({&Studata::st_no}).all())
    numbers.insert(student.st_no.trimmed());
  return numbers;
}

/// The numbers that begin with one of the first characters and have the length, less those of students in
/// school, with the entry years of the chosen.
void choose_students(Store& store, const std::vector<int>& present, const Text& first, int length,
                     PurgePlan& plan) {
  std::vector<Text> starts;
  for (const std::string_view character : big5::characters(first.view())) starts.emplace_back(character);
  std::set<Text> fitting;
  for_each_student_table([&]<Declared Row>(const Schema& table, Text Row::*field) {
    for (const Row& row :
         Query<Row>(store, table).where(slice(field, 1, 1), one_of(starts)).only({field}).all())
      if (const Text number = (row.*field).trimmed(); std::ssize(big5::characters(number.view())) == length)
        fitting.insert(number);
  });
  const std::set<Text> in_school = numbers_in_school(store, present);
  std::set<int> entry_years;
  for (const Text& number : fitting) {
    if (in_school.contains(number)) {
      ++plan.kept;
    } else {
      plan.students.push_back(number);
    }
  }
  for (const Studata& student :
       store.from<Studata>().where(&Studata::st_no, one_of(plan.students)).only({&Studata::st_year}).all())
    if (const auto year = year_from_digits(student.st_year.str(), present.front())) entry_years.insert(*year);
  plan.entry_years.assign(entry_years.begin(), entry_years.end());
}

}  // namespace

void check_pass_phrase(const Settings& settings, const Text& typed) {
  const Text kept = settings.has(s_rmpwd) ? settings.get(s_rmpwd) : Text();
  if (kept.blank()) throw Failure("尚未設定通關密語：請管理者先以 ostrel admin pass-phrase 設定");
  if (!password_matches(kept.str(), typed.trimmed().str())) throw Failure("通關密語錯誤!");
}

PurgePlan plan_purge(Office& office, const PurgeOptions& options) {
  Store& store = office.store;
  const std::vector<int> present = present_years(office);
  PurgePlan plan{.years = chosen_years(options.years, present)};
  const Text first = options.first_characters.trimmed();
  if (!first.blank() && (options.length < 1 || options.length > 8)) throw Failure("學號長度須為 1 到 8");
  for (const char* table : held_tables) plan.holds.push_back(store.hold(table, Access::exclusive));

  if (!plan.years.empty()) {
    plan.classes = of_years(store, &Class::cl_no, plan.years).count();
    plan.timetable = of_years(store, &Timetable::ta_no, plan.years).count();
    plan.courses = of_years(store, &Scotab::ta_no, plan.years).count();
  }
  if (!first.blank()) choose_students(store, present, first, options.length, plan);
  return plan;
}

std::string purge_question(const PurgePlan& plan) {
  std::string question = "將永久刪除：\n";
  if (!plan.years.empty())
    question += fmt::format("{} 學年度的班級 {} 班、課表 {} 筆、開課 {} 筆\n", fmt::join(plan.years, "、"),
                            plan.classes, plan.timetable, plan.courses);
  if (!plan.students.empty()) {
    question += fmt::format("學生 {} 人", plan.students.size());
    if (!plan.entry_years.empty())
      question += fmt::format("(入學年度 {})", fmt::join(plan.entry_years, "、"));
    question += "的所有資料\n";
  }
  if (plan.kept > 0) question += fmt::format("在校學生所用的學號 {} 個保留不刪\n", plan.kept);
  return question + "確定要刪除嗎?";
}

std::vector<std::string> purge(Office& office, const PurgePlan& plan) {
  Store& store = office.store;
  std::vector<std::string> said;
  const auto tell = [&](const char* table, int rows) {
    if (rows > 0) said.push_back(fmt::format("{} 刪除 {} 筆", table, rows));
  };
  Transaction transaction(store);
  if (!plan.years.empty()) {
    tell("class", of_years(store, &Class::cl_no, plan.years).remove());
    tell("table", of_years(store, &Timetable::ta_no, plan.years).remove());
    tell("scotab", of_years(store, &Scotab::ta_no, plan.years).remove());
  }
  if (!plan.students.empty()) {
    for_each_student_table([&]<Declared Row>(const Schema& table, Text Row::*field) {
      tell(table.name.c_str(), Query<Row>(store, table).where(field, one_of(plan.students)).remove());
    });
  }
  transaction.commit();
  return said;
}

}  // namespace ostrel::maintenance
