/*
 * Times filling a small XML template into 60 sheets against writing the same names and scores
 * straight through libxlsxwriter. Both sides take their values from `student` and `score`, so they
 * differ in the way of writing and not in the data. The template is put on disk before the clock
 * starts, but reading it counts.
 */
#include <xlsxwriter.h>

#include "bench/harness.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/sheet/workbook.h"

namespace ostrel::bench {
namespace {

constexpr int sheets = 60, rows = 42, columns = 20;  // 50,400 cells

// The widths must agree with `columns`: a span or merge of 19 covers the first column and 19 more,
// which makes 20. Row 1 is the title and row 2 the named row that the filling starts from.
constexpr std::string_view class_list = R"(<Workbook><Styles><Style ID="body"><Borders>
  <Border Position="Left" LineStyle="Continuous" Weight="1"/><Border Position="Top" LineStyle="Continuous" Weight="1"/>
  <Border Position="Right" LineStyle="Continuous" Weight="1"/><Border Position="Bottom" LineStyle="Continuous" Weight="1"/>
  </Borders></Style></Styles><Worksheet Name="Sheet1">
  <Names><NamedRange Name="List" RefersTo="=Sheet1!R2"/></Names><Table><Column StyleID="body" Width="40" Span="19"/>
  <Row Height="35"><Cell MergeAcross="19"><Data Type="String">成績表</Data></Cell></Row><Row Height="19.5"/>
  </Table></Worksheet></Workbook>)";

std::string student(int sheet, int row) {
  return fmt::format("學生{}-{}", sheet, row);
}

int score(int sheet, int row, int column) {
  // Depends on the position alone, so both writers get equal numbers, from 0 to 100. Sheet 60, row
  // 42, column 19 gives 1555 % 101 = 40.
  return (sheet * 7 + row * 13 + column * 31) % 101;
}

void fill_template(const std::filesystem::path& form, const std::filesystem::path& file) {
  Workbook book = read_template(form);
  for (int number = 1; number <= sheets; ++number) {
    Sheet& sheet = book.next_sheet(std::to_string(number));
    for (int row = 1; row <= rows; ++row) {
      // Cells count from 1 here and from 0 in libxlsxwriter, hence the added 1: student 1 lands in
      // the second row on both sides, below the title.
      sheet.set(row + 1, 1, student(number, row));
      for (int column = 1; column < columns; ++column)
        sheet.set(row + 1, column + 1, score(number, row, column));
    }
  }
  write_xlsx(book, file);
}

void write_bare_cells(const std::filesystem::path& file) {
  lxw_workbook* book = workbook_new(path_text(file).c_str());
  lxw_format* ruled = workbook_add_format(book);
  format_set_border(ruled, LXW_BORDER_THIN);
  for (int number = 1; number <= sheets; ++number) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int row = 1; row <= rows; ++row) {
      worksheet_write_string(sheet, row, 0, student(number, row).c_str(), ruled);
      for (int column = 1; column < columns; ++column) {
        worksheet_write_number(sheet, row, column, score(number, row, column), ruled);
      }
    }
  }
  // The file is put together and the workbook with its sheets and formats is freed here, so none
  // of those pointers may be used afterwards.
  workbook_close(book);
}

void fill_sheets(Run& run) {
  replace_file(run.root / "class_list.xml", class_list);
  run.timed([&] { fill_template(run.root / "class_list.xml", run.root / "filled.xlsx"); });
  run.floor([&] { write_bare_cells(run.root / "bare.xlsx"); });
}

const Job filling{"fill and write 60 template sheets", 2, fill_sheets};

}  // namespace
}  // namespace ostrel::bench
