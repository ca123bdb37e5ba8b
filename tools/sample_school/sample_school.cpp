#include "sample_school/sample_school.h"

#include "platform/sheet/workbook.h"
#include "registry/promotion.h"
#include "sample_school/code_tables.h"
#include "sample_school/cohort.h"
#include "sample_school/failed_credits.h"
#include "sample_school/fees.h"
#include "sample_school/people.h"
#include "sample_school/portal_folder.h"
#include "sample_school/score_definitions.h"
#include "sample_school/score_records.h"
#include "sample_school/semesters.h"
#include "sample_school/timetables.h"
#include "school/installation.h"
#include "school/password.h"

namespace ostrel {
namespace {

void check(Store& store, const SampleOptions& options) {
  // A class character is one digit, and a student number tells only ten entry years apart.
  if (options.students < 24 || options.students > 4000) throw Failure("學生人數必須是 24 到 4000。");
  if (options.years < 1 || options.years > 10) throw Failure("學年數必須是 1 到 10。");
  for (const Schema* table : catalog().tables) {
    const bool is_accounts = table == &schema_of<Sirno>();
    if (!is_accounts && store.exists({.schema = table}))
      throw Failure(fmt::format("資料表 {} 已有資料，不能建立範例學校。", table->name));
  }
}

/// The three enrolled cohorts share the students. Earlier ones were larger, as more children were born.
int cohort_size(const SampleOptions& options, int years_ago) {
  if (years_ago < 3) return (options.students + 2 - years_ago) / 3;
  return options.students / 3 * (100 + 6 * (years_ago - 2)) / 100;
}

}  // namespace

void fill_sample_school(Store& store, const SampleOptions& options) {
  using namespace sample;
  Transaction transaction(store);
  check(store, options);

  const School school = found_school(store, options);
  fill_code_tables(store);
  Retakes retakes;
  for (int years_ago = std::max(options.years, 3) - 1; years_ago >= 0; --years_ago) {
    Cohort cohort = admit(school, sample_term.year - years_ago, cohort_size(options, years_ago));
    for (int semester = 0; semester < cohort.semesters(); ++semester) teach(school, cohort, semester);
    close_records(school, cohort, retakes);
    register_cohort(store, cohort);
  }
  retakes.save(store);
  fill_timetables(store);
  fill_fees(store, sample_term);
  // Two lines for the command console.
  store.insert(Command{
      .fld = fmt::format("SELECT cl_no, cl_name, cl_sir FROM class WHERE cl_no LIKE '{:02}%' ORDER BY cl_no",
                         sample_term.year % 100)});
  store.insert(
      Command{.fld = "SELECT st_dept, count(*) AS students FROM studata GROUP BY st_dept ORDER BY st_dept"});
  fill_score_definitions(store);
  // As an office does before the second semester, so that the screens of that semester have classes.
  registry::promote(store, sample_term, false);
  transaction.commit();
}

std::vector<SettingValue> sample_settings() {
  using namespace setting;
  return {s_ttl.as("私立青禾高級工商職業學校"),
          s_ttl_s.as("青禾工商"),
          s_ttle3c.as("青禾工商"),
          s_ttlno.as("999401"),
          s_addc.as("臺中市北屯區青禾路1號"),
          s_tel.as("04-00001234"),
          s_fax.as("04-00001235"),
          s_year.as(sample_term.year),
          s_ul.as(number_of(sample_term.semester)),
          s_exam.as(5),
          Setting<Text>{"s_wdir"}.as(R"(\ostrel\web\)"),
          Setting<Text>{"s_wpwd"}.as("1234")};
}

/// The workbook from which the office refills the readings of the characters: a reading a row, with its
/// characters side by side.
void write_reading_definitions(const std::filesystem::path& root) {
  Workbook book;
  int row = 0;
  for (const Cncvt& reading : sample::name_readings()) {
    Sheet& sheet = book.sheet();
    if (row > 0 && sheet.text(row, 1) == reading.phon && sheet.text(row, 2) == reading.eword) {
      sheet.set(row, 3, sheet.text(row, 3) + reading.cword);
      continue;
    }
    sheet.set_row(++row, 1, {reading.phon, reading.eword, reading.cword, reading.eword1});
  }
  std::filesystem::create_directories(root / "data");
  write_xlsx(book, root / "data" / "訂義表.xlsx");
}

void make_sample_school(const std::filesystem::path& root, const SampleOptions& options) {
  lay_out_installation(root);
  {
    Settings settings(settings_file(root));
    Store store(store_location(root, settings), catalog());
    fill_sample_school(store, options);
    settings.set_all(sample_settings());
    // The pass phrase of 刪除指定資料, which the screen takes against its hash.
    settings.set(Setting<Text>{"s_rmpwd"}, Text(hash_password("1234")));
  }
  write_reading_definitions(root);
  sample::lay_out_portal_folder(root / "web");
  sample::compare_credits(root);
}

}  // namespace ostrel
