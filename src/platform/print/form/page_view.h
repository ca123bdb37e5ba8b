#pragma once

#include <functional>

#include <QAbstractScrollArea>

#include "platform/print/page.h"

namespace ostrel {

/// One sheet of paper on a grey desk.
class PageView : public QAbstractScrollArea {
 public:
  static constexpr double whole_page = -1, page_width = -2;

  explicit PageView(QSizeF paper_in_millimetres);

  void show_page(Page page);
  const Page& page() const { return page_; }
  /// 1 is the paper's true size; or `whole_page` or `page_width`.
  void set_zoom(double zoom);

  /// Called once, after the first painting.
  std::function<void()> first_painted;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override { fit_scroll_bars(); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double dots_per_millimetre() const;
  void fit_scroll_bars();

  QSizeF paper_;
  Page page_;
  double zoom_ = page_width;
};

}  // namespace ostrel
