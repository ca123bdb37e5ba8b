#include "platform/sheet/plain_list.h"

namespace ostrel {

void dress_as_list(Sheet& sheet) {
  constexpr int most_upright_columns = 12;
  const int columns = sheet.last_column();
  sheet.restyle({1, 1, 1, columns}, [](CellStyle& style) {
    style.bold = true;
    style.fill = 0xDCE6F1;
  });
  // Ruled and centred, a number and the short text beside it cannot be read as one ("93" and "1").
  sheet.set_borders({1, 1, std::max(sheet.last_row(), 1), columns});
  sheet.restyle({1, 1, std::max(sheet.last_row(), 1), columns},
                [](CellStyle& style) { style.across = CellStyle::Across::centre; });
  sheet.fit_columns(1, columns);
  sheet.view.frozen_rows = sheet.page.first_title_row = sheet.page.last_title_row = 1;
  sheet.page.prints_grid = true;
  sheet.page.fit = PageSetup::Fit();
  sheet.page.landscape = columns > most_upright_columns;
  sheet.page.footer = "&C第 &P 頁，共 &N 頁";
}

}  // namespace ostrel
