/*
 * Paints one page to scale in a scrolling area, centred across while the sheet is narrower than
 * the viewport. Zoom, paper size and viewport give one scale, which painting and scroll bar ranges
 * each work out afresh, so a change of zoom or window size must refit the bars. A new page keeps
 * the paper size, hence only the scroll position is reset.
 */
#include "platform/print/form/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "platform/print/form/painter.h"

namespace ostrel {
namespace {

constexpr int desk_margin = 12;

}  // namespace

PageView::PageView(QSizeF paper_in_millimetres) : paper_(paper_in_millimetres) {
  // A bar that came and went would change the width that the zoom depends on.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setSingleStep(40);
  horizontalScrollBar()->setSingleStep(40);
}

void PageView::show_page(Page page) {
  page_ = std::move(page);
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

void PageView::set_zoom(double zoom) {
  zoom_ = zoom;
  fit_scroll_bars();
  viewport()->update();
}

// The two named zooms are negative, so a positive one is a factor of true size. For paper 210 mm
// wide, a viewport of 824 dots leaves 800 between the margins, or 3.81 dots per millimetre. The
// floor of 0.1 keeps the scale positive when the viewport is smaller than its margins.
double PageView::dots_per_millimetre() const {
  if (zoom_ > 0) return zoom_ * logicalDpiX() / millimetres_per_inch;
  const double across = (viewport()->width() - 2 * desk_margin) / paper_.width();
  const double down = (viewport()->height() - 2 * desk_margin) / paper_.height();
  return std::max(0.1, zoom_ == page_width ? across : std::min(across, down));
}

void PageView::fit_scroll_bars() {
  const QSize hidden = (paper_ * dots_per_millimetre()).toSize() + QSize(2 * desk_margin, 2 * desk_margin) -
                       viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
  verticalScrollBar()->setPageStep(viewport()->height());
}

void PageView::paintEvent(QPaintEvent*) {
  const QRect sheet(QPoint(), (paper_ * dots_per_millimetre()).toSize());
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(0x70, 0x74, 0x7A));
  painter.translate(
      std::max(desk_margin, (viewport()->width() - sheet.width()) / 2) - horizontalScrollBar()->value(),
      desk_margin - verticalScrollBar()->value());
  painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 90));
  painter.fillRect(sheet, Qt::white);
  painter.setClipRect(sheet);
  paint(painter, page_, dots_per_millimetre() * millimetres_per_inch);
  // The exchange empties the callback before it runs, so a second painting cannot queue it again;
  // the timer lets this painting finish first.
  if (first_painted) QTimer::singleShot(0, this, std::exchange(first_painted, {}));
}

void PageView::keyPressEvent(QKeyEvent* event) {
  // These turn pages, which is the window's business.
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) return event->ignore();
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace ostrel
