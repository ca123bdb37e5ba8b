/*
 * Times three jobs on printed output. The first shows the opening page of a 3,000-page list
 * against that of a 10-page one, so its ratio tells how far the cost grows with the number of
 * pages. The other two save notices and certificates through write_pdf, against write_bare_pdf
 * painting the same pages. Both take their pages from run.printouts(), so a print call has to come
 * before the saving.
 */
#include <fstream>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "bench/harness.h"
#include "certificates/prove.h"
#include "platform/files/replace.h"
#include "platform/print/form/output.h"
#include "platform/print/form/painter.h"
#include "platform/print/form/preview_window.h"
#include "reports/notice/print_notices.h"
#include "school/queries.h"
#include "school/tables.h"

namespace ostrel::bench {
namespace {

constexpr int rows_per_page = 40;

Printout list_of_pages(const Layout& layout, int pages) {
  std::vector<Scou> rows;
  for (int row = 0; row < pages * rows_per_page; ++row) {
    // The quotient gives each forty rows a number of their own, on which the layout starts a new
    // page: row 85 gets "2" and "500085".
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

// The window is built and destroyed within the call, so both count in the time; grab() makes it
// render without an event loop.
void show_first_page(const Printout& printout) {
  PreviewWindow window(printout);
  window.show();
  window.grab();
}

const Job long_preview{"first of 3,000 preview pages against 10", 3, [](Run& run) {
                         const Layout layout = list_layout(run);
                         show_first_page(list_of_pages(layout, 1));  // loads the fonts
                         // Both lists are built before the clock starts, which leaves the 120,000
                         // rows of the thick one out of the job's time.
                         const Printout thin = list_of_pages(layout, 10), thick = list_of_pages(layout, 3000);
                         run.timed([&] { show_first_page(thick); });
                         run.floor([&] { show_first_page(thin); });
                       }};

/// The pages alone, painted into a PDF and written out, with no progress to show.
void write_bare_pdf(const Printout& printout, const std::filesystem::path& file) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the painter and then the writer, which completes the PDF; the buffer is
    // read only after that.
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int page = 1; page <= printout.page_count(); ++page) {
      // The writer begins on its first page, so a new one is asked for only from page 2 on;
      // otherwise the file would open with a blank page.
      if (page > 1) writer.newPage();
      paint(painter, printout.page(page), writer.logicalDpiX());
    }
  }
  std::ofstream(file, std::ios::binary).write(buffer.data().constData(), buffer.size());
}

const Job notice_pdf{"save the whole school's score notices as PDF", 1.5, [](Run& run) {
                       const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
                       reports::print_notices(run.office, classes, reports::NoticeSystem::credits,
                                              reports::NoticePaper::a4, {});
                       const Printout& notices = run.printouts().at(0);
                       const std::filesystem::path file = run.root / "notices.pdf";
                       run.timed([&] { write_pdf(notices, file); });
                       run.floor([&] { write_bare_pdf(notices, file); });
                       std::filesystem::remove(file);
                     }};

/// 列印 after 重計 for one department of the cohort in its last grade: the certificates read from the work
/// table and saved as PDF, against the same pages painted bare.
const Job certificate_pdf{
    "save one department's credit certificates as PDF", 1.5, [](Run& run) {
      // With three grades, the cohort in its last one entered two years before the term's year: 93
      // for a term in 95.
      const certificates::ProveOptions options{
          .choice = {.entry_year = Text(year_digits(run.office.term.year - 2)), .department = "301"}};
      // The recount is done ahead of the clock, so that the timed printing finds the work table
      // filled.
      certificates::print_prove(run.office, {.choice = options.choice, .recount = true});
      const std::filesystem::path file = run.root / "certificates.pdf";
      run.timed([&] {
        certificates::print_prove(run.office, options);
        // The recount has left a printout too, so the one just printed is the last, not the first.
        // The floor paints that same one, as nothing is printed in between.
        write_pdf(run.printouts().back(), file);
      });
      run.floor([&] { write_bare_pdf(run.printouts().back(), file); });
      std::filesystem::remove(file);
    }};

}  // namespace
}  // namespace ostrel::bench
