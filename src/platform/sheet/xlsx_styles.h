#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sheet/style.h"

namespace ostrel {

/// The cell formats of a workbook file, one for each different style, and the fonts, fills, borders and
/// number formats that they share. Format 0 is the file's own default.
class XlsxStyles {
 public:
  XlsxStyles();

  int of(const SharedStyle& style);
  /// A date shows as an ROC date unless its style says how.
  int of_date(const SharedStyle& style);

  /// xl/styles.xml
  std::string part() const;

 private:
  /// Items told apart by their XML, which each is known by in the file.
  struct Pool {
    std::map<std::string, int, std::less<>> numbers;
    std::vector<const std::string*> items;
    int of(std::string xml);
  };

  int of(const CellStyle& style);
  int number_format_of(const std::string& code);

  std::unordered_map<const CellStyle*, int> by_address_;
  std::unordered_map<const CellStyle*, int> dates_by_address_;
  std::map<CellStyle, int> by_value_;
  std::map<std::string, int> number_formats_;
  Pool fonts_, fills_, borders_;
  std::vector<std::string> formats_;  ///< the <xf> of each, by number
};

}  // namespace ostrel
