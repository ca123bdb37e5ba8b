#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sheet/sheet.h"
#include "platform/sheet/xlsx_styles.h"

namespace ostrel {

/// What a workbook file cannot hold, such as a text longer than 32,767 characters.
struct RefusedByFile {
  std::string reason;
};

/// The texts of a workbook file, each kept once.
class SharedStrings {
 public:
  int of(std::string_view text);
  /// xl/sharedStrings.xml
  std::string part() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  std::unordered_map<std::string, int, Hash, std::equal_to<>> numbers_;
  std::vector<const std::string*> texts_;
  long long uses_ = 0;
};

/// xl/worksheets/sheetN.xml. Throws RefusedByFile.
std::string sheet_part(const Sheet& sheet, bool selected, XlsxStyles& styles, SharedStrings& strings);

}  // namespace ostrel
