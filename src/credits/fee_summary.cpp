/*
 * Writes one line of the fee template for each account. An account's courses are split into
 * general and practice ones, each group with its joined names, credits and price, and the row is
 * then made tall enough for the wrapped texts.
 */
#include "credits/fee_summary.h"

namespace ostrel::credits {
namespace {

constexpr int amount_column = 11;

struct CourseGroup {
  std::string texts;
  Number credits;

  void add(const BilledCourse& course) {
    texts += (texts.empty() ? "" : "、") + course.text;
    credits += course.credits;
  }

  // A group without courses shows no price, where the plain number would suggest that something
  // was billed.
  Value price(int each) const { return texts.empty() ? Value() : Number(each); }
};

/// A spreadsheet program does not make a row taller for text that a file already holds.
void fit_height(Sheet& sheet, int row) {
  constexpr double line_height = 14, padding = 3.25;
  constexpr int indent = 4;
  int lines = 1;
  for (const int wrapping_column : {5, 6, 14}) {
    // A column 24 wide leaves room for 20, so a text 45 wide needs (45 + 19) / 20 = 3 lines and a
    // height of 3 * 14 + 3.25 = 45.25. The minimum of 10 also covers a column without a width and
    // keeps the divisor above zero.
    const int room =
        std::max(static_cast<int>(sheet.column_at(wrapping_column).width.value_or(0)) - indent, 10);
    lines = std::max(lines, (sheet.text(row, wrapping_column).width() + room - 1) / room);
  }
  sheet.set_height(row, lines * line_height + padding);
}

void write_account(Sheet& sheet, int row, const FeeAccount& account, CreditPrices prices) {
  CourseGroup general, practice;
  for (const BilledCourse& course : account.courses) (course.practice ? practice : general).add(course);
  sheet.set_row(
      row, 1,
      {account.class_name, account.name, account.student, account.seat, general.texts, practice.texts,
       general.credits, general.price(prices.general), practice.credits, practice.price(prices.practice)});
  // The first ten values end just before the amount column, and these begin just after it, so the
  // template's formula is not overwritten.
  sheet.set_row(row, amount_column + 1, {account.zip, account.tel, account.address});
  // Has to follow the texts, since it measures what the cells hold.
  fit_height(sheet, row);
  // The amount is the template's business; its formula only gets its result.
  if (!sheet.formula(row, amount_column).empty())
    sheet.set_result(row, amount_column,
                     general.credits * prices.general + practice.credits * prices.practice);
}

}  // namespace

CreditPrices CreditPrices::of(Settings& settings) {
  settings.reload();
  return {settings.get(s_scofee1), settings.get(s_scofee2)};
}

int fee_summary_fill(Sheet& sheet, std::span<const FeeAccount> accounts, CreditPrices prices) {
  int row = 4;
  for (const FeeAccount& account : accounts) {
    if (!account.courses.empty()) write_account(sheet, row, account, prices);
    ++row;
  }
  return row;
}

}  // namespace ostrel::credits
