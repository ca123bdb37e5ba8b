/*
 * Brings a printout to paper, to a PDF file, to the preview window or into an image. Printing and
 * saving share `print_pages`, which paints the wanted pages one by one on whichever device it is
 * given, shows the progress and stops when the operator cancels. A PDF is afterwards passed
 * through `with_whole_characters`, with what was gathered while painting, and then replaces the
 * file. All printing uses the one printer of `chosen_printer`, which `printer_for` sets up afresh
 * for each printout.
 */
#include "platform/print/form/output.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/print/form/painter.h"
#include "platform/print/form/preview_window.h"
#include "platform/print/pdf_text.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

// The page size is given upright, and the orientation turns it: a layout of 297 by 210 becomes a
// page of 210 by 297 in landscape. Margins are 0, as the layout covers the whole sheet.
QPageLayout paper_of(const Layout& layout) {
  const auto [narrow, wide] = std::minmax(layout.paper_width, layout.paper_height);
  return {QPageSize(QSizeF(narrow, wide), QPageSize::Millimeter),
          layout.paper_width > layout.paper_height ? QPageLayout::Landscape : QPageLayout::Portrait,
          QMarginsF()};
}

// The length is passed along because a string_view need not end in a null character.
QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

/// Says which page is on its way, and lets the operator give up.
class PageProgress {
 public:
  // With 1,000 pages the window changes at every 5th; below 400 pages the step is 1 and it follows
  // each page.
  PageProgress(std::string_view doing, int pages, QWidget* parent)
      : dialog_(parent), doing_(qt(doing)), step_(std::max(1, pages / most_steps)) {
    dialog_.setWindowTitle(doing_);
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setCancelButtonText("取消(&C)");
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setMinimumDuration(0);
    dialog_.setRange(0, pages);
    dialog_.setMinimumWidth(dialog_.fontMetrics().horizontalAdvance(u'國') * 24);
  }

  /// So many pages are done. Once the operator has given up it throws Cancelled.
  void at(int done) {
    if (done % step_ != 0) return;
    dialog_.setLabelText(
        QString("%1\n第 %L2 頁，共 %L3 頁").arg(doing_).arg(done + 1).arg(dialog_.maximum()));
    dialog_.setValue(done);
    // In a modal dialog `setValue` handles waiting events, and the click on the cancel button
    // among them, so the question comes after it. Between steps a click waits until the next one.
    if (dialog_.wasCanceled()) throw Cancelled();
  }

 private:
  /// Each step repaints the window: one for each of thousands of pages slows them down noticeably.
  static constexpr int most_steps = 200;

  QProgressDialog dialog_;
  QString doing_;
  int step_;
};

/// What was painted goes nowhere: a printer drops the job, and a file that it was writing is removed.
void give_up(QPainter& painter, QPagedPaintDevice& device) {
  auto* printer = dynamic_cast<QPrinter*>(&device);
  // A PDF writer is no QPrinter, and its bytes lie in a buffer that the caller drops. An inactive
  // painter means that no page was begun, so there is no job to abort and no file to remove.
  if (!printer || !painter.isActive()) return;
  if (printer->outputFileName().isEmpty()) {
    printer->abort();
    return;
  }
  // Painting must end before the file is removed, as the printer is still writing to it until
  // then.
  painter.end();
  std::error_code ignored;
  std::filesystem::remove(text_path(printer->outputFileName().toStdString()), ignored);
}

void print_pages(const Printout& printout, QPagedPaintDevice& device, std::string_view doing, QWidget* parent,
                 const QPageRanges& chosen = {}, PaintedCharacters* painted = nullptr) {
  const Failure refused(fmt::format("無法列印「{}」，請檢查列表機", printout.layout().title));
  std::vector<int> wanted;
  // Pages count from 1, and an empty range means all of them.
  for (int page = 1, pages = printout.page_count(); page <= pages; ++page)
    if (chosen.isEmpty() || chosen.contains(page)) wanted.push_back(page);
  PageProgress progress(fmt::format("{}「{}」", doing, printout.layout().title), std::ssize(wanted), parent);
  QPainter painter;
  try {
    for (int done = 0; done < std::ssize(wanted); ++done) {
      // Asked before the page is begun, so cancelling at the first page leaves the device
      // untouched.
      progress.at(done);
      // `begin` opens the first page itself; `newPage` is for those after it. Calling it for the
      // first one too would put an empty sheet in front.
      if (!(painter.isActive() ? device.newPage() : painter.begin(&device))) throw refused;
      const Page page = printout.page(wanted[done]);
      paint(painter, page, device.logicalDpiX());
      if (painted) painted->add(page);
    }
  } catch (const Cancelled&) {
    give_up(painter, device);
    throw;
  }
  // Some errors show only when the job is closed, so a false `end` counts as a refusal as well. If
  // no page was wanted, the painter was never active and nothing is closed.
  if (painter.isActive() && !painter.end()) throw refused;
}

/// Prints to the printer, or to the PDF file that it writes into: that file is searched and copied in the
/// characters printed, as a saved one is.
void print_to(const Printout& printout, QPrinter& printer, const QPageRanges& chosen, QWidget* parent) {
  const bool to_file = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  PaintedCharacters painted;
  print_pages(printout, printer, "列印", parent, chosen, to_file ? &painted : nullptr);
  if (!to_file) return;
  // The file is complete only once `print_pages` has ended the painter, so it is read back after
  // that.
  const std::filesystem::path file = text_path(printer.outputFileName().toStdString());
  replace_file(file, with_whole_characters(read_file(file), painted.stand_ins()));
}

// The printer outlives each printout, and so would the page range and the number of copies from an
// earlier dialog. They are set back here, while the chosen device stays.
QPrinter& printer_for(const Printout& printout) {
  QPrinter& printer = chosen_printer();
  const QPageLayout paper = paper_of(printout.layout());
  printer.setDocName(QString::fromStdString(printout.layout().title));
  // Positions then count from the corner of the sheet and not from that of the printable area, as
  // the layout's do.
  printer.setFullPage(true);
  printer.setPageSize(paper.pageSize());
  printer.setPageOrientation(paper.orientation());
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges({});
  printer.setCopyCount(1);
  return printer;
}

}  // namespace

QPrinter& chosen_printer() {
  // It must go before the application does.
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Post routines run while the application is being taken down, earlier than the destructors of
    // statics.
    qAddPostRoutine([] { printer.reset(); });
  }
  return *printer;
}

void preview(const Printout& printout, QWidget* parent) {
  PreviewWindow(printout, parent).exec();
}

void print_directly(const Printout& printout, QWidget* parent) {
  QPrinter& printer = printer_for(printout);
  // Qt falls back to PDF output when the system has no printer. This is asked before the rows are
  // counted, so a missing printer is reported for an empty printout too.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    throw Failure("找不到列表機，請先執行「列表機設定」，或改用預覽列印");
  }
  if (printout.row_count() > 0) print_to(printout, printer, {}, parent);
}

void print_with_dialog(const Printout& printout, QWidget* parent) {
  QPrinter& printer = printer_for(printout);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, printout.page_count());
  // If the operator chose no pages, the ranges are empty and everything is printed.
  if (dialog.exec() == QDialog::Accepted) print_to(printout, printer, printer.pageRanges(), parent);
}

void write_pdf(const Printout& printout, const std::filesystem::path& file, QWidget* parent) {
  // The PDF is made in memory, so cancelling or a failed page leaves an earlier file as it was.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromStdString(printout.layout().title));
  writer.setPageLayout(paper_of(printout.layout()));
  PaintedCharacters painted;
  print_pages(printout, writer, "存成 PDF", parent, {}, &painted);
  replace_file(file,
               with_whole_characters({buffer.data().constData(), static_cast<std::size_t>(buffer.size())},
                                     painted.stand_ins()));
}

QImage page_image(const Printout& printout, int page, double dots_per_inch) {
  const QSizeF paper(printout.layout().paper_width, printout.layout().paper_height);
  // At 254 dots per inch, a sheet of 210 by 297 mm becomes 2100 by 2970 pixels; other results are
  // rounded to whole ones.
  QImage image((paper * dots_per_inch / millimetres_per_inch).toSize(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the paper has to be painted first.
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, printout.page(page), dots_per_inch);
  painter.end();
  return image;
}

}  // namespace ostrel
