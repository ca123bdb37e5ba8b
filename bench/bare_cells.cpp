/*
 * Writes a workbook's plain values through libxlsxwriter alone, as a floor for the job that wrote
 * it. The model is flattened into lists of cells beforehand, so the callback given to run.floor
 * only creates, fills and closes the book.
 */
#include "bench/bare_cells.h"

#include <xlsxwriter.h>

#include "platform/files/paths.h"
#include "platform/sheet/workbook.h"

namespace ostrel::bench {
namespace {

struct BareCell {
  int row, column;
  std::string text;  ///< empty for a number
  double number = 0;
};

std::vector<BareCell> cells_of(const Sheet& sheet) {
  std::vector<BareCell> cells;
  for (const auto& [row, content] : sheet.rows()) {
    for (const auto& [column, cell] : content.cells) {
      if (const auto* number = std::get_if<Number>(&cell.value)) {
        // The model counts rows and columns from 1 and libxlsxwriter from 0, so cell (1, 1)
        // becomes (0, 0).
        cells.push_back({row - 1, column - 1, "", number->to_double()});
      } else if (!sheet.empty(row, column)) {
        // Empty cells are left out, for an empty text would be written as the number 0.
        cells.push_back({row - 1, column - 1, to_text(cell.value)});
      }
    }
  }
  return cells;
}

}  // namespace

void floor_of_cells(Run& run, const std::filesystem::path& written) {
  floor_of_cells(run, read_workbook(written));
}

void floor_of_cells(Run& run, const Workbook& model) {
  std::vector<std::vector<BareCell>> sheets;
  for (int number = 1; number <= model.size(); ++number) sheets.push_back(cells_of(model.sheet(number)));
  run.floor([&] {
    lxw_workbook* book = workbook_new(path_text(run.root / "bare.xlsx").c_str());
    for (const std::vector<BareCell>& cells : sheets) {
      lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
      for (const auto& [row, column, text, number] : cells) {
        text.empty() ? worksheet_write_number(sheet, row, column, number, nullptr)
                     : worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
      }
    }
    // Writes the file and frees the book with its sheets.
    workbook_close(book);
  });
}

}  // namespace ostrel::bench
