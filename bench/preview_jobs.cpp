#include "bench/harness.h"
#include "platform/files/replace.h"
#include "platform/print/form/preview_window.h"
#include "school/tables.h"

namespace ostrel::bench {
namespace {

constexpr int rows_per_page = 40;

Printout list_of_pages(const Layout& layout, int pages) {
  std::vector<Scou> rows;
  for (int row = 0; row < pages * rows_per_page; ++row) {
    rows.push_back({.sc_no = std::to_string(row / rows_per_page), .sc_stno = std::to_string(500'000 + row)});
  }
  return {layout, std::move(rows)};
}

Layout list_layout(const Run& run) {
  StagedFile file(run.root / "list.toml");
  file.write(R"(
    group = { by = "{sc_no}", new_page = true, header.table = ["序|班級|學號"] }
    detail.table = ["{row}|{sc_no}|{sc_stno}"]
    footer.text = "第 {page} 頁")");
  return read_layout(file.path());
}

void show_first_page(const Printout& printout) {
  PreviewWindow window(printout);
  window.show();
  window.grab();
}

const Job long_preview{"first of 3,000 preview pages against 10", 3, [](Run& run) {
                         const Layout layout = list_layout(run);
                         show_first_page(list_of_pages(layout, 1));  // loads the fonts
                         const Printout thin = list_of_pages(layout, 10), thick = list_of_pages(layout, 3000);
                         run.timed([&] { show_first_page(thick); });
                         run.floor([&] { show_first_page(thin); });
                       }};

}  // namespace
}  // namespace ostrel::bench
