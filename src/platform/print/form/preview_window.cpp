/*
 * Runs the preview dialog: a page view under a bar of buttons, a page number box and a zoom list.
 * Buttons and keys change the number box, whose change signal fetches the page and hands it to the
 * view, so box and view stay in step. The page count is taken after the first painting and again
 * before each turn. Actions run through one wrapper that turns exceptions into a message box.
 */
#include "platform/print/form/preview_window.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/files/paths.h"
#include "platform/print/form/output.h"
#include "platform/text/failure.h"

namespace ostrel {

PreviewWindow::PreviewWindow(const Printout& printout, QWidget* parent)
    : QDialog(parent),
      printout_(printout),
      view_({printout.layout().paper_width, printout.layout().paper_height}) {
  setWindowTitle("預覽列印 - " + QString::fromStdString(printout.layout().title));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* column = new QVBoxLayout(this);
  column->addLayout(tool_bar());
  column->addWidget(&view_);

  number_.setRange(1, 1);
  // Without this, typing 12 would first show page 1.
  number_.setKeyboardTracking(false);
  number_.setButtonSymbols(QSpinBox::NoButtons);
  number_.setAlignment(Qt::AlignRight);
  number_.setMinimumWidth(fontMetrics().horizontalAdvance("0000000"));
  number_.setAccessibleName("頁次");
  number_.setAttribute(Qt::WA_InputMethodEnabled, false);
  // The box already holds 1, so setting that would send no signal; the first page is therefore
  // shown directly below. A failure there leaves the constructor and reaches the caller.
  connect(&number_, &QSpinBox::valueChanged, this,
          [this](int page) { attempt([&] { view_.show_page(printout_.page(page)); }); });
  // Keeps room for the total, so that the bar does not shift when it is filled in.
  total_.setMinimumWidth(fontMetrics().horizontalAdvance("/ 0000 頁"));
  offer_zooms();

  view_.show_page(printout.page(1));
  view_.first_painted = [this] { attempt([this] { count_pages(); }); };
  view_.setFocus();
  resize(QSize(1000, 900).boundedTo(screen()->availableSize() * 0.92));
}

QLayout* PreviewWindow::tool_bar() {
  auto* bar = new QHBoxLayout;
  bar->addWidget(button("第一頁", [this] { turn_to(1); }));
  bar->addWidget(button("上一頁", [this] { turn_to(number_.value() - 1); }));
  bar->addWidget(&number_);
  bar->addWidget(&total_);
  bar->addWidget(button("下一頁", [this] { turn_to(number_.value() + 1); }));
  bar->addWidget(button("最末頁", [this] { turn_to(printout_.page_count()); }));
  bar->addWidget(&zoom_);
  bar->addStretch();
  bar->addWidget(button("列印(&P)", [this] { print_with_dialog(printout_, this); }));
  bar->addWidget(button("存成 PDF(&S)", [this] { save_pdf(); }));
  bar->addWidget(button("離開(&X)", [this] { accept(); }));
  return bar;
}

QPushButton* PreviewWindow::button(const QString& caption, std::function<void()> action) {
  auto* button = new QPushButton(caption);
  // A dialog's buttons are otherwise pressed by Enter, which here has to confirm a typed page
  // number.
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { attempt(action); });
  return button;
}

void PreviewWindow::offer_zooms() {
  zoom_.setAccessibleName("縮放");
  zoom_.addItem("頁寬", PageView::page_width);
  zoom_.addItem("整頁", PageView::whole_page);
  for (const int percent : {50, 75, 100, 150, 200})
    zoom_.addItem(QString("%1%").arg(percent), percent / 100.0);
  // Connected after the items are added, since the first item changes the index. That item is the
  // page width, which is also the view's initial zoom, so nothing needs to be sent.
  connect(&zoom_, &QComboBox::currentIndexChanged, this,
          [this] { view_.set_zoom(zoom_.currentData().toDouble()); });
}

void PreviewWindow::count_pages() {
  number_.setMaximum(printout_.page_count());
  total_.setText(QString("/ %1 頁").arg(number_.maximum()));
}

void PreviewWindow::turn_to(int page) {
  // The box clamps to its range, which is 1 to 1 until the pages are counted; without this a turn
  // before then would stay on page 1. The clamping also makes a step before the first or past the
  // last page harmless.
  count_pages();
  number_.setValue(page);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  attempt([&] {
    switch (event->key()) {
      case Qt::Key_Home: return turn_to(1);
      case Qt::Key_PageUp: return turn_to(number_.value() - 1);
      case Qt::Key_PageDown: return turn_to(number_.value() + 1);
      case Qt::Key_End: return turn_to(printout_.page_count());
      // The dialog keeps its usual keys, such as Escape to close.
      default: return QDialog::keyPressEvent(event);
    }
  });
}

void PreviewWindow::save_pdf() {
  QFileDialog chooser(this, "存成 PDF", {}, "PDF 檔 (*.pdf)");
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setDefaultSuffix("pdf");
  chooser.selectFile(QString::fromStdString(printout_.layout().title + ".pdf"));
  if (chooser.exec() == Accepted)
    write_pdf(printout_, text_path(chooser.selectedFiles().front().toStdString()), this);
}

// Qt does not support exceptions thrown through its signal and event handling, so they must end
// here. Cancelled is the operator's own choice and passes without a message.
void PreviewWindow::attempt(const std::function<void()>& action) {
  try {
    action();
  } catch (const Cancelled&) {
  } catch (const std::exception& failure) {
    QMessageBox box(QMessageBox::Critical, "訊息視窗", failure.what(), QMessageBox::Ok, this);
    // Plain text keeps Qt from reading a message with angle brackets as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

}  // namespace ostrel
