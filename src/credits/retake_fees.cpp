/*
 * Opens a failed-credit table, reads and marks its rows, and turns such rows into lists, a receipt
 * and a workbook. The rows that `read` gives carry the record ids by which `set_marks` finds them
 * again, so marking starts from rows that were read. The free functions work on rows in memory and
 * leave the table alone; `within_limit` and `narrowed` return a shorter copy in the same order.
 * Both printed lists go through one builder and differ in layout and row order.
 */
#include "credits/retake_fees.h"

#include "credits/fee_summary.h"
#include "framework/utility/documents.h"
#include "framework/utility/wording.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"

namespace ostrel::credits {
namespace {

// Rows that one page of the receipt holds: eleven paid courses make a page of ten and a page of
// one.
constexpr std::size_t receipt_lines = 10;

// clang-format off
struct Rescotmp : Record {
  // `retake_list` fills these fields by position, so a field added, dropped or moved here needs
  // the same change in its initialiser.
  OSTREL_TABLE(Rescotmp, "rescotmp",
    (cl_no,   Text, 8),
    (cl_name, Text, 8),
    (st_no,   Text, 8),
    (p_name,  Text, 8),
    (cr_no,   Text, 5),
    (cr_na,   Text, 20),
    (failed,  Text, 4),  // the grade and half of the year the course was failed in: "1上"
    (d_wt,    int,  2),
    (d_wt1,   int,  2),  // the credits, if chosen
    (d_wt2,   int,  2),  // if paid
    (slt,     Text, 4),
    (fee,     Text, 4))
};
// clang-format on

constexpr std::string_view retakes_looked_for = "所選的重補修資料";

Printout retake_list(Office& office, std::string_view layout, std::span<const Ntgsco> rows) {
  found(rows, retakes_looked_for);
  std::vector<Rescotmp> lines;
  for (const Ntgsco& row : rows) {
    // The empty braces stand for the `Record` base, and the values after them follow the field
    // order of `Rescotmp`. The name is cut to the 8 that its column holds. The last two credit
    // columns hold the credits or 0, so that each can be summed by itself: a course of 3 credits,
    // chosen but not paid, gives 3, 3, 0.
    lines.push_back({{},
                     row.cl_no,
                     row.cl_na,
                     row.st_no,
                     row.p_name.left(8),
                     row.cr_no,
                     row.cr_na,
                     row.grade + (semester_of(row.ul.number().to_int()) == Semester::first ? "上" : "下"),
                     row.d_wt,
                     row.chosen() ? row.d_wt : 0,
                     row.paid() ? row.d_wt : 0,
                     row.chosen_word(),
                     row.paid_word()});
  }
  Printout list(find_layout(office.app_root, layout), std::move(lines));
  list.set("school", office.settings.get(setting::s_ttl))
      .set("term", yrul_title(office.term))
      .set("today", office.today());
  return list;
}

}  // namespace

// The hold comes before the first look at the file, so the checks below run with it in place. When
// a later step throws, `hold_` is destroyed with the unfinished object.
FailedCreditFile::FailedCreditFile(Office& office, const Text& stem, Access access) {
  const std::filesystem::path file = failed_credit_file(office, stem);
  hold_ = hold_file(office.store, file, access);
  constexpr const char* maker = "「不及格學分成績表」的【比對列印】";
  // With the error code, a path that cannot be examined counts as not found and ends in this
  // message, where the other overload would throw a filesystem error.
  if (std::error_code unknown; !std::filesystem::exists(file, unknown))
    throw Failure(fmt::format("找不到不及格學分檔 {}。\n請先以{}產生這個檔案。", path_text(file), maker));
  try {
    DbfTable table(file);
    // Built only for its check of the fields. The table moves into `table_` after that, so a file
    // that lacks a field never becomes the open table.
    const DbfBinding has_every_field(table, schema_of<Ntgsco>(), IfMissing::refuse);
    table_ = std::move(table);
  } catch (const Failure& failure) {
    // A screen that cannot read its file opens not at all, so that nothing is written from it.
    throw Failure(fmt::format("{}\n請以{}重新產生不及格學分檔。", failure.what(), maker));
  }
}

std::vector<Ntgsco> FailedCreditFile::read() {
  if (!table_) return {};
  table_->reload();
  std::vector<Ntgsco> rows = rows_of<Ntgsco>(*table_);
  sort_rows(rows, Ntgsco::by_student());
  return rows;
}

void FailedCreditFile::set_marks(std::span<const Ntgsco> rows, std::initializer_list<int Ntgsco::*> marks,
                                 bool on) {
  // Without rows there is nothing to change, and the table is not touched.
  if (rows.empty()) return;
  std::vector<DbfTable::Cell> cells;
  // Every row gets the same cells, so the list is built once. The column is found by the name of
  // the bound field, which keeps this independent of the column order in the file.
  for (const auto mark : marks) cells.push_back({table_->column(field_of(mark).name), Number(on ? 1 : 0)});
  std::vector<DbfTable::Change> changes;
  // The id picks the record, so rows that were sorted or filtered after reading still mark their
  // own record.
  for (const Ntgsco& row : rows) changes.push_back({row.id, cells});
  table_->apply(changes);
}

// Adds up whatever rows it gets, of one student or of several; payment plays no part.
int chosen_credits(std::span<const Ntgsco> rows) {
  int credits = 0;
  for (const Ntgsco& row : rows) credits += row.chosen() ? row.d_wt : 0;
  return credits;
}

std::vector<Ntgsco> within_limit(Clerk& clerk, std::vector<Ntgsco> wanted, int chosen, int limit) {
  // The clerk is asked only about a row that goes over; reaching the limit exactly is allowed.
  // With 4 credits chosen and a limit of 6, a course of 2 passes silently and one of 3 brings the
  // question. The search ends at the first refusal, so the rows after it are dropped without a
  // question.
  const auto refused = std::ranges::find_if(wanted, [&](const Ntgsco& row) {
    return chosen + row.d_wt > limit && !clerk.ask("已經超過修選上限，是否繼續", Icon::information);
  });
  wanted.erase(refused, wanted.end());
  return wanted;
}

Printout fee_receipt(Office& office, std::span<const Ntgsco> listed) {
  if (listed.empty()) throw Failure("請先找出要列印收據的學生");
  const Ntgsco& payer = listed.front();
  // The first page exists from the start, with an empty list, so `back` and `front` are valid even
  // if no row qualifies.
  std::vector<PrintRow> pages{{.lists = {{"lines", {}}}}};
  // These run across all pages, because the fees are those of the whole receipt.
  int general = 0, practice = 0;
  for (const Ntgsco& row : listed) {
    if (row.st_no != payer.st_no || !row.chosen() || !row.paid()) continue;
    // A page is opened only when a further row needs it, so exactly ten rows leave no blank second
    // page.
    if (pages.back().lists["lines"].size() == receipt_lines) pages.emplace_back();
    pages.back().lists["lines"].push_back({{"cr_kind", row.cr_kind},
                                           {"cr_no", row.cr_no},
                                           {"cr_na", row.cr_na},
                                           {"d_wt", row.d_wt},
                                           {"slt", row.chosen_word()},
                                           {"fee", row.paid_word()}});
    (row.is_practice() ? practice : general) += row.d_wt;
  }
  found(pages.front().lists["lines"],
        fmt::format("學號{}已選修並已繳費的科目", padded(payer, &Ntgsco::st_no)));

  // The prices are those of the settings at the time of printing; the rows hold credits only. With
  // 3 general and 2 practice credits the total is three times the general price plus twice the
  // practice price.
  const CreditPrices prices = CreditPrices::of(office.settings);
  Printout receipt(find_layout(office.app_root, "ntgsco"), std::move(pages));
  receipt.set("school", office.settings.get(setting::s_ttl)).set("term", yrul_title(office.settings.term()));
  receipt.set("today", office.today());
  receipt.set("st_no", payer.st_no)
      .set("p_name", payer.p_name)
      .set("cl_na", payer.cl_na)
      .set("sc_clno", payer.sc_clno);
  receipt.set("general_credits", general)
      .set("general_price", prices.general)
      .set("general_fee", general * prices.general);
  receipt.set("practice_credits", practice).set("practice_price", prices.practice);
  receipt.set("practice_fee", practice * prices.practice);
  receipt.set("total_fee", general * prices.general + practice * prices.practice);
  return receipt;
}

// A row that was not chosen is not unpaid either, since nothing is owed for it. `all` and any
// value without a case keep every row.
std::vector<Ntgsco> narrowed(std::vector<Ntgsco> rows, RetakeRows which) {
  const auto wanted = [which](const Ntgsco& row) {
    switch (which) {
      case RetakeRows::chosen: return row.chosen();
      case RetakeRows::not_chosen: return !row.chosen();
      case RetakeRows::paid: return row.paid();
      case RetakeRows::unpaid: return row.chosen() && !row.paid();
      default: return true;
    }
  };
  std::erase_if(rows, std::not_fn(wanted));
  return rows;
}

void export_retakes(Office& office, std::span<const Ntgsco> rows) {
  found(rows, retakes_looked_for);
  office.clerk.progress("開啟 EXCEL...");
  Workbook book = from_template(office, "NTGSCO");
  // Row 1 is left as the template has it. The eight cells written here match the eight columns
  // fitted after the loop.
  for (int line = 2; const Ntgsco& row : rows) {
    book.sheet().set_row(line++, 1,
                         {row.cl_na, row.st_no, row.p_name, row.cr_no, row.cr_na, row.d_wt, row.chosen_word(),
                          row.paid_word()});
    office.clerk.progress(fmt::format("第 {} 筆資料處理中 ..", line));
  }
  book.sheet().fit_columns(1, 8);
  office.clerk.progress("");
  hand_over(office, book, "重補修選課繳費");
}

Printout retakes_by_student(Office& office, std::span<const Ntgsco> rows) {
  return retake_list(office, "reslt_2", rows);
}

// Takes its own copy of the rows, so the caller's order stays. The sort is stable: within a class
// the rows keep the order in which they came.
Printout retakes_by_class(Office& office, std::vector<Ntgsco> rows) {
  // The numbers of transferred students lie among those of other classes.
  std::ranges::stable_sort(rows, {}, &Ntgsco::cl_no);
  return retake_list(office, "reslt_1", rows);
}

}  // namespace ostrel::credits
