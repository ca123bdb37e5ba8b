#include "platform/print/form/output.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/files/replace.h"
#include "platform/print/form/painter.h"
#include "platform/print/form/preview_window.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

QPageLayout paper_of(const Layout& layout) {
  const auto [narrow, wide] = std::minmax(layout.paper_width, layout.paper_height);
  return {QPageSize(QSizeF(narrow, wide), QPageSize::Millimeter),
          layout.paper_width > layout.paper_height ? QPageLayout::Landscape : QPageLayout::Portrait,
          QMarginsF()};
}

void print_pages(const Printout& printout, QPagedPaintDevice& device, const QPageRanges& chosen = {}) {
  const Failure refused(fmt::format("無法列印「{}」，請檢查列表機", printout.layout().title));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QScopeGuard restore(QApplication::restoreOverrideCursor);
  QPainter painter;
  for (int page = 1, pages = printout.page_count(); page <= pages; ++page) {
    if (!chosen.isEmpty() && !chosen.contains(page)) continue;
    if (!(painter.isActive() ? device.newPage() : painter.begin(&device))) throw refused;
    paint(painter, printout.page(page), device.logicalDpiX());
  }
  if (painter.isActive() && !painter.end()) throw refused;
}

QPrinter& printer_for(const Printout& printout) {
  QPrinter& printer = chosen_printer();
  const QPageLayout paper = paper_of(printout.layout());
  printer.setDocName(QString::fromStdString(printout.layout().title));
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
    qAddPostRoutine([] { printer.reset(); });
  }
  return *printer;
}

void preview(const Printout& printout, QWidget* parent) {
  PreviewWindow(printout, parent).exec();
}

void print_directly(const Printout& printout, QWidget*) {
  QPrinter& printer = printer_for(printout);
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    throw Failure("找不到列表機，請先執行「列表機設定」，或改用預覽列印");
  }
  if (printout.row_count() > 0) print_pages(printout, printer);
}

void print_with_dialog(const Printout& printout, QWidget* parent) {
  QPrinter& printer = printer_for(printout);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, printout.page_count());
  if (dialog.exec() == QDialog::Accepted) print_pages(printout, printer, printer.pageRanges());
}

void write_pdf(const Printout& printout, const std::filesystem::path& file) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromStdString(printout.layout().title));
  writer.setPageLayout(paper_of(printout.layout()));
  print_pages(printout, writer);
  replace_file(file, {buffer.data().constData(), static_cast<std::size_t>(buffer.size())});
}

QImage page_image(const Printout& printout, int page, double dots_per_inch) {
  const QSizeF paper(printout.layout().paper_width, printout.layout().paper_height);
  QImage image((paper * dots_per_inch / millimetres_per_inch).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, printout.page(page), dots_per_inch);
  painter.end();
  return image;
}

}  // namespace ostrel
