#pragma once

#include <span>

#include "platform/sheet/sheet.h"
#include "school/settings.h"

namespace ostrel::credits {

using setting::s_scofee1;
using setting::s_scofee2;

struct CreditPrices {
  int general = 0, practice = 0;

  /// As the settings file has them now.
  static CreditPrices of(Settings& settings);
};

struct BilledCourse {
  std::string text;
  Number credits;
  bool practice = false;
};

/// One line of the fee summary.
struct FeeAccount {
  Text class_name, name, student, seat;
  std::vector<BilledCourse> courses;
  Text zip, tel, address;
};

/// Where the template's heading puts the day it was made.
constexpr int fee_date_column = 8;

/// Fills a sheet of the template "ntg_fee" from its row 4 on and returns its next free row. An account
/// without courses leaves its line empty.
int fee_summary_fill(Sheet& sheet, std::span<const FeeAccount> accounts, CreditPrices prices);

}  // namespace ostrel::credits
