/*
 * Holds the steps that a make-up or failed-credit run goes through: settling and holding its
 * output file, choosing the classes, walking their students, and laying out the listing. The fee
 * summaries work on the finished rows instead: they gather them into accounts, one student after
 * another, and fill the fee template with these.
 */
#include "credits/failed_run.h"

#include "framework/utility/documents.h"

namespace ostrel::credits {
namespace {

/// Bills the row to the last account, or to a new one when it is another student's.
FeeAccount& bill(std::vector<FeeAccount>& accounts, const auto& row, const Text& grade, Semester semester) {
  // Only the last account is compared, so a student's rows must stand together: rows of A, A, B, A
  // make three accounts.
  if (accounts.empty() || accounts.back().student != row.st_no)
    accounts.push_back({row.cl_na, row.p_name, row.st_no, row.sc_clno});
  // A course of 3 credits in the first semester of grade 1 reads as its name followed by "1上( 3)";
  // the credits are padded to two places.
  accounts.back().courses.push_back({fmt::format("{}{}{}({:2})", row.cr_na.trimmed(), grade,
                                                 semester == Semester::first ? "上" : "下", row.d_wt),
                                     row.d_wt, row.cr_kind == practice_word});
  return accounts.back();
}

void show_accounts(Office& office, std::span<const FeeAccount> accounts, std::string_view name) {
  Workbook book = from_template(office, "ntg_fee");
  write_heading(office, book.sheet(), name, fee_date_column);
  fee_summary_fill(book.sheet(), accounts, CreditPrices::of(office.settings));
  hand_over(office, book, name);
}

}  // namespace

// `anew_` is worked out from `file_`, which must therefore stay declared before it. The hold is
// taken last, so none is kept while the clerk is still thinking about the question. A new file
// needs it exclusively, while appending shares it.
RunFile::RunFile(Office& office, const FailedRunOptions& options, std::filesystem::path file,
                 std::string question)
    : file_(std::move(file)), anew_(options.clear || !std::filesystem::exists(file_)) {
  if (options.stem.blank()) throw Failure("請先輸入輸出檔名");
  if (anew_ && !office.clerk.ask(std::move(question), Icon::information)) throw Cancelled();
  hold_ = hold_file(office.store, file_, anew_ ? Access::exclusive : Access::shared);
}

std::vector<Class> with_mark(std::vector<Class> classes, const Text& mark) {
  if (mark.blank()) return found(classes, "清單中的班級");
  std::erase_if(classes, [&](const Class& each) { return each.cl_mark1 != mark; });
  return found(classes, marked_classes(mark));
}

void walk_run(Office& office, std::span<const Class> classes, const FailedRunOptions& options,
              const Order<Stusco>& fields,
              const std::function<void(const Class&, const WalkedStudent&)>& meet) {
  using enum MemberChoice::Quit;
  // The mark is always given, even when blank, so one run never mixes marked and unmarked members.
  const ClassWalk walk(office.store, options.semester, classes, fields,
                       {.quit = options.with_leavers ? taken : left_out, .mark = options.student_mark});
  for (const Class& each : classes) {
    office.clerk.progress(padded(each, &Class::cl_name) + "處理中...");
    // The score records of a class live only as long as this loop over it, so `meet` must copy
    // what it wants to keep.
    for (const WalkedStudent& student : walk.members(each)) meet(each, student);
  }
}

Workbook run_listing(Office& office, const Table& table, const Titles& titles, bool sheet_per_class,
                     std::string_view title) {
  Workbook book = sheet_per_class ? listing_by_class(table, titles) : listing_of(table, titles);
  // Sheets are numbered from 1.
  for (int number = 1; number <= book.size(); ++number) head_pages(office, book.sheet(number), title);
  return book;
}

const char* type_word(int type, const char* otherwise) {
  switch (type) {
    case course_type::required: return "必";
    case course_type::elective: return "選";
    case course_type::no_credit: return "零";
    default: return otherwise;
  }
}

void show_fee_summary(Office& office, std::span<const Ntgsco> rows) {
  std::vector<FeeAccount> accounts;
  for (const Ntgsco& row : rows) {
    FeeAccount& account = bill(accounts, row, row.grade, semester_of(row.ul.number().to_int()));
    // One course means that the account was just opened, so the address comes from the student's
    // first row and later rows don't change it.
    if (account.courses.size() == 1)
      std::tie(account.zip, account.tel, account.address) = std::tie(row.zip, row.tel, row.address);
  }
  show_accounts(office, accounts, "重補修繳費總表");
}

void show_fee_summary(Office& office, std::span<const NtgscoB> rows, Semester semester) {
  std::vector<FeeAccount> accounts;
  // These rows have no grade field, so it is cut out of the home class's code. They have no
  // address either, and those columns stay blank.
  for (const NtgscoB& row : rows) bill(accounts, row, row.cl_no.mid(6, 1), semester);
  show_accounts(office, accounts, "補考繳費總表");
}

}  // namespace ostrel::credits
