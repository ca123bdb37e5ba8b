/*
 * Runs the school program's jobs with fixed arguments on a made-up school, and turns the store and
 * the program folder into snapshots that can be compared. Each job is a function that takes
 * nothing but the Office, so the two tables near the end can hold them as pairs of name and
 * function. lay_out_for_jobs has to run first: it fills the store, the portal's folder and the
 * files that the jobs work on, and calls some of the jobs itself to leave earlier output behind.
 * After that, tables_of and files_of can be taken before and after a job. Archives, workbooks and
 * packed stores are reduced to their contents, so that the moment of writing does not count as a
 * difference.
 */
#include "tests/app/sample_jobs.h"

#include <sqlite3.h>
#include <zip.h>

#include "certificates/prove.h"
#include "certificates/prove1.h"
#include "credits/failed_files.h"
#include "credits/graduation.h"
#include "credits/ntg_compare.h"
#include "exports/ability_test.h"
#include "exports/export_file.h"
#include "exports/library_file.h"
#include "exports/recommendation_list.h"
#include "exports/recommendation_scores.h"
#include "exports/technical_college.h"
#include "fees/aid_rosters.h"
#include "fees/bank_file.h"
#include "fees/fee_codes.h"
#include "fees/subsidies.h"
#include "maintenance/backup_archive.h"
#include "maintenance/command_console.h"
#include "maintenance/course_code_swap.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_merge.h"
#include "maintenance/portal_users.h"
#include "maintenance/purge.h"
#include "maintenance/reorganisation.h"
#include "platform/files/dbf.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/sheet/workbook.h"
#include "platform/store/engine.h"
#include "registry/promotion.h"
#include "rosters/address_book.h"
#include "rosters/graduates.h"
#include "rosters/new_students.h"
#include "rosters/romanisation.h"
#include "rosters/scorebooks.h"
#include "rosters/status_changes.h"
#include "sample_school/portal_folder.h"
#include "sample_school/sample_school.h"
#include "school/installation.h"
#include "school/password.h"
#include "scores/semester_transfer.h"
#include "statistics/registry_upload.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

// Named apart from office.term because graduate_pair and promotion work on this semester whatever
// term the office is set to.
constexpr Term second_semester{115, Semester::second};

// Reads the whole term's classes and drops the other grades in memory, by the grade that the class
// number yields. A term without classes of that grade gives an empty list, not an error.
std::vector<Class> classes_of_grade(Office& office, Term term, int grade) {
  std::vector<Class> classes = classes_of(office.store, term).all();
  std::erase_if(classes, [&](const Class& each) { return each.cl_no.grade() != grade; });
  return classes;
}

// Stands in where a job wants a callback to show a table; it does nothing, so the jobs run through
// without a screen.
void glance(Table&, const std::string&) {}

void prove(Office& office) {
  certificates::print_prove(office, {.choice = {.department = "301"}, .recount = true});
}

void prove1(Office& office) {
  certificates::print_prove1(office, {.choice = {.department = "301"}, .recount = true});
}

// The same run value goes to both steps: the rows are gathered for the upload form first, and the
// files are then made from those rows. change_pair and graduate_pair follow the same path with
// their own rows.
void new_student_pair(Office& office) {
  const rosters::NewStudentRun run{.term = office.term};
  const auto rows = rosters::new_students(office, run, rosters::NewStudentOutput::upload);
  rosters::build_efile(office, rosters::new_student_files(office, run, rows), "", glance);
}

// Works with two names that differ by one letter, the term's file name and the same name with "c"
// after it. lay_out_for_jobs has already run new_student_pair for the same term by the time this
// job is called.
void new_student_text_copies(Office& office) {
  const std::string name = rosters::new_student_file_name(office.term);
  rosters::copy_efile_text(office, "新生名冊", name, name + "c", glance);
}

void change_pair(Office& office) {
  const rosters::ChangeRun run{.year = 115, .batch = "1"};
  const auto lines = rosters::change_lines(office, run, rosters::ChangeOutput::upload);
  rosters::build_efile(office, rosters::change_files(office, run, lines), "", glance);
}

// Takes the third-grade classes of second_semester, not of office.term; the run and the class list
// must name the same term.
void graduate_pair(Office& office) {
  const rosters::GraduateRun run{.term = second_semester};
  const auto rows = rosters::graduates(office, run, classes_of_grade(office, second_semester, 3),
                                       rosters::GraduateOutput::upload);
  rosters::build_efile(office, rosters::graduate_files(office, run, rows), "", glance);
}

void registry_upload(Office& office) {
  statistics::generate_registry_upload(office, classes_of(office.store, office.term).all(), glance);
}

void fee_items(Office& office) {
  fees::fill_fee_items(office.store, office.term, classes_of(office.store, office.term).all());
}

void subsidies(Office& office) {
  // Needs at least one class in the term, since the first one is taken without a check for none.
  const Class home = classes_of(office.store, office.term).first().value();
  std::vector<RosterMember> members;
  // The members are the students whose Scou row carries the number of that first class, each with
  // an empty second field.
  for (const Scou& member : office.store.where(&Scou::sc_no, home.cl_no).all())
    members.push_back({member, ""});
  fees::add_subsidies(office.store, office.term, home, members, "台灣省", {});
}

void receipt_source(Office& office) {
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  fees::write_receipt_source(office, changed);
}

void aid_source(Office& office) {
  const auto rows =
      fees::aid_applicants(office.store, fees::Aid::disabled_parent, {.term = office.term, .code = "C/Z"});
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  (void)fees::write_merge_source(office, fees::Aid::disabled_parent, rows, changed);
}

void aid_documents(Office& office) {
  const auto rows =
      fees::aid_applicants(office.store, fees::Aid::disabled_parent, {.term = office.term, .code = "C/Z"});
  CharactersLeftOut changed(CharactersLeftOut::Into::documents_and_files);
  fees::hand_over_aid_documents(office, fees::Aid::disabled_parent, office.term, rows, changed);
}

void labels(Office& office) {
  rosters::hand_over_labels(
      office, rosters::address_labels(office, classes_of(office.store, office.term).all(), false));
}

void bank_file(Office& office) {
  (void)fees::transfer_to_bank(office, classes_of(office.store, office.term).all());
}

// Asks for 510001, while the preparation has already taken 510002 out of the same file, so the two
// removals do not meet.
void bank_removal(Office& office) {
  (void)fees::remove_from_bank_file(fees::bank_file(office), "510001");
}

/// The walk of the marked grade-3 classes, as the export screens take them.
template <class Make>
void export_file(Office& office, const std::string& name, Make make) {
  // The shared path of the export jobs: pick the grade-3 classes, build the walk over them, let
  // make turn the walk into a table, then write it under the given name. make is called before
  // this function returns, so the callers' lambdas may capture their locals by reference.
  std::vector<Class> shown = classes_of_grade(office, office.term, 3);
  const exports::ExportWalk walk(office.store, office.term.semester, shown,
                                 {.class_mark = "", .empty_marks_take_all = true});
  // Handed to make by reference. The recommendation list and the two score exports ignore it, and
  // nothing here reads it once the table is written.
  exports::ShortenedYears years;
  exports::write_export(office, make(walk, years), exports::export_file(office, name));
}

void technical_college(Office& office) {
  // Must outlive the call below, because the lambda holds it by reference.
  const exports::TechnicalCollegeRun run{
      .school_code = "401", .system = "1", .area = "01", .subject_group = "01", .school_year = 115};
  export_file(office, exports::technical_college_file_name,
              [&](const auto& walk, exports::ShortenedYears& years) {
                return exports::technical_college_table(office.store, walk, run, years);
              });
}

void ability_test(Office& office) {
  const exports::AbilityTestRun run{.unit_code = "123", .level = "1", .area = "01", .school_year = 115};
  export_file(office, exports::ability_test_file_name(run.unit_code),
              [&](const auto& walk, exports::ShortenedYears& years) {
                return exports::ability_test_table(office.store, walk, run, years);
              });
}

void recommendation_list(Office& office) {
  export_file(office, exports::recommendation_list_file_name, [](const auto& walk, exports::ShortenedYears&) {
    return exports::recommendation_list_table(walk, Text("123"));
  });
}

void library_file(Office& office) {
  export_file(office, exports::library_file_name, [&](const auto& walk, exports::ShortenedYears& years) {
    return exports::library_table(office.store, walk, {"1", "2", "3"}, years);
  });
}

void required_scores(Office& office) {
  // Read once before the walk and captured by reference, so the table is built from a single
  // reading of the definitions. elective_scores does the same with Uvcodes.
  const std::vector<Uvcode> definitions = office.store.from<Uvcode>().all();
  export_file(office, exports::required_scores_file_name, [&](const auto& walk, exports::ShortenedYears&) {
    return exports::required_scores_table(office.store, walk, definitions, true);
  });
}

void elective_scores(Office& office) {
  const std::vector<Uvcodes> definitions = office.store.from<Uvcodes>().all();
  export_file(office, exports::elective_scores_file_name, [&](const auto& walk, exports::ShortenedYears&) {
    return exports::elective_scores_table(office.store, walk, definitions, true);
  });
}

void teacher_workbooks(Office& office) {
  (void)rosters::write_scorebooks(office, classes_of_grade(office, office.term, 1),
                                  rosters::SheetKind::academic, Text("V"));
}

void console(Office& office) {
  (void)maintenance::run_command_lines(office, maintenance::command_lines(office.store));
}

void purge(Office& office) {
  // The plan is worked out first and then carried out. Its values fit the cohort that
  // lay_out_an_old_cohort inserts: 210001 and 210002 begin with "2", have six characters and carry
  // the year "12". Change one side and the other has to follow.
  const maintenance::PurgePlan plan =
      maintenance::plan_purge(office, {.first_characters = "2", .years = "12", .length = 6});
  (void)maintenance::purge(office, plan);
}

fs::path portal(const Office& office) {
  // One place for the portal's folder: the preparation lays it out here, and the copy, merge, user
  // and backup jobs all take it from here.
  return office.app_root / "web";
}

/// The packing of the data folder and of the portal's folder, into the archives of the day.
void backup(Office& office) {
  maintenance::back_up_data(office, path_text(office.app_root / "DATA") + "/*.*",
                            maintenance::day_archive(office, "KTBAK"));
  maintenance::back_up_folder(office, path_text(portal(office)) + "/",
                              maintenance::day_archive(office, "CWBAK"));
}

void portal_copy(Office& office) {
  // The description file goes first, followed by the portal tables in the order in which
  // portal_tables gives them.
  std::vector<std::string> tables{maintenance::description_file};
  for (const char* table : maintenance::portal_tables()) tables.emplace_back(table);
  (void)maintenance::copy_to_portal(office, portal(office), tables);
}

// Ticks the table of every merge rule, so a rule added to merge_rules is covered without a change
// here. The two merge jobs differ only in empty_first.
maintenance::UploadOptions every_merge(Office& office, bool empty_first) {
  maintenance::UploadOptions options;
  options.term = office.term;
  options.entry_years = {"113", "114", "115"};
  options.empty_first = empty_first;
  for (const maintenance::MergeRule& rule : maintenance::merge_rules()) options.ticked.insert(rule.table);
  return options;
}

void portal_merge(Office& office) {
  (void)maintenance::upload_to_portal(office, portal(office), every_merge(office, false), [](auto&&) {});
}

void portal_merge_anew(Office& office) {
  (void)maintenance::upload_to_portal(office, portal(office), every_merge(office, true), [](auto&&) {});
}

void portal_users(Office& office) {
  (void)maintenance::add_portal_users(office, portal(office), 115, maintenance::Leavers::unregistered);
}

void reorganisation(Office& office) {
  (void)maintenance::reorganise_folder(office, office.app_root / "data", [](std::string_view) {});
}

void course_code_swap(Office& office) {
  (void)maintenance::swap_course_codes(office);
}

void readings(Office& office) {
  (void)rosters::refill_readings(office);
}

void transfer(Office& office) {
  scores::transfer_semester(office, classes_of(office.store, office.term).all(),
                            {.skip_course_ranks = false});
}

void promotion(Office& office) {
  registry::promote(office.store, second_semester, false);
}

void graduation(Office& office) {
  credits::judge_graduation(office, classes_of_grade(office, office.term, 3), {});
}

// The names are what tells the jobs apart for a caller. A row that leaves out the trailing flags
// gets the defaults of Job for them.
const Job new_area_jobs[]{
    {"ProveWorkTable", prove},
    {"Prove1WorkTable", prove1},
    {"NewStudentPair", new_student_pair},
    {"NewStudentTextCopies", new_student_text_copies},
    {"ChangePair", change_pair},
    {"GraduatePair", graduate_pair},
    {"RegistryUpload", registry_upload},
    {"FeeItems", fee_items},
    {"Subsidies", subsidies},
    {"ReceiptSource", receipt_source},
    {"AidSource", aid_source},
    {"AidDocuments", aid_documents},
    {"Labels", labels, true},
    {"BankFile", bank_file},
    {"BankRemoval", bank_removal},
    {"TechnicalCollege", technical_college},
    {"AbilityTest", ability_test},
    {"RecommendationList", recommendation_list},
    {"LibraryFile", library_file},
    {"PortalCopy", portal_copy, true},
    {"PortalMerge", portal_merge, true},
    {"PortalMergeAnew", portal_merge_anew, true},
    {"PortalUsers", portal_users},
    {"Reorganisation", reorganisation},
    {"CourseCodeSwap", course_code_swap},
    {"Readings", readings},
    {"RequiredScores", required_scores},
    {"ElectiveScores", elective_scores},
    {"TeacherWorkbooks", teacher_workbooks, true},
    {"Console", console},
    {"Purge", purge},
    {"Backup", backup, true},
};

// Transfer, Promotion and Graduation are listed only here; the other rows share name and function
// with new_area_jobs. The rows are still separate values: CourseCodeSwap sets a second flag here
// that its row above leaves at the default, so a change to one list does not reach the other.
const Job heavy_jobs[]{
    {"Transfer", transfer},
    {"Promotion", promotion},
    {"Graduation", graduation},
    {"NewStudentPair", new_student_pair},
    {"RegistryUpload", registry_upload},
    {"ProveWorkTable", prove},
    {"BankFile", bank_file},
    {"PortalCopy", portal_copy, true},
    {"PortalMerge", portal_merge, true},
    {"CourseCodeSwap", course_code_swap, false, true},
    {"Purge", purge},
    {"Backup", backup, true},
};

// Matches by prefix, so the companions that SQLite keeps beside a database, such as ostrel.db-wal
// and ostrel.db-shm, count as well. A file of that name in another folder does not.
bool is_store_file(const fs::path& file, const fs::path& root) {
  return file.parent_path() == root / "data" && file.filename().string().starts_with("ostrel.db");
}

/// Every row of every table of an SQLite file, in the order of the rows.
std::string rows_of_sqlite(const std::string& bytes) {
  // SQLite opens a database by its path, so the bytes are written out first. The folder is
  // declared before the connection and is therefore destroyed after the database has been closed.
  const TempFolder scratch;
  const fs::path file = scratch / "copy.db";
  replace_file(file, bytes);
  sqlite3* opened = nullptr;
  if (sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("not a store");
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  // Captures nothing, so that it converts to the plain function pointer that sqlite3_exec takes;
  // the string to append to comes in through the void pointer. A null is written as \N to keep it
  // apart from empty text: a row of 1, null and "" becomes "1|\N||".
  const auto note = [](void* into, int columns, char** values, char**) {
    for (int column = 0; column < columns; ++column)
      *static_cast<std::string*>(into) += std::string(values[column] ? values[column] : "\\N") + '|';
    *static_cast<std::string*>(into) += '\n';
    // Anything but zero would make sqlite3_exec stop at this row.
    return 0;
  };
  std::string tables;
  // Sorted by name, so that the order in which the tables were created does not show in the
  // result.
  sqlite3_exec(database.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", note,
               &tables, nullptr);
  std::string rows;
  // note has left one line per table, such as "a|" and then "b|". Each turn takes the text before
  // the bar and cuts through the line break. The step relies on every line ending in one: without
  // it find would give npos, npos + 1 wraps to 0 and the loop would stand still.
  for (std::string_view rest = tables; !rest.empty(); rest.remove_prefix(rest.find('\n') + 1)) {
    const std::string name(rest.substr(0, rest.find('|')));
    rows += name + '\n';
    // Ordering by rowid makes the listing repeatable, but needs tables that have one; a table
    // created WITHOUT ROWID would end in the exception below.
    if (sqlite3_exec(database.get(), fmt::format("SELECT * FROM \"{}\" ORDER BY rowid", name).c_str(), note,
                     &rows, nullptr) != SQLITE_OK)
      throw std::runtime_error("a damaged store: " + std::string(sqlite3_errmsg(database.get())));
  }
  return rows;
}

/// An archive's members, each whole by its check sum; a store in it, its rows. Fails on a damaged archive.
std::string members_of(const fs::path& file) {
  int code = 0;
  // ZIP_CHECKCONS makes libzip compare the archive's directory with its members on opening, so an
  // archive that contradicts itself fails here.
  zip_t* opened = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!opened) throw std::runtime_error(fmt::format("a damaged archive {}: {}", file.string(), code));
  // zip_discard closes without writing anything back, so reading cannot alter the archive, and it
  // also runs when a damaged member throws.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(opened, zip_discard);
  std::string members;
  // Members are taken in the order in which they lie in the archive, so the same members packed in
  // another order give another text. Their times are left out.
  for (zip_int64_t index = 0; index < zip_get_num_entries(opened, 0); ++index) {
    zip_stat_t stat;
    // A failed stat leaves no usable size, so it is treated like a member that cannot be opened.
    zip_file_t* member =
        zip_stat_index(opened, index, 0, &stat) == 0 ? zip_fopen_index(opened, index, 0) : nullptr;
    if (!member) throw std::runtime_error("a damaged member of " + file.string());
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_fread(member, bytes.data(), bytes.size());
    char beyond = 0;
    // libzip compares the check sum when it reaches the end of a member, so the extra read is
    // needed even when the first one filled the buffer. For a whole member of 5 bytes the reads
    // give 5 and 0; a wrong check sum gives -1 in place of the 0, and more data than recorded
    // gives 1.
    const bool whole = read == static_cast<zip_int64_t>(bytes.size()) && zip_fread(member, &beyond, 1) == 0;
    // Closed before the outcome is looked at, so that the exception does not leave the member
    // open.
    zip_fclose(member);
    if (!whole) throw std::runtime_error(fmt::format("a damaged member {} of {}", stat.name, file.string()));
    const std::string name = stat.name;
    // A packed store is compared by its rows, because two SQLite files with equal rows may still
    // differ in their bytes.
    members += name + '\n' + (name.ends_with(".db") ? rows_of_sqlite(bytes) : bytes) + '\n';
  }
  return members;
}

/// A workbook's file holds the moment that it was written; its cells are what it says. So does an archive.
std::string content_of(const fs::path& file) {
  // The extension is compared as it is spelled, so a name ending in ".ZIP" would be read as plain
  // bytes.
  if (file.extension() == ".zip") return members_of(file);
  if (file.extension() != ".xlsx") return read_file(file);
  const Workbook book = read_workbook(file);
  std::string cells;
  // Sheets, rows and columns count from 1. A sheet becomes one line with its cells row by row, so
  // two rows of a, b and c, d give "a|b|c|d|". Only cell text counts, not sheet names or
  // formatting.
  for (int number = 1; number <= book.size(); ++number) {
    const Sheet& sheet = book.sheet(number);
    for (int row = 1; row <= sheet.last_row(); ++row)
      for (int column = 1; column <= sheet.last_column(); ++column)
        cells += sheet.text(row, column).str() + '|';
    cells += '\n';
  }
  return cells;
}

/// A cohort of 112 that has left, for the purge, and marked first-grade courses for the teacher workbooks.
void lay_out_an_old_cohort(Office& office) {
  Store& store = office.store;
  store.insert(Class{.cl_no = "12301311", .cl_name = "機械三甲"});
  store.insert(Scotab{.ta_no = "12301311", .ta_clno = "30101"});
  for (const char* number : {"210001", "210002"}) {
    store.insert(Perdata{.p_no = number, .p_name = "舊生"});
    store.insert(Studata{.st_no = number, .st_year = "12", .st_dept = "301"});
    store.insert(Scou{.sc_no = "12301311", .sc_stno = number, .sc_clno = Text(number).from(5)});
    store.insert(Stusco{.d_no = number, .d_clano = "30101", .d_wt1 = "02/"});
  }
  // Gives the console job a command whose effect can be seen: the class inserted above as 機械三甲
  // becomes 機械三乙.
  store.insert(Command{.fld = "UPDATE class SET cl_name = '機械三乙' WHERE cl_no = '12301311'"});
  office.settings.set(maintenance::s_rmpwd, Text(hash_password("1234")));
  // Marks the courses of every first-grade class of the current term, found through the class
  // numbers. It needs the sample school in the store already.
  store.where(&Scotab::ta_no, one_of(classes_of_grade(office, office.term, 1), &Class::cl_no))
      .set(&Scotab::ta_mark, "V");
}

}  // namespace

// The span points at an array that lives as long as the program, so callers may keep it.
std::span<const Job> jobs_of_the_new_areas() {
  return new_area_jobs;
}

std::span<const Job> heaviest_jobs() {
  return heavy_jobs;
}

void lay_out_for_jobs(Office& office, ScriptedClerk& clerk) {
  Store& store = office.store;
  // The school comes first, since everything below reads or edits its rows. The settings are
  // stored and then followed before office.term is used.
  fill_sample_school(store, {.students = 24, .years = 3});
  office.settings.set_all(sample_settings());
  office.follow_settings();
  sample::lay_out_portal_folder(portal(office));
  clerk.will_say_yes();
  // Runs under the usual stem, the same one by which the failed-credit file is opened further
  // down.
  credits::ntg_compare(office, classes_of(store, office.term).all(),
                       {.stem = credits::usual_stem(office), .to_workbook = false}, {});
  // The file has to exist before the transfer. Taking 510002 out afterwards leaves it different
  // from what a transfer has just written.
  fees::ensure_bank_file(fees::bank_file(office));
  bank_file(office);
  (void)fees::remove_from_bank_file(fees::bank_file(office), "510002");
  // These jobs run before the edits below, so the portal's tables, the pair and the archives show
  // the school as it was before them.
  portal_copy(office);
  new_student_pair(office);
  // Archives of the same day, which the backup then adds to.
  backup(office);
  // What the file jobs then write differs from what they wrote before.
  store.where(&Smfeetmp::sc_stno, "510001").remove();
  store.where(&Class::cl_no, "15301111").set(&Class::cl_name, "機械一忠");
  store.where(&Perdata::p_no, "510001").set(&Perdata::p_name, "王大同");
  // Control characters in a name, a parent's name and an address, which documents and workbooks leave out.
  store.where(&Perdata::p_no, "510002").set(&Perdata::p_name, "林\x01美\x0B玲\x0C");
  // These characters, like those in the name above, are not allowed in XML 1.0, which the parts of
  // an .xlsx file are written in. When editing, note that a \x escape swallows every hex digit
  // that follows; here the Chinese character ends it.
  store.where(&Perdata::p_no, "510002").set(&Perdata::p_pname, "林\x1A父\uFFFE");
  store.where(&Perdata::p_no, "510002").set(&Perdata::p_add, "臺北市\uFFFF中正路1號");
  store.where(&Studata::st_no, "510002").set(&Studata::st_entno2, "E");
  // Course codes of the old form, for the swap, one with letters in both places; the failed-credit file has
  // them too.
  store.insert(Stusco{.d_no = "510001", .d_clano = "301A1", .d_wt1 = "02/"});
  store.insert(Stusco{.d_no = "510001", .d_clano = "301AB", .d_wt1 = "02/"});
  DbfTable failed(credits::failed_credit_file(office, credits::usual_stem(office)));
  // Columns are found by name, so the cells below land correctly whatever the field order of the
  // file.
  const int code = failed.column("cr_no"), student = failed.column("st_no");
  failed.apply(std::array{DbfTable::Change{.cells = {{code, Text("301A1")}, {student, Text("510001")}}},
                          DbfTable::Change{.cells = {{code, Text("301AB")}, {student, Text("510001")}}}});
  store.insert(
      Recrslt{.r_no = "15001", .sc_stno = "510001", .cr_no = "301A1", .grade = "1", .ul = "1", .sco = 70});
  lay_out_an_old_cohort(office);
  Workbook definitions;
  // The third cell holds 王, the first character of the name 王大同 given to 510001 above.
  definitions.sheet().set_row(1, 1, {Text("ㄨㄤˊ"), Text("wang"), Text("王汪"), Text("Wang")});
  write_xlsx(definitions, office.app_root / "data" / "訂義表.xlsx");
  clerk.heard();
  // The jobs called above used the same clerk, so their documents and printouts are dropped; what
  // is found there later comes from the job that ran after the preparation.
  clerk.documents.clear();
  clerk.printouts.clear();
}

// Maps table name to row id to the row's values, in the order of the schema's members. An entry
// arises only when a value is added, so a table without rows does not appear at all.
Tables tables_of(Store& store) {
  Tables all;
  for (const Schema* schema : catalog().tables)
    for (const auto& row : store.records({.schema = schema}))
      for (const Member member : schema->members) all[schema->name][row->id].push_back(member.get(*row));
  return all;
}

// Gives the names in the order of the catalog, each table once at most. Rows are matched by id, so
// a row deleted and inserted again under a new id counts as a change even with equal values.
Texts changed_between(const Tables& before, const Tables& now) {
  Texts names;
  for (const Schema* schema : catalog().tables) {
    const auto was = before.find(schema->name), is = now.find(schema->name);
    const bool had = was != before.end(), has = is != now.end();
    // A table missing from one snapshot was empty then: no rows before and one now gives had false
    // and has true, so it is listed. The contents are compared only when both iterators point at
    // an entry; missing from both means unchanged.
    if (had != has || (had && was->second != is->second)) names.push_back(schema->name);
  }
  return names;
}

// Keys are relative to root, so snapshots of two different folders can be compared. The store's
// own files are left out, as tables_of covers their rows, and so is the settings file. Folders are
// not recorded, so an empty one goes unnoticed, and a damaged archive ends the whole snapshot with
// an exception.
Files files_of(const fs::path& root) {
  Files all;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path() != settings_file(root) && !is_store_file(entry.path(), root))
      all[fs::relative(entry.path(), root)] = content_of(entry.path());
  return all;
}

// Drops the contents, for comparing which files exist without regard to what they hold.
std::set<fs::path> paths_of(const Files& files) {
  std::set<fs::path> paths;
  for (const auto& each : files) paths.insert(each.first);
  return paths;
}

}  // namespace ostrel::testing
