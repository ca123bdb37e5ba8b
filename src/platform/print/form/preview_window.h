/*
 * Declares the preview dialog, which owns its view and controls as members and borrows the
 * printout it shows.
 */
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>

#include "platform/print/form/page_view.h"
#include "platform/print/printout.h"

class QPushButton;

namespace ostrel {

/// Shows a printout page by page. The first page appears before the pages are counted.
class PreviewWindow : public QDialog {
 public:
  explicit PreviewWindow(const Printout& printout, QWidget* parent = nullptr);

  const Printout& printout() const { return printout_; }
  const Page& page() const { return view_.page(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLayout* tool_bar();
  QPushButton* button(const QString& caption, std::function<void()> action);
  void offer_zooms();
  void count_pages();
  void turn_to(int page);
  void save_pdf();
  void attempt(const std::function<void()>& action);

  // Held by reference, so the printout must outlive the window; pages are fetched from it on every
  // turn.
  const Printout& printout_;
  PageView view_;
  // Holds the current page number; changing its value is what turns the page.
  QSpinBox number_;
  QLabel total_;
  QComboBox zoom_;
};

}  // namespace ostrel
